// The fishing controls: rod and reel buttons, the landing net, casting again, and the exit
// popup with the back key.
#include "engine/core/engine.h"
#include "fishing/print_buoy_pos.h"
#include "fishing/record_text.h"
#include "fishing/scene_bits.h"
#include "fishing/trip_commands.h"
#include "scenekit/objects.h"
#include "state/variables.h"

namespace game::fishing {

namespace {
constexpr int kLandingNet = 0;  // owned_etc element and use_item number of the net
constexpr double kFirstCompetitionNoticeS = 1;
constexpr glm::vec3 kStatusScale{1.56f, 1.56f, 1};
constexpr glm::vec3 kGageScale{1.56f, 1, 1};
}  // namespace

print_buoy_pos::print_buoy_pos() {
  expose("casting", [this] { casting(); });
  expose("click_rod_btn", [this](const engine::Arg& a) { click_rod_btn(engine::arg_int(a)); });
  expose("click_reel_btn", [this](const engine::Arg& a) { click_reel_btn(engine::arg_int(a)); });
  expose("click_net_btn", [this] { click_net_btn(); });
  expose("try_exit", [this] { try_exit(); });
  expose("pop_exit_ok", [this] { pop_exit_ok(); });
  expose("pop_exit_cancel", [this] { pop_exit_cancel(); });
  expose("select_tutorial", [this] { select_tutorial(); });
  expose("close_tutorial", [this] { close_tutorial(); });
  expose("close_tutorial_layer", [this](const engine::Arg& a) { close_tutorial_layer(engine::arg_int(a)); });
  expose("now_notice", [this] { now_notice(); });
  expose("competition_info", [this] { competition_info(); });
  expose("equip_hook", [this] { equip_hook(); });
  expose("end_fish_on", [this] { end_fish_on(); });
}

void print_buoy_pos::update() {
  auto& input = engine().input();
  const bool opened_now = keys.exit_opened_this_frame;
  keys.exit_opened_this_frame = false;
  if (exit_popup_open()) {
    // The exit popup is modal: Esc closes it as its cancel button does (not in the frame whose
    // Esc opened it); the game keys wait.
    if (input.back_pressed() && !opened_now) pop_exit_cancel();
    return;
  }
  using engine::GameKey;
  // Space strikes while the rod button shows and reels while it is held once the reel shows.
  if (input.game_key_pressed(GameKey::Action) && view._rod_btn && view._rod_btn->shown()) click_rod_btn(1);
  const bool reel_shown = view._reel_btn && view._reel_btn->shown();
  const bool want_reel = reel_shown && input.game_key_held(GameKey::Action);
  if (want_reel && !keys.reeling_by_key) click_reel_btn(1);
  if (!want_reel && keys.reeling_by_key) click_reel_btn(0);
  keys.reeling_by_key = want_reel;
  if (input.game_key_pressed(GameKey::Net) && view._net_button && view._net_button->shown()) click_net_btn();
}

// The controls go to the trip core; what it takes is recorded for the server's replay.
void print_buoy_pos::click_rod_btn(int param) {
  if (param != 1 || !core || !core->strike()) return;
  record_input(rules::TripInputKind::Strike);
}

void print_buoy_pos::click_reel_btn(int param) {
  if (!core || !core->reel(param == 1)) return;
  record_input(param == 1 ? rules::TripInputKind::ReelPress : rules::TripInputKind::ReelRelease);
}

void print_buoy_pos::click_net_btn() {
  if (!core || !core->net()) return;
  record_input(rules::TripInputKind::Net);
  place_float();
  play(view._SoundManager_landing_net);
  add_to_element(variables.owned_etc, kLandingNet, -1);
  trip_commands().use_item(*this, kLandingNet);
}

void print_buoy_pos::casting() {
  if (variables.my_hook_index != 0 && element_int(variables.owned_hook, variables.my_hook_index) < 1) {
    variables.my_hook_index = 0;
    play(view._SoundManager_touch);
    // A scene change closes the result popup that raised the flag, as every navigation does.
    variables.is_popup = false;
    scenekit::load_scene(engine(), "Ready_scene");
    return;
  }
  if (element_int(variables.competition_info, 0) > 0 && element_text(variables.competition_info, 1) != "0")
    start_competition_calls(kFirstCompetitionNoticeS);

  variables.is_result = variables.is_result_open = false;
  end_bite_cue();
  // The core resets the rig, draws the slack and starts the bite checks (or ends the cast at
  // once with no bait left).
  if (core) {
    record_cast();
    sync_game_state();
    place_float();
  }
  play(scenekit::child_of(view._SoundManager, "casting"));
  play(view._SoundManager_down_float);
  scenekit::hide(view._SoundManager_hit);

  if (variables.base_bait <= 0) {
    variables.is_result = true;
    if (variables.selected_map == 0) cancel_tips();
    show_nobait(variables.total_point);
  }
  if (variables.selected_map == 0) start_tips();

  if (view._2d_map) view._2d_map->transform().set_local_position(backdrop.map_y_default);
  variables.is_popup = false;

  for (engine::Object* panel :
       {view._pop_success, view._hook_info, view._pop_fail1, view._pop_fail2, view._pop_fail3, view._result})
    scenekit::hide(panel);
  scenekit::show(view._main_button);
  scenekit::show(view._rod_btn);
  scenekit::hide(view._reel_btn);
  scenekit::show(view._status);
  scenekit::show(view._gage);
  scenekit::show(view._windtide);
  show_tension_gauge(false, 0);
  set_scale(view._status, kStatusScale);
  set_scale(view._gage, kGageScale);

  if (view.camera_main) view.camera_main->transform().set_local_euler_angles({30, 0, 0});
  scenekit::hide(view._disable_layer);
}

bool print_buoy_pos::exit_popup_open() const { return view._pop_exit && view._pop_exit->shown(); }

void print_buoy_pos::try_exit() {
  keys.exit_opened_this_frame = true;
  variables.is_popup = true;
  scenekit::show(view._pop_exit);
  play(view._SoundManager_touch);
  if (variables.selected_map == 0) {
    cancel_tips();
    hide_lesson();
  }
  scenekit::set_text(view._pop_exit_point, string_text(34) + std::to_string(variables.total_point));
}

void print_buoy_pos::pop_exit_ok() {
  // The command takes this component, so it goes out before the scene change is requested.
  if (competition_is_running(variables.competition_info) && variables.base_bait > 0)
    trip_commands().save_restrict_time(*this);
  scenekit::load_scene(engine(), "Lobby_scene");
  variables.is_popup = false;
}

void print_buoy_pos::pop_exit_cancel() {
  scenekit::hide(view._pop_exit);
  variables.is_popup = false;
  if (variables.selected_map == 0) start_tips();
}

}  // namespace game::fishing
