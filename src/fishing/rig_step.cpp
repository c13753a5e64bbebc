// The fixed step of the fishing controller: reeling, rod jerks, the bite window, the fight,
// then either the result sequence or the idle simulation of slack, depth and buoyancy load;
// and fish_random_calc, the hooked fish's pull redrawn every 0.2 s.
#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "fishing/fight_rules.h"
#include "fishing/float_body.h"
#include "fishing/print_buoy_pos.h"
#include "fishing/record_text.h"
#include "fishing/scene_bits.h"
#include "fishing/trip_commands.h"
#include "rules/competition_rules.h"
#include "scenekit/objects.h"
#include "state/variables.h"

namespace game::fishing {

namespace {
constexpr float kCameraPitch = 30;  // degrees, resting pitch of the camera
constexpr float kMapRisePerDegree = 0.00351f;
constexpr float kNetReachZ = 36;  // the net shows from this float z in
constexpr float kNearBoatM = 12;  // distance of the near-boat threshold drop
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

float print_buoy_pos::float_y() const { return object().transform().position().y; }
float print_buoy_pos::float_z() const { return object().transform().position().z; }
float print_buoy_pos::distance() const { return float_z() / 3; }
float print_buoy_pos::bottom_depth() const { return distance() * water_level_angle; }
float print_buoy_pos::rod_lift() const { return road_height / 100; }

void print_buoy_pos::face_origin() { object().transform().look_at(glm::vec3(0)); }

void print_buoy_pos::move_float(glm::vec3 local_delta) { object().transform().translate(local_delta); }

void print_buoy_pos::set_buoyancy_weight(float factor) {
  buoyancy_weight = factor;
  set_float_weight_factor(object(), factor);
}

void print_buoy_pos::lose_tackle(float power) {
  if (is_dbreq) return;
  is_dbreq = true;
  trip_commands().lose_item(*this, power);
}

void print_buoy_pos::fixed_update() {
  // Behind the exit popup the trip waits: no reeling, sinking, bite window or fight runs.
  if (exit_popup_open()) {
    is_rod_btn = false;
    return;
  }
  const float dt = static_cast<float>(engine().clock().fixed_delta_time());
  step_reel(dt);
  if (auto_reel) step_auto_reel(dt);
  if (is_rod_btn) step_rod_jerk();
  if (pre_hit) step_bite_window(dt);
  if (is_hit) step_fight(dt);
  if (variables.is_result)
    step_result(dt);
  else
    step_idle(dt);
  update_lesson();
  if (engine().input().back_pressed() && !variables.is_popup) try_exit();
  is_rod_btn = false;
  ++step_no;
}

void print_buoy_pos::step_reel(float dt) {
  if (!is_reel_btn) {
    scenekit::hide(_SoundManager_reel);
    return;
  }
  turn_about_z(_reel_dot, -1.5f * rill_power * dt);
  face_origin();
  remain += -(rill_power / 100) * dt;
  if (remain < 0) {
    remain = 0;
    move_float({0, 0, (rill_power / 100) * dt});
  }
  rod_angle -= 90 * dt;
  if (rod_angle <= 0) rod_angle = 0;
  scenekit::show(_SoundManager_reel);
}

void print_buoy_pos::step_auto_reel(float dt) {
  turn_about_z(_reel_dot, -0.1f * rill_power * dt);
  face_origin();
  remain += -0.1f * rill_power / 100 * dt;
  move_float({0, 0, 0.05f * rill_power / 100 * dt});
}

void print_buoy_pos::step_rod_jerk() {
  face_origin();
  remain_temp = remain - rod_lift();
  if (remain_temp < 0) {
    if (float_y() <= 2) move_float({0, remain_temp, 0});
    if (!pre_hit) remain -= remain_temp;
    water_level += remain_temp / (distance() / 5);
  }
  rod_angle = 60;
  play(_SoundManager_draw_rod);
  if (engine::Log::enabled())
    engine::Log::debug(std::string(pre_hit ? "True" : "False") + "," + log_number(hit_count) + "," +
                       log_number(float_y()));
  // A jerk with no bite window open misses; one in the window's first step strikes.
  if (!pre_hit && hit_count == hit_count_default) play(_effect_miss);
}

void print_buoy_pos::step_fight(float dt) {
  if (!is_bait_minus) {
    variables.base_bait = std::max(variables.base_bait - 1, 0);
    is_bait_minus = true;
  }
  scenekit::show(_disable_layer);
  scenekit::hide(_rod_btn);
  is_rod_btn = false;
  scenekit::show(_reel_btn);
  engine().scheduler().cancel(*this, "is_hit_calc");

  if (remain > 0) remain -= fish_power * dt;
  if (remain < 0) remain = 0;

  face_origin();
  scenekit::set_shown(_net_button, float_z() <= kNetReachZ && element_int(variables.owned_etc, 0) >= 1);

  if (float_z() <= 20) {
    variables.is_result = true;
    result_type = 1;
    is_hit = false;
  }
  if (line_gage <= 0 || line_gage >= line_gage_max) {
    line_went_slack = line_gage <= 0;
    variables.is_result = true;
    result_type = 2;
    is_hit = false;
    lose_tackle(fish_power);
    engine::Log::debug("게이지로 인한 채비손실 (rig lost: the line tension gauge ran out)");
  }

  if (is_reel_btn && !is_groggy && remain <= 0) line_gage += 3 * fish_power_random * dt;

  const float p = fish_power_random;
  const float bottom = bottom_depth();
  switch (const Pull row = classify_pull(p, fish_power, fish_maxpower_rate)) {
    case Pull::Strong:
      if (water_level < bottom) water_level += 2 * p * dt;
      turn_about_z(_reel_dot, 5 * p * dt);
      break;
    case Pull::Medium:
      if (water_level < bottom) water_level += p * dt;
      turn_about_z(_reel_dot, p);
      break;
    default:
      move_float({0, -pull_sink_rate(row, p) * dt, 0});
      break;
  }
  for (int i = 0; i < fish_active_line; ++i) move_float({fish_active_random * dt, 0, 0});

  if (camera_main)
    camera_main->transform().set_local_euler_angles({(90 - rod_angle) / 45 + kCameraPitch, 0, 0});
  if (_2d_map) {
    glm::vec3 at = _2d_map->transform().local_position();
    at.y = map_y_default.y + (90 - rod_angle) * kMapRisePerDegree;
    _2d_map->transform().set_local_position(at);
  }
  scenekit::show(_SoundManager_hit);
}

void print_buoy_pos::step_idle(float dt) {
  const float lift = rod_lift();
  if (camera_main && pitch_of(*camera_main) > kCameraPitch) camera_main->transform().rotate({-dt, 0, 0});

  if (is_hit && !is_reel_btn) {
    rod_angle += 180 * dt;
    if (remain < lift) remain += 2 * lift * dt;
  }
  if (is_groggy) {
    groggy_resettime += dt;
    if (groggy_resettime > groggy_resettime_max) {
      is_groggy = false;
      groggy_time = 0;
    }
  }
  if (rod_angle >= 90) {
    rod_angle = 90;
    if (!is_groggy) {
      groggy_time += dt;
      if (groggy_time > groggy_time_max) {
        is_groggy = true;
        groggy_resettime = 0;
      }
    }
  }
  if (!is_hit && !is_rod_btn) rod_angle -= 90 * dt;
  if (rod_angle < 0) rod_angle = 0;

  if (water_level > 0) {
    power_balance = 3 * wind_speed - tide_power - bouy2_weight;
    remain += engine().random().U(0, power_balance * 0.01f * dt);
  }
  if (is_reel_btn && water_level > 1) water_level += (-(rill_power / 100) / (float_z() / 10)) * dt;

  if (float_y() < buoy_max_y) {
    move_float({0, 5 * dt, 0});
    if (is_reel_btn) move_float({0, 5 * dt, 0});
  }

  weight_balance = tide_power * bouy2_tide_value - wind_speed + 2 * bouy2_weight;
  const float bottom = bottom_depth();
  if (water_level < set_water_level && float_y() <= 2 && water_level < bottom) {
    const float f = water_level >= set_water_level - 1 ? 0.005f : 0.01f;
    water_level += dt * weight_balance * f;
    remain += -0.1f * weight_balance * dt;
  }

  if (water_level > set_water_level) {
    set_buoyancy_weight(2 + (bouy_power - bouy2_weight) * 0.2f);
    if (buoyancy_weight < 2 && water_level < bottom) water_level += weight_balance * 0.01f * dt;
  } else {
    set_buoyancy_weight(2 + bouy_power * 0.2f);
  }

  if (water_level >= set_water_level && remain > 0.7f * lift) auto_reel = true;
  if (remain < 0.5f * lift) auto_reel = false;
  if (remain < 0) remain = 0;
  if (water_level < 0) water_level = 0;

  if (is_hit && !is_groggy) line_gage -= tension_relief_per_s(is_reel_btn, rod_angle, road_power) * dt;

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

void print_buoy_pos::fish_random_calc() {
  if (exit_popup_open()) return;  // the fish waits behind the exit popup too
  auto& random = engine().random();
  fish_power_random = random.U(0, fish_power);
  fish_active_random = random.U(-fish_active_power, fish_active_power);

  if (distance() < kNearBoatM && !is_finish_power) {
    is_finish_power = true;
    fish_maxpower_rate = std::max(fish_maxpower_rate - fish_finish_power_rate, 0.7f);
  }
  if (distance() > kNearBoatM && is_finish_power) {
    is_finish_power = false;
    fish_maxpower_rate += fish_finish_power_rate;
  }

  if (fish_power_random >= fish_power * fish_maxpower_rate && !is_groggy) {
    if (variables.is_vibration == 1) engine().device().vibrate();
    move_float({0, -0.5f * fish_power_random, 0});
    line_gage += 15 * fish_power_random;
    if (distance() < kNearBoatM) move_float({0, 0, -0.5f * fish_power_random});
    play(_SoundManager_drag);
  } else if (fish_power_random >= 0.6f * fish_power && !is_groggy) {
    if (distance() < 20) move_float({0, 0, -0.1f * fish_power_random});
    move_float({0, -0.1f * fish_power_random, 0});
    line_gage += 5 * fish_power_random;
  }
}

}  // namespace game::fishing
