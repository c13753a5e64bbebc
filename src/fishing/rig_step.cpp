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
  // The angle is wrapped so that a slight upward tilt stored as 350 reads as -10 and doesn't pass
  // for a pitch above the resting one.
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
float print_buoy_pos::rod_lift() const { return trip_state().rig.road_height / 100; }

void print_buoy_pos::face_origin() { object().transform().look_at(glm::vec3(0)); }

void print_buoy_pos::place_float() {
  const trip::Vec3 p = core->state().line.position;
  glm::vec3 at{p.x, p.y, p.z};
  // The core's height is over the calm sea; the float is drawn riding the waves.
  if (auto* sea = view.ocean ? view.ocean->get_component<sea::FluidVolume>() : nullptr)
    at.y += sea->GetHeightAt(at);
  object().transform().set_position(at);
  face_origin();
}

void print_buoy_pos::set_float_position_for_test(glm::vec3 p) {
  if (!core) return;
  core->state_for_test().line.position = {p.x, p.y, p.z};
  core->state_for_test().line.velocity_y = 0;
  place_float();
}

void print_buoy_pos::lose_tackle(float power) { trip_commands().lose_item(*this, power); }

void print_buoy_pos::fixed_update() {
  // Behind the exit popup the trip waits: the core does not step.
  if (exit_popup_open()) return;
  if (!core && !start_core()) return;
  const float dt = static_cast<float>(engine().clock().fixed_delta_time());
  core->step();
  sync_game_state();
  show_core_events(dt);
  show_reel(dt);
  if (core->happened(trip::TripEvent::RodJerk)) show_rod_jerk();
  if (trip_state().fight.is_hit) show_fight();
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
        play(view._effect_miss);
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
        lose_tackle(core->state().result.lost_power);
        engine::Log::debug(core->state().result.lost_power < 0
                               ? "밑걸림으로 인한 채비손실 (rig lost: snagged on the bottom)"
                               : "게이지로 인한 채비손실 (rig lost: the line tension gauge ran out)");
        break;
      default:
        break;
    }
  }
}

void print_buoy_pos::show_reel(float dt) {
  const trip::TripState& s = trip_state();
  if (s.line.auto_reel) turn_about_z(view._reel_dot, -0.1f * s.rig.rill_power * dt);
  if (!s.controls.is_reel_btn) {
    scenekit::hide(view._SoundManager_reel);
    return;
  }
  turn_about_z(view._reel_dot, -1.5f * s.rig.rill_power * dt);
  scenekit::show(view._SoundManager_reel);
}

void print_buoy_pos::show_rod_jerk() {
  const trip::TripState& s = trip_state();
  play(view._SoundManager_draw_rod);
  if (engine::Log::enabled())
    engine::Log::debug(std::string(s.bite.pre_hit ? "True" : "False") + "," + log_number(s.bite.hit_count) +
                       "," + log_number(core->state().line.position.y));
}

void print_buoy_pos::show_fight() {
  const trip::TripState& s = trip_state();
  scenekit::show(view._disable_layer);
  scenekit::hide(view._rod_btn);
  scenekit::show(view._reel_btn);
  scenekit::set_shown(view._net_button, s.controls.net_shown);
  const float p = s.fight.fish_power_random;
  const float dt = static_cast<float>(engine().clock().fixed_delta_time());
  switch (s.fight.last_pull) {
    case trip::Pull::Strong:
      turn_about_z(view._reel_dot, 5 * p * dt);
      break;
    case trip::Pull::Medium:
      turn_about_z(view._reel_dot, p);
      break;
    default:
      break;
  }
  if (view.camera_main)
    view.camera_main->transform().set_local_euler_angles({(90 - s.line.rod_angle) / 45 + kCameraPitch, 0, 0});
  if (view._2d_map) {
    glm::vec3 at = view._2d_map->transform().local_position();
    at.y = backdrop.map_y_default.y + (90 - s.line.rod_angle) * kMapRisePerDegree;
    view._2d_map->transform().set_local_position(at);
  }
  scenekit::show(view._SoundManager_hit);
}

void print_buoy_pos::show_idle(float dt) {
  if (view.camera_main && pitch_of(*view.camera_main) > kCameraPitch)
    view.camera_main->transform().rotate({-dt, 0, 0});
  update_hud();
  step_boat(dt);
}

void print_buoy_pos::step_boat(float dt) {
  if (variables.selected_map != rules::kBoatGround) return;
  if (backdrop.boat_max > 0) {
    backdrop.boat_max -= 10 * dt;
    if (view._land)
      view._land->transform().translate({0, backdrop.boat_vector * 0.2f * kBoatSwayShown * dt, 0});
  } else {
    backdrop.boat_max = 30;
    backdrop.boat_vector = -backdrop.boat_vector;
  }
}

void print_buoy_pos::show_fish_pull() {
  if (variables.is_vibration == 1) engine().device().vibrate();
  play(view._SoundManager_drag);
}

}  // namespace game::fishing
