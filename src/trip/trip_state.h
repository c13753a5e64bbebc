// The trip core's state in its parts: the rig and the sea it was cast into, the float and line
// as they move, the controls the player holds, the bite, the biting fish, the fight, the result
// and the trip's counts. Fields keep the names the fishing scene shows them by.
#pragma once

#include <cstdint>

#include "trip/fight_rules.h"

namespace trip {

struct Vec3 {
  float x = 0, y = 0, z = 0;
};

// How a cast ended: 1 landed, 2 line lost, 3 snagged, 4 bait stolen (0 none yet; a cast with
// no bait left ends at once with 0).
enum ResultType { kNoResult = 0, kLanded = 1, kLineLost = 2, kSnagged = 3, kBaitStolen = 4 };

// The rod, float, sinker and hook, the depth set, and the ground and weather: read when the
// trip starts and at the first cast, fixed for the trip.
struct Rig {
  float rill_power = 0, road_power = 0, road_sensitive = 0, road_height = 0, line_gage_max = 0;
  float groggy_time_max = 0, groggy_resettime_max = 0;
  int rod_lv = 0;
  float bouy_power = 0, bouy_weight = 0, bouy_sensitive = 0, bouy2_weight = 0, bouy2_tide_value = 0;
  int hook_index = 0;
  float set_water_level = 0, water_level_angle = 0;
  float wind_speed = 0, tide_power = 0;
  float hit_time_max = 10;
  Vec3 buoy_default{0, 5, 0};  // where a cast puts the float
  Vec3 buoy_catch{20, 0, 25};  // where it is parked while a result shows
  float buoy_max_y = -4.5f;    // lowest float height before it is pushed back up
};

// The float, the line and the rod as they move.
struct Line {
  Vec3 position{0, 5, 0};
  float velocity_y = 0;
  float buoyancy_weight = 2;
  float remain = 0, remain_temp = 0, rod_angle = 90, line_gage = 0;
  float water_level = 0, power_balance = 0, weight_balance = 0;
  bool auto_reel = false;
};

// What the player holds and what the screen offers.
struct Controls {
  bool is_rod_btn = false, is_reel_btn = false;
  bool reel_shown = false, net_shown = false;
};

// Bite checks, the draw of the biting fish and the bite window.
struct Bite {
  bool pre_hit = false;
  float hit_count = 0.8f, hit_count_default = 0.8f;
  int water_level_type = 0;
  float same_rate = 0, fish_buff = 0;
  int fish_index = 0, prev_fish_index = 0, fish_random_value = 0;
  // The step at which the next check is due (-1: not scheduled), and their period.
  std::int64_t bite_check_due = -1, bite_check_every = 0;
};

// The fish on the line: which, how big, how it fights.
struct Fish {
  int catched_fish_index = 0;  // its fish number
  int fish_row = -1;           // its row of the fish table
  float fish_size = 0, fish_rank = 0, fish_power = 1, fish_maxpower_rate = 0;
  float fish_active_power = 0, fish_active_rate = 0, fish_finish_power_rate = 0;
  int fish_active_line = 0;
  int hook_count = 0;
};

// A hooked fish: its stun, its current pull and run, and when it pulls next.
struct Fight {
  bool is_hit = false, is_groggy = false, is_bait_minus = false, is_finish_power = false;
  float groggy_time = 0, groggy_resettime = 0;
  float fish_power_random = 0, fish_active_random = 0;
  Pull last_pull = Pull::Light;
  std::int64_t fish_pull_due = -1;  // the step of the next pull (-1: not scheduled)
};

// How the cast ended and the landing sequence.
struct Result {
  bool is_result = false, is_result_setting = false, is_result_open = false;
  int result_type = kNoResult;
  float is_catch_time = 0;
  bool is_dbreq = false;         // the tackle of this cast is lost
  float lost_power = 0;          // the fish's power when it was lost (-1 a snag)
  bool line_went_slack = false;  // the last line lost went slack rather than snapping
};

// The trip's counts, shared with the game state.
struct TripCounts {
  int base_bait = 0, prehit_count = 0, nets = 0, target_fish_count = 0;
};

struct TripState {
  Rig rig;
  Line line;
  Controls controls;
  Bite bite;
  Fish fish;
  Fight fight;
  Result result;
  TripCounts counts;
};

}  // namespace trip
