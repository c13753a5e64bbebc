// print_buoy_pos: the fishing scene's controller on the float. The trip core (trip/) decides
// the trip from the server's seed and the player's inputs; this controller feeds it the
// controls, steps it, mirrors its state in the fields the view draws and shows what it says.
// The work is split by concern over trip_setup, controls, rig_step, hud, bite_check, results
// and overlay (.cpp).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "net/screen_news.h"
#include "rules/catch_rules.h"
#include "rules/trip_record.h"
#include "trip/trip_core.h"

namespace engine {
class Object;
}

namespace game::fishing {

class print_buoy_pos : public engine::Component, public net::ScreenListener {
 public:
  print_buoy_pos();
  std::string_view type_name() const override { return "print_buoy_pos"; }

  // Scene start (trip_setup.cpp).
  void start() override;
  // The fixed step (rig_step.cpp).
  void fixed_update() override;
  // Each frame: the desktop keys (controls.cpp).
  void update() override;

  // Controls (controls.cpp).
  void casting();
  void click_rod_btn(int param);
  void click_reel_btn(int param);
  void click_net_btn();
  void try_exit();
  void pop_exit_ok();
  void pop_exit_cancel();
  // The core's repeating calls run at once (tests): a bite check, the hooked fish's pull.
  void is_hit_calc();
  void fish_random_calc();
  // Overlays (overlay.cpp).
  void select_tutorial();
  void close_tutorial();
  void close_tutorial_layer(int type);
  void now_notice();
  void competition_info();
  // Replies' news: another player's catch shows in the old fisherman's panel.
  void on_reply(const net::ReplyNews& news) override;
  // The success popup's dedicated-hook button (results.cpp).
  void equip_hook();
  // Delayed call: the "Fish on!" banner goes (bite_check.cpp).
  void end_fish_on();

  // How a bound scene object is found: among the shown objects by the last name of its path,
  // or by its path from a root of the scene or of the kept objects (hidden children too).
  enum class ObjectLookup { Shown, Path };
  struct ObjectBinding {
    engine::Object* print_buoy_pos::*member;
    ObjectLookup lookup;
    const char* path;  // "Canvas/gage/line_gage", "SoundManager/reel"
  };
  // Every scene object the controller uses, bound at scene start (scene_binding.cpp).
  static const std::vector<ObjectBinding>& object_bindings();

  // Read-only views for tests and tools.
  bool pre_hit_now() const { return pre_hit; }
  bool is_hit_now() const { return is_hit; }
  bool is_groggy_now() const { return is_groggy; }
  int result_type_now() const { return result_type; }
  float remain_now() const { return remain; }
  float water_level_now() const { return water_level; }
  float line_gage_now() const { return line_gage; }
  float line_gage_max_now() const { return line_gage_max; }
  float rod_angle_now() const { return rod_angle; }
  float rod_lift_now() const { return rod_lift(); }
  float hit_count_now() const { return hit_count; }
  float hit_count_default_now() const { return hit_count_default; }
  float fish_size_now() const { return fish_size; }
  float fish_power_now() const { return fish_power; }
  int hook_count_now() const { return hook_count; }
  int catched_fish_index_now() const { return catched_fish_index; }
  float hit_time_max_now() const { return hit_time_max; }
  int dedicated_hook_index_now() const { return dedicated_hook_index; }
  glm::vec3 buoy_default_now() const { return buoy_default; }
  float buoyancy_weight_now() const { return buoyancy_weight; }
  // The trip core, once the trip's seed has come (null before).
  const trip::TripCore* trip_core() const { return core.get(); }
  // Test hooks: the state a bite check or a fight starts from, set in the core.
  trip::TripState* core_state_for_test() { return core ? &core->state_for_test() : nullptr; }
  void set_water_level_for_test(float m) { set_in_core(&trip::TripState::water_level, m); }
  void set_remain_for_test(float m) { set_in_core(&trip::TripState::remain, m); }
  void set_line_gage_for_test(float g) { set_in_core(&trip::TripState::line_gage, g); }
  void set_fish_power_random_for_test(float p) { set_in_core(&trip::TripState::fish_power_random, p); }
  void set_float_position_for_test(glm::vec3 p);

