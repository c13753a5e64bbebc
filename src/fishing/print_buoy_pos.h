// print_buoy_pos: the fishing scene's controller on the float, a facade over the trip core
// (trip/), which decides the trip from the server's seed and the player's inputs and holds its
// state in parts (rig, line, controls, bite, fish, fight, result, counts). The controller feeds
// it the controls, steps it and shows its state in the view, the scene objects bound from one
// table; the backdrop, the result popup, the lessons and the keys are its own parts. The work
// is split by concern over trip_setup, controls, rig_step, hud, bite_check, results and
// overlay (.cpp).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "fishing/fishing_view.h"
#include "rules/trip_record.h"
#include "trip/trip_core.h"

namespace engine {
// Holds a fishing trip in one component whose methods are spread over several sources and work
// together through its private fields. casting() sets the fields to their state before a bite, the
// controls set flags and open popups, and update_hud() turns the fields into what the player sees.
// Calls by name, published in the constructor, let the scheduler run the tips. What must be shared
// with other scenes, such as baits, points and popup flags, lives in the global variables instead.
class Object;
}

namespace game::fishing {

class print_buoy_pos : public engine::Component {
 public:
  // Only publishes the named calls. No scene object is bound at this point, so nothing here may
  // use the pointers below.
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
  // The success popup's dedicated-hook button (results.cpp).
  void equip_hook();
  // Delayed call: the "Fish on!" banner goes (bite_check.cpp).
  void end_fish_on();

  // How a bound scene object is found: among the shown objects by the last name of its path,
  // or by its path from a root of the scene or of the kept objects (hidden children too).
  enum class ObjectLookup { Shown, Path };
  struct ObjectBinding {
    engine::Object* FishingView::*member;
    ObjectLookup lookup;
    const char* path;  // "Canvas/gage/line_gage", "SoundManager/reel"
  };
  // Every scene object the controller uses, bound at scene start (scene_binding.cpp).
  static const std::vector<ObjectBinding>& object_bindings();

  // Read-only views for tests and tools.
  bool pre_hit_now() const { return trip_state().bite.pre_hit; }
  bool is_hit_now() const { return trip_state().fight.is_hit; }
  bool is_groggy_now() const { return trip_state().fight.is_groggy; }
  int result_type_now() const { return trip_state().result.result_type; }
  float remain_now() const { return trip_state().line.remain; }
  float water_level_now() const { return trip_state().line.water_level; }
  float line_gage_now() const { return trip_state().line.line_gage; }
  float line_gage_max_now() const { return trip_state().rig.line_gage_max; }
  float rod_angle_now() const { return trip_state().line.rod_angle; }
  float rod_lift_now() const { return rod_lift(); }
  float hit_count_now() const { return trip_state().bite.hit_count; }
  float hit_count_default_now() const { return trip_state().bite.hit_count_default; }
  float fish_size_now() const { return trip_state().fish.fish_size; }
  float fish_power_now() const { return trip_state().fish.fish_power; }
  int hook_count_now() const { return trip_state().fish.hook_count; }
  int catched_fish_index_now() const { return trip_state().fish.catched_fish_index; }
  float hit_time_max_now() const { return trip_state().rig.hit_time_max; }
  int dedicated_hook_index_now() const { return popup.dedicated_hook_index; }
  glm::vec3 buoy_default_now() const { return vec3_of(trip_state().rig.buoy_default); }
  float buoyancy_weight_now() const { return trip_state().line.buoyancy_weight; }
  // The trip core, once the trip's seed has come (null before).
  const trip::TripCore* trip_core() const { return core.get(); }
  // Test hooks: the state a bite check or a fight starts from, set in the core.
  trip::TripState* core_state_for_test() { return core ? &core->state_for_test() : nullptr; }
  void set_water_level_for_test(float m) { set_in_core(&trip::Line::water_level, m); }
  void set_remain_for_test(float m) { set_in_core(&trip::Line::remain, m); }
  void set_line_gage_for_test(float g) { set_in_core(&trip::Line::line_gage, g); }
  void set_fish_power_random_for_test(float p) {
    if (core) core->state_for_test().fight.fish_power_random = p;
  }
  void set_float_position_for_test(glm::vec3 p);

 private:
  // What the scene moves besides the rig: the horizon map and the shore, which sways on the
  // boat's ground.
  struct Backdrop {
    glm::vec3 map_y_default{0.0f};  // start positions in their parents
    glm::vec3 land_y_default{0.0f};
    float boat_max = 50;
    float boat_vector = 1;
  };
  // The success popup: the landed fish's picture scale before its pop, and the target fish's
  // dedicated hook its button equips.
  struct ResultPopup {
    float catch_scale = 1;
    int dedicated_hook_index = 0;
  };
  // The tutorial and the old fisherman's lessons: the lesson showing (a string number, 0 none),
  // whether it is the bite's or the fight's, and the next waiting lesson of this trip.
  struct Overlay {
    int tutorial_index = 0;
    int lesson_shown = 0;
    bool phase_lesson = false;
    std::size_t waiting_lesson = 0;
  };
  // The keyboard's side of the controls: the reel held by the space key (not the pointer), and
  // the exit popup opened in this frame (its Esc does not also close it).
  struct KeyControls {
    bool reeling_by_key = false;
    bool exit_opened_this_frame = false;
  };

  static glm::vec3 vec3_of(trip::Vec3 v) { return {v.x, v.y, v.z}; }
  // The trip's state: the core's once the seed has come; before it, the rig and the sea read
  // at scene start.
  const trip::TripState& trip_state() const { return core ? core->state() : waiting; }

  FishingView view;
  Backdrop backdrop;
  ResultPopup popup;
  Overlay overlay;
  KeyControls keys;
  // The trip core (trip_recording.cpp), made when the seed arrives, the fixed steps spent
  // waiting for it, and the state shown until then.
  std::unique_ptr<trip::TripCore> core;
  int steps_waiting_for_seed = 0;
  trip::TripState waiting;
  // The trip record (trip_recording.cpp): inputs by the core's fixed step.
  rules::TripRecorder trip_recorder;

  // scene_binding.cpp
  void bind_objects();
  // trip_setup.cpp
  // On a desktop the buttons show their keys: Space, N, Esc.
  void show_key_caps(bool desktop);
  void read_rig();
  void show_float_texture();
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
  // The trip's counts and whether a result shows, into the game state.
  void sync_game_state();
  // The biting fish's localised name and picture.
  std::string fish_name() const;
  std::string fish_src() const;
  void show_core_events(float dt);
  void record_input(rules::TripInputKind kind);
  void record_cast();
  void record_landing();
  std::string trip_record_text() const;
  void set_in_core(float trip::Line::*field, float value) {
    if (core) core->state_for_test().line.*field = value;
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
