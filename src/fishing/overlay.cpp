// The overlays over the fishing screen: the instruction layers and the old fisherman's tips
// on the beginner ground, and the league panel with the podium while a competition runs.
#include "engine/core/engine.h"
#include "fishing/print_buoy_pos.h"
#include "fishing/record_text.h"
#include "fishing/scene_bits.h"
#include "fishing/trip_commands.h"
#include "scenekit/objects.h"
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

// is_popup is cleared only with the second layer, so it stays as it was while the player moves
// from the first to the second. Other numbers do nothing.
void print_buoy_pos::close_tutorial_layer(int type) {
  if (type == 1) {
    scenekit::hide(_tutorial_layer);
    scenekit::show(_tutorial_layer2);
    scenekit::set_text(scenekit::child_of(_tutorial_layer2, "Text"), string_text(343));
  } else if (type == 2) {
    scenekit::hide(_tutorial_layer2);
    variables.is_popup = false;
    start_tips();
  }
}

void print_buoy_pos::select_tutorial() {
  // After the last tip the repeating call keeps coming and ends here until cancel_tips(). The next
  // test guards the list itself, which may be shorter than tutorial_2_max.
  if (tutorial_index >= variables.tutorial_2_max) return;
  if (tutorial_index < 0 || static_cast<std::size_t>(tutorial_index) >= variables.tutorial_list.size())
    return;
  const tutorial_item& tip = variables.tutorial_list[static_cast<std::size_t>(tutorial_index)];
  scenekit::show(_grandpa_back);
  scenekit::set_text(_tutorial_text, string_text(tip.text));
  // "none" marks a tip without its own picture and must not reach set_sprite() as a path.
  scenekit::set_sprite(_grandpa, tip.img == "none" ? std::string("ui/grandpa") : tip.img);
  tutorial_index += 1;
  engine().scheduler().invoke(*this, "close_tutorial", kTipShownS);
}

void print_buoy_pos::close_tutorial() { scenekit::hide(_grandpa_back); }

void print_buoy_pos::competition_info() {
  // While a result is up the panel keeps its last content.
  if (variables.is_result) return;
  const auto& info = variables.competition_info;
  scenekit::show(_league_ui);
  scenekit::show(_ranking_info);
  if (element_int(info, 0) > 0) scenekit::set_text(_league_ui_Text, element_text(info, 0) + string_text(273));
  scenekit::set_text(_league_ui_Text2, std::to_string(variables.get_point));

  struct Place {
    engine::Object* place;
    engine::Object* flag;
    engine::Object* name;
    int first;  // element of the flag code; the two name elements follow
  };
  // Each place uses three elements in a row, the flag and two name parts: 2 to 4, 5 to 7 and 8 to
  // 10. A change in the list's layout must move all three starts.
  for (const Place& p : {Place{_1st, _flag1, _rank1_name, 2}, Place{_2st, _flag2, _rank2_name, 5},
                         Place{_3st, _flag3, _rank3_name, 8}}) {
    const std::string flag = element_text(info, p.first);
    // An empty flag means the place is not taken. Flag and name are cleared as well, so nothing of
    // an earlier holder is left.
    if (flag.empty()) {
      scenekit::hide(p.place);
      set_image_color(p.flag, {1, 1, 1, 0});
      scenekit::set_text(p.name, "");
    } else {
      scenekit::show(p.place);
      set_image_color(p.flag, {1, 1, 1, 1});
      scenekit::set_sprite(p.flag, "flag/" + flag);
      scenekit::set_text(p.name,
                         element_text(info, p.first + 1) + "  [" + element_text(info, p.first + 2) + "]");
    }
  }
}

void print_buoy_pos::now_notice() {
  trip_commands().select_notice(*this);
  trip_commands().select_competition(*this);
}

}  // namespace game::fishing
