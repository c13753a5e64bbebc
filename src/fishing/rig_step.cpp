// The fixed step of the fishing controller: the trip core steps, and the reel, the rod, the
// fight's camera and map, the HUD and the boat's sway show what it did; the float is drawn
// where the core puts it, on the waves.
#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "fishing/print_buoy_pos.h"
#include "fishing/record_text.h"
#include "fishing/scene_bits.h"
#include "fishing/trip_commands.h"
#include "rules/competition_rules.h"
#include "scenekit/objects.h"
#include "sea/fluid_volume.h"
#include "state/variables.h"

namespace game::fishing {

namespace {
constexpr float kCameraPitch = 30;  // degrees, resting pitch of the camera
constexpr float kMapRisePerDegree = 0.00351f;
// Canvas units the land is drawn moving per unit of the rules' boat sway (0.2 a second): at 1
// the legs of 1 unit could not be seen; 20 rocks the shore 20 units up and down.
constexpr float kBoatSwayShown = 20;

// Pitch of a camera in degrees, -180 .. 180.
float pitch_of(const engine::Object& camera) {
  float x = camera.transform().local_euler_angles().x;
  while (x > 180) x -= 360;
  while (x <= -180) x += 360;
  return x;
}

void turn_about_z(engine::Object* object, float degrees) {
  if (object) object->transform().rotate({0, 0, degrees});
}
}  // namespace

float print_buoy_pos::distance() const { return core ? core->distance() : 0; }
float print_buoy_pos::rod_lift() const { return road_height / 100; }

void print_buoy_pos::face_origin() { object().transform().look_at(glm::vec3(0)); }

void print_buoy_pos::place_float() {
  const trip::Vec3 p = core->state().position;
  glm::vec3 at{p.x, p.y, p.z};
  // The core's height is over the calm sea; the float is drawn riding the waves.
  if (auto* sea = ocean ? ocean->get_component<sea::FluidVolume>() : nullptr) at.y += sea->GetHeightAt(at);
  object().transform().set_position(at);
  face_origin();
}

void print_buoy_pos::set_float_position_for_test(glm::vec3 p) {
  if (!core) return;
  core->state_for_test().position = {p.x, p.y, p.z};
  core->state_for_test().velocity_y = 0;
  place_float();
}

void print_buoy_pos::lose_tackle(float power) { trip_commands().lose_item(*this, power); }

void print_buoy_pos::fixed_update() {
  // Behind the exit popup the trip waits: the core does not step.
  if (exit_popup_open()) return;
  if (!core && !start_core()) return;
  const float dt = static_cast<float>(engine().clock().fixed_delta_time());
  core->step();
  take_core_state();
  show_core_events(dt);
  show_reel(dt);
  if (core->happened(trip::TripEvent::RodJerk)) show_rod_jerk();
  if (is_hit) show_fight();
  if (variables.is_result)
    step_result(dt);
  else
    show_idle(dt);
  place_float();
  update_lesson();
  if (engine().input().back_pressed() && !variables.is_popup) try_exit();
}

void print_buoy_pos::show_core_events(float) {
  using trip::TripEvent;
  for (const TripEvent e : core->events()) {
    switch (e) {
      case TripEvent::Miss:
        play(_effect_miss);
        break;
      case TripEvent::BiteStarted:
        show_bite();
        break;
      case TripEvent::BiteEnded:
        end_bite_cue();
        break;
      case TripEvent::HookedStunned:
      case TripEvent::Hooked:
        show_hooked(e == TripEvent::HookedStunned);
        break;
      case TripEvent::HardPull:
        show_fish_pull();
        break;
      case TripEvent::TackleLost:
        lose_tackle(core->state().lost_power);
        engine::Log::debug(core->state().lost_power < 0
                               ? "밑걸림으로 인한 채비손실 (rig lost: snagged on the bottom)"
                               : "게이지로 인한 채비손실 (rig lost: the line tension gauge ran out)");
        break;
      default:
        break;
    }
  }
}

void print_buoy_pos::show_reel(float dt) {
  if (auto_reel) turn_about_z(_reel_dot, -0.1f * rill_power * dt);
  if (!is_reel_btn) {
    scenekit::hide(_SoundManager_reel);
    return;
  }
  turn_about_z(_reel_dot, -1.5f * rill_power * dt);
  scenekit::show(_SoundManager_reel);
}

void print_buoy_pos::show_rod_jerk() {
  play(_SoundManager_draw_rod);
  if (engine::Log::enabled())
    engine::Log::debug(std::string(pre_hit ? "True" : "False") + "," + log_number(hit_count) + "," +
                       log_number(core->state().position.y));
}

void print_buoy_pos::show_fight() {
  scenekit::show(_disable_layer);
  scenekit::hide(_rod_btn);
  scenekit::show(_reel_btn);
  scenekit::set_shown(_net_button, core->state().net_shown);
  const float p = fish_power_random;
  const float dt = static_cast<float>(engine().clock().fixed_delta_time());
  switch (core->state().last_pull) {
    case trip::Pull::Strong:
      turn_about_z(_reel_dot, 5 * p * dt);
      break;
    case trip::Pull::Medium:
      turn_about_z(_reel_dot, p);
      break;
    default:
      break;
  }
  if (camera_main)
    camera_main->transform().set_local_euler_angles({(90 - rod_angle) / 45 + kCameraPitch, 0, 0});
  if (_2d_map) {
    glm::vec3 at = _2d_map->transform().local_position();
    at.y = map_y_default.y + (90 - rod_angle) * kMapRisePerDegree;
    _2d_map->transform().set_local_position(at);
  }
  scenekit::show(_SoundManager_hit);
}

void print_buoy_pos::show_idle(float dt) {
  if (camera_main && pitch_of(*camera_main) > kCameraPitch) camera_main->transform().rotate({-dt, 0, 0});
  update_hud();
  step_boat(dt);
}

void print_buoy_pos::step_boat(float dt) {
  if (variables.selected_map != rules::kBoatGround) return;
  if (boat_max > 0) {
    boat_max -= 10 * dt;
    if (_land) _land->transform().translate({0, boat_vector * 0.2f * kBoatSwayShown * dt, 0});
  } else {
    boat_max = 30;
    boat_vector = -boat_vector;
  }
}

void print_buoy_pos::show_fish_pull() {
  if (variables.is_vibration == 1) engine().device().vibrate();
  play(_SoundManager_drag);
}

}  // namespace game::fishing