 private:
  // --- State, in this order ---
  engine::Object* camera_main = nullptr;
  glm::vec3 buoy_default{0.0f, 5.0f, 0.0f};
  glm::vec3 buoy_catch{20.0f, 0.0f, 25.0f};
  float buoy_max_y = -4.5f;
  float remain_temp = 0;
  float remain = 0;
  float rod_angle = 90;
  float rill_power = 0;
  float road_power = 0;
  float road_sensitive = 0;
  float road_height = 0;
  int rod_lv = 0;
  bool pre_hit = false;
  bool is_hit = false;
  float hit_count = 0.8f;
  float hit_count_default = 0.8f;
  std::string fish_name;
  std::string fish_src;
  float fish_size = 0;
  float fish_rank = 0;
  float fish_power = 1;
  float fish_power_random = 0;
  float fish_maxpower_rate = 0;
  float fish_active_power = 0;
  int fish_active_line = 0;
  float fish_active_random = 0;
  float fish_active_rate = 0;
  float fish_point_rate = rules::kFishPointRate;  // the shared points rule applies it
  float fish_finish_power_rate = 0;
  int hook_count = 0;
  int hook_pcs = 0;
  float same_rate = 0;
  int prev_fish_index = 0;
  bool is_result_setting = false;
  int result_type = 0;
  float is_catch_time = 0;
  glm::vec3 map_y_default{0.0f};   // start positions in their parents, which the view moves
  glm::vec3 land_y_default{0.0f};  // with the horizon
  float line_gage = 0;
  float line_gage_max = 0;
  float power_balance = 0;
  float weight_balance = 0;
  float tide_power = 0;
  float wind_speed = 0;
  float bouy_power = 0;
  float bouy_sensitive = 0;
  float bouy_weight = 0;
  float bouy2_weight = 0;
  float bouy2_tide_value = 0;
  float water_level = 0;
  float set_water_level = 0;
  float water_level_angle = 0;
  int water_level_type = 0;
  int fish_index = 0;
  int fish_random_value = 0;
  float fish_buff = 0;
  bool is_rod_btn = false;
  bool is_reel_btn = false;
  bool auto_reel = false;
  float groggy_time = 0;
  float groggy_resettime = 0;
  bool is_groggy = false;
  float groggy_time_max = 0;
  float groggy_resettime_max = 0;
  int tutorial_index = 0;
  bool is_dbreq = false;
  bool is_bait_minus = false;
  float boat_max = 50;
  float boat_vector = 1;
  bool is_finish_power = false;
  float hit_time_max = 10;
  int dedicated_hook_index = 0;
  int catched_fish_index = 0;

  // --- Scene objects, bound at scene start (null when absent) ---
  engine::Object* _reel_dot = nullptr;
  engine::Object* _SoundManager = nullptr;
  engine::Object* _SoundManager_reel = nullptr;
  engine::Object* _SoundManager_draw_rod = nullptr;
  engine::Object* _SoundManager_drag = nullptr;
  engine::Object* _SoundManager_hit = nullptr;
  engine::Object* _SoundManager_catch_fish = nullptr;
  engine::Object* _SoundManager_catch_big = nullptr;
  engine::Object* _SoundManager_groggy = nullptr;
  engine::Object* _SoundManager_down_float = nullptr;
  engine::Object* _SoundManager_landing_net = nullptr;
  engine::Object* _SoundManager_touch = nullptr;
  engine::Object* _SoundManager_bite = nullptr;
  engine::Object* _bite_glow = nullptr;
  engine::Object* _SoundManager_fish_on = nullptr;
  engine::Object* _fish_on = nullptr;
  engine::Object* _pop_fail3_text = nullptr;
  engine::Object* _gauge_back = nullptr;
  engine::Object* _tension = nullptr;
  engine::Object* _catch_flash = nullptr;
  engine::Object* _catch_banner = nullptr;
  engine::Object* _effect_sizeup = nullptr;
  engine::Object* _effect_miss = nullptr;
  engine::Object* _effect_great = nullptr;
  engine::Object* _effect_hit = nullptr;
  engine::Object* _disable_layer = nullptr;
  engine::Object* _rod_btn = nullptr;
  engine::Object* _reel_btn = nullptr;
  engine::Object* _net_button = nullptr;
  engine::Object* _2d_map = nullptr;
  engine::Object* _grandpa_back = nullptr;
  engine::Object* _main_button = nullptr;
  engine::Object* _status = nullptr;
  engine::Object* _gage = nullptr;
  engine::Object* _windtide = nullptr;
  engine::Object* _league_ui = nullptr;
  engine::Object* _ranking_info = nullptr;
  engine::Object* _land = nullptr;
  engine::Object* _pop_success = nullptr;
  engine::Object* _pop_fail3 = nullptr;
  engine::Object* _pop_fail2 = nullptr;
  engine::Object* _pop_fail1 = nullptr;
  engine::Object* _wind = nullptr;
  engine::Object* _tide = nullptr;
  engine::Object* _distance = nullptr;
  engine::Object* _angle_gage_top = nullptr;
  engine::Object* _speed = nullptr;
  engine::Object* _remain_distance = nullptr;
  engine::Object* _base_bait = nullptr;
  engine::Object* _line_gage = nullptr;
  engine::Object* _fish_power_gage = nullptr;
  engine::Object* _pop_nobait = nullptr;
  engine::Object* _result = nullptr;
  engine::Object* _pop_exit = nullptr;
  engine::Object* _pop_exit_point = nullptr;
  engine::Object* _tutorial_text = nullptr;
  engine::Object* _grandpa = nullptr;
  engine::Object* _tutorial_layer = nullptr;
  engine::Object* _tutorial_layer2 = nullptr;
  engine::Object* _league_ui_Text = nullptr;
  engine::Object* _league_ui_Text2 = nullptr;
  engine::Object* _1st = nullptr;
  engine::Object* _flag1 = nullptr;
  engine::Object* _rank1_name = nullptr;
  engine::Object* _2st = nullptr;
  engine::Object* _flag2 = nullptr;
  engine::Object* _rank2_name = nullptr;
  engine::Object* _3st = nullptr;
  engine::Object* _flag3 = nullptr;
  engine::Object* _rank3_name = nullptr;
  engine::Object* _fish_name = nullptr;
  engine::Object* _fish_image = nullptr;
  engine::Object* _length_value = nullptr;
  engine::Object* _hook_buff = nullptr;
  engine::Object* _star = nullptr;
  engine::Object* _point = nullptr;
  engine::Object* _hook_info = nullptr;
  engine::Object* _hook_img = nullptr;
  engine::Object* _hook_pcs = nullptr;
  engine::Object* _hook_pcs_back = nullptr;
  engine::Object* _dedicated_hook_button = nullptr;

