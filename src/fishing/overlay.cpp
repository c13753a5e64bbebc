// The overlays over the fishing screen: the instruction layers and the old fisherman's lessons
// on the beginner ground (the lesson follows what the player must do: wait, strike, reel, let
// go, net), other players' catch notices, and the league panel with the podium while a
// competition runs.
#include "engine/core/engine.h"
#include "engine/ui/number_format.h"
#include "fishing/catch_notice.h"
#include "fishing/lessons.h"
#include "fishing/podium_text.h"
#include "fishing/print_buoy_pos.h"
#include "fishing/record_text.h"
#include "fishing/scene_bits.h"
#include "fishing/trip_commands.h"
#include "scenekit/objects.h"
#include "scenekit/units.h"
#include "state/variables.h"

namespace game::fishing {

namespace {
// Drives the tips by timers and paints the league panel from shared data. start_tips() repeats
// select_tutorial(), which shows one tip, moves tutorial_index on and schedules close_tutorial().
// The two instruction layers come before that, since closing the second one starts the tips.
// competition_info() reads variables.competition_info afresh on each call and keeps no copy.
constexpr double kTipFirstS = 1;
// Must stay above kTipShownS. At 6 s and 5 s there is a gap of 1 s; with a shorter period the
// close call of one tip would hide the next.
constexpr double kTipEveryS = 6;
constexpr double kTipShownS = 5;
}  // namespace

void print_buoy_pos::start_tips() {
  engine().scheduler().invoke_repeating(*this, "select_tutorial", kTipFirstS, kTipEveryS);
}

// A close_tutorial call already scheduled is not cancelled, so a tip on the screen still closes on
// time.
void print_buoy_pos::cancel_tips() { engine().scheduler().cancel(*this, "select_tutorial"); }

void print_buoy_pos::close_tutorial_layer(int type) {
  if (type == 1) {
    scenekit::hide(view._tutorial_layer);
    scenekit::show(view._tutorial_layer2);
    scenekit::set_text(scenekit::child_of(view._tutorial_layer2, "Text"), string_text(343));
  } else if (type == 2) {
    scenekit::hide(view._tutorial_layer2);
    variables.is_popup = false;
    start_tips();
  }
}

void print_buoy_pos::show_lesson(int string_number) {
  std::string img = "none";
  for (const tutorial_item& row : variables.tutorial_list)
    if (row.text == string_number) img = row.img;
  scenekit::show(view._grandpa_back);
  scenekit::set_text(view._tutorial_text, string_text(string_number));
  scenekit::set_sprite(view._grandpa, img == "none" ? std::string("ui/grandpa") : img);
  overlay.lesson_shown = string_number;
}

void print_buoy_pos::select_tutorial() {
  const trip::TripState& s = trip_state();
  // A bite or a fight has its own lesson up; the waiting lessons take turns, each once a trip.
  if (s.bite.pre_hit || s.fight.is_hit) return;
  if (overlay.waiting_lesson >= kWaitingLessons.size()) return;
  show_lesson(kWaitingLessons[overlay.waiting_lesson++]);
  engine().scheduler().invoke(*this, "close_tutorial", kTipShownS);
}

void print_buoy_pos::update_lesson() {
  const trip::TripState& s = trip_state();
  if (variables.selected_map != 0 || variables.is_result || variables.is_popup) return;
  if (view._tutorial_layer && view._tutorial_layer->shown()) return;
  if (view._tutorial_layer2 && view._tutorial_layer2->shown()) return;
  LessonMoment now;
  now.phase = s.fight.is_hit ? TripPhase::Hooked : s.bite.pre_hit ? TripPhase::Bite : TripPhase::Waiting;
  now.zone = tension_zone(s.rig.line_gage_max != 0 ? s.line.line_gage / s.rig.line_gage_max : 0);
  now.stunned = s.fight.is_groggy;
  now.reeling = s.controls.is_reel_btn;
  now.net_shown = view._net_button && view._net_button->shown();
  const int lesson = lesson_for(now);
  if (lesson == 0) {
    if (overlay.phase_lesson) hide_lesson();
    return;
  }
  if (lesson == overlay.lesson_shown && overlay.phase_lesson) return;
  engine().scheduler().cancel(*this, "close_tutorial");
  show_lesson(lesson);
  overlay.phase_lesson = true;
}

void print_buoy_pos::hide_lesson() {
  scenekit::hide(view._grandpa_back);
  overlay.lesson_shown = 0;
  overlay.phase_lesson = false;
}

void print_buoy_pos::close_tutorial() { hide_lesson(); }

namespace {
// A size competition's score comes as a size ("120cm"): written in the one number style;
// points get thousands separators ("1,240").
std::string score_text(const std::string& score) {
  const bool size = score.size() >= 2 && score.compare(score.size() - 2, 2, "cm") == 0;
  if (size) return scenekit::centimetres(std::string_view(score));
  const bool points = !score.empty() && score.find_first_not_of("0123456789") == std::string::npos;
  return points ? engine::ui::group_thousands(score) : score;
}
}  // namespace

void print_buoy_pos::competition_info() {
  if (variables.is_result) return;
  const auto& info = variables.competition_info;
  scenekit::show(view._league_ui);
  scenekit::show(view._ranking_info);
  if (element_int(info, 0) > 0)
    scenekit::set_text(view._league_ui_Text, element_text(info, 0) + string_text(273));
  scenekit::set_text(view._league_ui_Text2, engine::ui::group_thousands(std::to_string(variables.get_point)));

  struct Place {
    engine::Object* place;
    engine::Object* flag;
    engine::Object* name;
    const char* back;  // the dark plate the row stands on, over the sea
    int first;         // element of the flag code; the two name elements follow
  };
  for (const Place& p : {Place{view._1st, view._flag1, view._rank1_name, "back1", 2},
                         Place{view._2st, view._flag2, view._rank2_name, "back2", 5},
                         Place{view._3st, view._flag3, view._rank3_name, "back3", 8}}) {
    const std::string flag = element_text(info, p.first);
    scenekit::set_shown(scenekit::child_of(view._ranking_info, p.back), !flag.empty());
    if (flag.empty()) {
      scenekit::hide(p.place);
      set_image_color(p.flag, {1, 1, 1, 0});
      scenekit::set_text(p.name, "");
    } else {
      scenekit::show(p.place);
      set_image_color(p.flag, {1, 1, 1, 1});
      scenekit::set_sprite(p.flag, "flag/" + flag);
      scenekit::set_text(
          p.name, podium_line(element_text(info, p.first + 1), score_text(element_text(info, p.first + 2))));
    }
  }
}

void print_buoy_pos::on_reply(const net::ReplyNews& news) {
  if (const auto* notice = std::get_if<net::CatchNoticeNews>(&news))
    show_catch_notice(engine(), *this, *notice);
}

void print_buoy_pos::now_notice() {
  trip_commands().select_notice(*this);
  trip_commands().select_competition(*this);
}

}  // namespace game::fishing
