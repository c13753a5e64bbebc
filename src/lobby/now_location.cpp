// The lobby controller: opening, ground choice, trip start, popups and the per-frame step.
#include "lobby/now_location.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scrollbar.h"
#include "lobby/beginner_course.h"
#include "lobby/chat_message.h"
#include "lobby/competition_info.h"
#include "lobby/competition_news.h"
#include "lobby/competition_panel.h"
#include "lobby/ground_texts.h"
#include "lobby/lobby_labels.h"
#include "lobby/lobby_marks.h"
#include "lobby/settings_dialog.h"
#include "lobby/share_buttons.h"
#include "lobby/trip_roll.h"
#include "net/dbreq.h"
#include "net/texts.h"
#include "rules/competition_rules.h"
#include "scenekit/header.h"
#include "scenekit/input.h"
#include "scenekit/objects.h"
#include "scenekit/popup.h"
#include "scenekit/tint.h"
#include "state/texts.h"
#include "state/variables.h"

namespace game::lobby {

namespace {

// Runs the lobby: opens it, answers its buttons and keeps it current. Requests go out through
// start_routine, and their results are picked up from the shared variables or arrive through
// on_reply. select_point is the centre of it: start calls it for the remembered ground, and it
// resets the description, the trip and the repeated requests for the ground chosen. update then
// redraws the marks and the competition panel each frame and watches for the signs that a trip
// begins, the tips are due or the back key was pressed.
constexpr double kCoinRefreshS = 60;
constexpr double kCompetitionRefreshS = 60;
constexpr double kExpandInfoRefreshS = 60;
constexpr double kChatRefreshS = 1;
constexpr double kNoticeRefreshS = 5;
constexpr double kTipFirstS = 0.5;
constexpr double kTipRefreshS = 5;
using rules::kBeginnerGround;
using rules::kBoatGround;
// Applies to the map markers of the grounds not chosen; the chosen one is drawn at full opacity.
constexpr float kUnchosenOpacity = 0.3f;
// Counts both the "fish_gage" objects, 0 to 11, and the entries read from fish12_catch_rate, so
// both have to grow with it.
constexpr int kTargetGauges = 12;

// An object named `name` anywhere below `root`, hidden or not.
engine::Object* descendant(engine::Object* root, const std::string& name) {
  engine::Object* found = nullptr;
  if (!root) return nullptr;
  root->visit([&](engine::Object& o) {
    // The walk goes on after a match, so the test on found keeps the first one. The root itself is
    // left out even if its name fits.
    if (!found && &o != root && o.name() == name) found = &o;
  });
  return found;
}

// Null when the scrollbar or its component is missing; both callers test for that and then leave
// the saved position alone.
engine::ui::Scrollbar* map_scrollbar(engine::Engine& engine) {
  engine::Object* bar = scenekit::find(engine, "Scrollbar Horizontal");
  return bar ? bar->get_component<engine::ui::Scrollbar>() : nullptr;
}

}  // namespace

// The scheduler calls in this class name their method by these strings, so renaming one means
// changing its invoke_repeating and cancel calls as well. The tips get one name each because those
// entries take no argument.
now_location::now_location() {
  expose("select_point", [this](const engine::Arg& a) { select_point(engine::arg_int(a)); });
  expose("select_tutorial", [this] { select_tutorial(); });
  expose("point_start", [this] { point_start(); });
  expose("point_start_ok", [this] { point_start_ok(); });
  expose("close_popup", [this] { close_popup(); });
  expose("close_popup2", [this] { close_popup2(); });
  expose("exit_popup", [this] { exit_popup(); });
  expose("close_popup3", [this] { close_popup3(); });
  expose("close_credit", [this] { close_credit(); });
  expose("close_setting", [this] { close_setting(); });
  expose("close_beginner_tip1", [this] { close_beginner_tip(1); });
  expose("close_beginner_tip2", [this] { close_beginner_tip(2); });
  expose("close_beginner_tip3", [this] { close_beginner_tip(3); });
  expose("now_coin", [this] { now_coin(); });
  expose("now_competition", [this] { now_competition(); });
  expose("competition_expand_open", [this] { competition_expand_open(); });
  expose("show_competition_expand", [this] { show_competition_expand(); });
  expose("competition_expand_close", [this] { competition_expand_close(); });
  expose("competition_expand_info", [this] { competition_expand_info(); });
  expose("chat_info", [this] { chat_info(); });
  expose("now_notice", [this] { now_notice(); });
  expose("chat_save", [this] { chat_save(); });
  expose("set_share_btn", [this] { set_share_btn(); });
}

void now_location::start() {
  auto& v = variables;
  v.is_ingame = false;
  scenekit::set_sprite(scenekit::find(engine(), "my_flag"), "flag/" + v.country.value_or(""));
  scenekit::set_text(scenekit::find(engine(), "my_nickname"), v.nickname.value_or(""));

  // The fixed labels go first, so that the chosen ground's start label (its lock text) stays.
  set_lobby_labels(engine());
  // The saved position has to be restored before select_point, which reads the scrollbar back into
  // selected_map_pos; the other way round the saved value would be overwritten.
  if (auto* bar = map_scrollbar(engine())) bar->set_value(v.selected_map_pos);
  select_point(v.selected_map);

  // With a delay of 0 the first coin request does not wait for the 60 second period.
  engine().scheduler().invoke_repeating(*this, "now_coin", 0, kCoinRefreshS);
  start_routine(dbreq::inboxinfo());
  start_routine(dbreq::not_read_count());
  start_routine(dbreq::catched_fish());
  start_routine(dbreq::assist_info("select", 0));
  start_routine(dbreq::vipinfo("1", "0"));

  // Only the text "0" opens the course; a missing value becomes an empty string and does not. The
  // flag set here makes update hold back the first tip.
  if (v.beginner_check.value_or("") == "0") {
    open_beginner_course(engine());
    tips_wait_for_settings_ = true;
  }
}

// Both functions are given the news; show_settings_answer returns at once unless it is a settings
// answer.
void now_location::on_reply(const net::ReplyNews& news) {
  draw_competition_news(engine(), news);
  show_settings_answer(engine(), news);
}

// Makes ground n the current one and restarts everything that depends on it. The detail panel is
// closed first, which also stops its chat and notice requests.
void now_location::select_point(int n) {
  auto& v = variables;
  // n has to lie inside maplist as well as below map_count, because describe_ground indexes the
  // list without a test of its own. With map_count 11 and a full list, 0 to 10 pass. A refused
  // number returns before anything changes, so the earlier choice stays.
  if (n < 0 || n >= map_count || static_cast<std::size_t>(n) >= v.maplist.size()) {
    engine::Log::warn("now_location: ground " + std::to_string(n) + " is not on the map (0 to " +
                      std::to_string(map_count - 1) + "); the choice is ignored");
    return;
  }
  competition_expand_close();

  engine::Object* canvas = scenekit::find(engine(), "Canvas");
  for (int i = 0; i < map_count; ++i) {
    // The "point" objects of the other grounds are hidden, so they are looked up with descendant,
    // which finds hidden objects too. The markers are named by the bare number.
    scenekit::hide(descendant(canvas, "point" + std::to_string(i)));
    scenekit::set_image_color(scenekit::find(engine(), std::to_string(i)), {1, 1, 1, kUnchosenOpacity});
  }
  scenekit::set_image_color(scenekit::find(engine(), std::to_string(n)), {1, 1, 1, 1});
  scenekit::show(descendant(canvas, "point" + std::to_string(n)));

  // The ground is passed as an argument because selected_map still holds the previous choice here.
  describe_ground(n);

  v.selected_map = n;
  // Remembered so that start can put the map back at this position when the lobby opens again.
  if (auto* bar = map_scrollbar(engine())) v.selected_map_pos = bar->value();
  roll_trip(engine().random(), current_minute());

  if (n != kBeginnerGround) {
    scenekit::hide(scenekit::canvas_child(engine(), "grandpa_back"));
    engine().scheduler().cancel(*this, "select_tutorial");
  } else {
    scenekit::hide(scenekit::canvas_child(engine(), "competition"));
    // Dropping the old repeat first means that choosing this ground again restarts the half-second
    // wait and does not add a second repeat. After the first tip a new one follows every 5
    // seconds.
    engine().scheduler().cancel(*this, "select_tutorial");
    engine().scheduler().invoke_repeating(*this, "select_tutorial", kTipFirstS, kTipRefreshS);
    // Set after roll_trip, so on the beginner ground there is no target fish whatever the roll
    // did.
    v.target_fish_index = -1;
  }

  // Restarted with a delay of 0 so that the new choice is followed by a request at once, not up to
  // 60 seconds later.
  engine().scheduler().cancel(*this, "now_competition");
  engine().scheduler().invoke_repeating(*this, "now_competition", 0, kCompetitionRefreshS);
  start_routine(dbreq::competition_expand_info());
}

// Expects n to be a valid index of maplist; select_point has checked it.
void now_location::describe_ground(int n) {
  auto& v = variables;
  const MapItem& ground = v.maplist[static_cast<std::size_t>(n)];
  scenekit::set_text(scenekit::find(engine(), "map_name"), string_text(ground.name));
  scenekit::set_text(scenekit::find(engine(), "map_info1"), depth_range_text(ground.water_level));

  engine::Object* start = scenekit::find(engine(), "go_main_btn");
  engine::Object* label = scenekit::find(engine(), "txt_start");
  // The ground number is also the number of species needed: with 3 caught, ground 3 is open while
  // ground 4 shows lock_text(4).
  if (v.catched_fish_count < n) {
    scenekit::set_interactable(start, false);
    scenekit::set_text(label, lock_text(n));
  } else {
    scenekit::set_interactable(start, true);
    scenekit::set_text(label, string_text(5));
  }
  // Enough species do not open the boat ground by themselves: it starts disabled, and
  // draw_boat_window enables it once the boat data allows. Any other ground empties
  // boat_remain_day, so an old value cannot act on a later visit.
  if (n == kBoatGround)
    scenekit::set_interactable(start, false);
  else
    v.boat_remain_day = "";

  scenekit::set_text(scenekit::find(engine(), "map_info2"), bottom_text(ground));
}

void now_location::select_tutorial() {
  const auto& v = variables;
  scenekit::show(scenekit::canvas_child(engine(), "grandpa_back"));
  // The tips are taken from the first tutorial_1_max rows. A count of zero, or one larger than the
  // list, leaves the text as it is, though the figure is already shown.
  if (v.tutorial_1_max <= 0 || static_cast<std::size_t>(v.tutorial_1_max) > v.tutorial_list.size()) return;
  const int row = engine().random().RandInt(0, v.tutorial_1_max);
  scenekit::set_text(scenekit::find(engine(), "tutorial_text"),
                     string_text(v.tutorial_list[static_cast<std::size_t>(row)].text));
}

// Takes one of three ways: the fee popup when a competition is shown that the player has not
// entered, a request to the server on any other ground than the beginner one, and a direct start
// on the beginner ground.
void now_location::point_start() {
  auto& v = variables;
  engine::Object* competition = scenekit::canvas_child(engine(), "competition");
  // The fee is paid once per competition: a player who has entered goes in without the popup.
  if (competition && competition->shown() && !entered(v.competition_info)) {
    const auto& info = v.competition_info;
    // String 306 is the ordinary case. A first element below 10, or one that gives no number,
    // selects 310 and wins over the "300" case: "8" with "300" gives 310, "20" with "300" gives
    // 378.
    int string_no = 306;
    if (int_or(element_text(info, 0), 0) < 10)
      string_no = 310;
    else if (element_text(info, 11) == "300")
      string_no = 378;
    engine::Object* popup = scenekit::canvas_child(engine(), "buy_popup");
    scenekit::open_popup(popup);
    scenekit::set_text(scenekit::child_of(popup, "result_text"), string_text(string_no));
  } else if (v.selected_map != kBeginnerGround) {
    start_routine(dbreq::update_reward(0));
  } else {
    v.is_ingame = true;
    // Showing the cover is the signal to leave: update loads the fishing scene when it finds it
    // shown.
    scenekit::show(scenekit::canvas_child(engine(), "letterbox_cover"));
  }
}

// Sends 1 after the popup is accepted, where point_start sends 0 when no popup was needed.
void now_location::point_start_ok() { start_routine(dbreq::update_reward(1)); }
void now_location::close_popup() { scenekit::close_popup(scenekit::canvas_child(engine(), "buy_popup")); }
void now_location::close_popup2() { scenekit::close_popup(scenekit::canvas_child(engine(), "buy_result")); }
void now_location::exit_popup() { scenekit::open_popup(scenekit::canvas_child(engine(), "exit_popup")); }
void now_location::close_popup3() { scenekit::close_popup(scenekit::canvas_child(engine(), "exit_popup")); }
void now_location::close_credit() {
  scenekit::close_popup(scenekit::canvas_child(engine(), "credit"));
  // The credits open from the settings dialog, which is still a popup once they close.
  if (engine::Object* setting = scenekit::canvas_child(engine(), "setting"); setting && setting->shown())
    variables.is_popup = true;
}

// The dialog's close mark: the fisherman's welcome, which belongs to the dialog, goes with it.
void now_location::close_setting() {
  scenekit::close_popup(scenekit::canvas_child(engine(), "setting"));
  scenekit::hide(scenekit::canvas_child(engine(), "beginner"));
}

void now_location::close_beginner_tip(int tip) {
  // The qualifier selects the free function, which this member's name would otherwise hide. Its
  // result decides whether the end of the course is reported to the server.
  if (lobby::close_beginner_tip(engine(), tip)) start_routine(dbreq::update_finish());
}

void now_location::now_coin() { start_routine(dbreq::coininfo()); }

void now_location::now_competition() {
  start_routine(dbreq::select_competition());
  start_routine(dbreq::competition_map());
  // The wait for the boat matters on that ground alone, so other grounds do not ask for it.
  if (variables.selected_map == kBoatGround) start_routine(dbreq::boat_remain_time());
}

void now_location::competition_expand_open() {
  scenekit::show(scenekit::canvas_child(engine(), "competition_expand"));
  // Cleared first because show_competition_expand redraws the chat only when there is a history;
  // without this an empty history would leave old lines in the box.
  scenekit::set_text(scenekit::find(engine(), "chat_text"), "");
  // competition_expand_close stops only the chat and notice repeats, so one from an earlier
  // opening may still be running and is dropped here.
  engine().scheduler().cancel(*this, "competition_expand_info");
  engine().scheduler().invoke_repeating(*this, "competition_expand_info", 0, kExpandInfoRefreshS);
  show_competition_expand();
}

void now_location::show_competition_expand() {
  const auto& v = variables;
  if (!v.chat_saved.empty()) render_chat_history(scenekit::find(engine(), "chat_text"), v.chat_saved);
  engine().scheduler().invoke_repeating(*this, "chat_info", 0, kChatRefreshS);
  // Chat is asked for at once and then every second, while the first notice request waits a full 5
  // seconds.
  engine().scheduler().invoke_repeating(*this, "now_notice", kNoticeRefreshS, kNoticeRefreshS);
  for (int k = 0; k < kTargetGauges; ++k)
    scenekit::set_fill(scenekit::find(engine(), "fish_gage" + std::to_string(k)),
                       v.fish12_catch_rate[static_cast<std::size_t>(k)]);
}

// Also runs on each valid ground choice, so it has to work when the panel is already hidden.
void now_location::competition_expand_close() {
  engine().scheduler().cancel(*this, "chat_info");
  engine().scheduler().cancel(*this, "now_notice");
  scenekit::hide(scenekit::canvas_child(engine(), "competition_expand"));
}

void now_location::competition_expand_info() { start_routine(dbreq::competition_expand_info()); }
void now_location::chat_info() { start_routine(dbreq::chat_info()); }
void now_location::now_notice() { start_routine(dbreq::select_notice()); }

void now_location::chat_save() {
  const std::string message = chat_message(scenekit::text_of(scenekit::find(engine(), "input_chat")));
  // Nothing is sent for an empty result, and the field keeps what was typed.
  if (message.empty()) return;
  start_routine(dbreq::save_chat(message));
  // The field is emptied right after the request is started, without waiting for the answer.
  if (engine::Object* frame = scenekit::find(engine(), "InputField"))
    if (auto* field = frame->get_component_in_children<engine::ui::InputField>()) field->set_text("");
}

void now_location::set_share_btn() { set_share_buttons(engine()); }

void now_location::update() {
  auto& v = variables;
  draw_new_marks(engine());
  scenekit::show_header_counters(engine());
  draw_start_cover(engine());
  if (v.get_rankinfo) {
    start_routine(dbreq::rankinfo());
    // Cleared together with the request, so each time the flag is raised one request goes out and
    // not one per frame.
    v.get_rankinfo = false;
  }
  draw_competition_panel(engine());
  show_chat_hint(engine());
  draw_boat_window(engine());
  // The course's tips start once its settings dialog has closed, whichever button closed it.
  if (tips_wait_for_settings_ && !beginner_settings_open(engine())) {
    tips_wait_for_settings_ = false;
    show_beginner_tip(engine(), 1);
  }

  engine::Object* cover = scenekit::canvas_child(engine(), "letterbox_cover");
  if (cover && cover->shown()) {
    v.is_ingame = true;
    scenekit::load_scene(engine(), "Main_scene");
    // Cleared on leaving so that the popup state does not carry over into the next scene.
    v.is_popup = false;
  }
  // While a popup is open the back key does nothing here, so it cannot open the exit popup on top
  // of another.
  if (scenekit::back_pressed_outside_popup(engine())) {
    exit_popup();
    scenekit::restart_sound(engine(), "touch");
  }
}

}  // namespace game::lobby