  // The buoyancy weight factor last given to the float's body.
  float buoyancy_weight = 2;
  // The lesson showing (a string number, 0 none), whether it is the bite's or the fight's, and
  // the next waiting lesson of this trip.
  int lesson_shown = 0;
  bool phase_lesson = false;
  std::size_t waiting_lesson = 0;
  // The last line lost went slack (the fish threw the hook) rather than snapping.
  bool line_went_slack = false;
  // The reel is held by the space key (not the pointer).
  bool reeling_by_key = false;
  // The exit popup opened in this frame (its Esc does not also close it).
  bool exit_opened_this_frame = false;
  // The landed fish's picture scale before its pop.
  float catch_scale = 1;
  // The trip record (trip_recording.cpp): inputs by the core's fixed step.
  rules::TripRecorder trip_recorder;
  // The trip core (trip_recording.cpp), made when the seed arrives, and the fixed steps spent
  // waiting for it.
  std::unique_ptr<trip::TripCore> core;
  int steps_waiting_for_seed = 0;
  // The sea the float rides on (for its drawn height).
  engine::Object* ocean = nullptr;

  // scene_binding.cpp
  void bind_objects();
  // trip_setup.cpp
  // On a desktop the buttons show their keys: Space, N, Esc.
  void show_key_caps(bool desktop);
  void read_rig();
  void show_ground();
  void set_fixed_labels();
  void place_float_at_cast();
  void start_competition_calls(double notice_delay_s);
  // The exit popup is showing: the trip waits behind it (controls.cpp).
  bool exit_popup_open() const;
  // rig_step.cpp: what each step shows of the core's state.
  void show_reel(float dt);
  void show_rod_jerk();
  void show_fight();
  void show_idle(float dt);
  void step_boat(float dt);
  void show_fish_pull();
  void place_float();
  void face_origin();
  float distance() const;
  float rod_lift() const;
  void lose_tackle(float power);
  // hud.cpp
  void update_hud();
  // The tension gauge, its zone labels and the fish's pull show only while a fish is on, the
  // zone the tension is in lit.
  void show_tension_gauge(bool hooked, float k);
  // bite_check.cpp: the core's bite and hook-up events shown.
  void show_bite();
  void show_hooked(bool stunned);
  // The bite cue: the rod button's glow, a splash and the vibration, for the whole window.
  void start_bite_cue();
  void end_bite_cue();
  // "Fish on!" with its sound for a moment when a fish is hooked, struck or by itself.
  void show_fish_on();
  // results.cpp
  void step_result(float dt);
  void freeze_for_result();
  void open_result_popup();
  void land_the_fish();
  // The landed fish springs up on the popup over a turning burst of light.
  void animate_catch(float seconds);
  // "New species!" or "New personal best!" over the popup, by the fish book before the catch.
  void show_catch_banner();
  void show_nobait(int points);
  // trip_recording.cpp
  void start_trip_record();
  // Starts the core once the seed has come (or a local one after a wait); false while waiting.
  bool start_core();
  rules::TripConditions trip_conditions() const;
  rules::CastGear cast_gear() const;
  trip::TripTables trip_tables() const;
  // Copies the core's state into the fields the view draws, and the trip's counts into the
  // game state.
  void take_core_state();
  void show_core_events(float dt);
  void record_input(rules::TripInputKind kind);
  void record_cast();
  void record_landing();
  std::string trip_record_text() const;
  template <typename T>
  void set_in_core(T trip::TripState::*field, T value) {
    if (!core) return;
    core->state_for_test().*field = value;
    take_core_state();
  }
  // overlay.cpp
  void start_tips();
  void cancel_tips();
  void show_lesson(int string_number);
  void hide_lesson();
  // The lesson for the bite or the fight going on, shown as soon as it changes.
  void update_lesson();
};

}  // namespace game::fishing
