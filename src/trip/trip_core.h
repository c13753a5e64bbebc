// The deterministic fishing trip: from the trip's seed, its conditions and the player's inputs
// it decides everything that sets a catch (the bite checks, the fish, its size, the fight, the
// float and line, the landing) at a fixed step of 0.02 s. The fishing scene steps it and draws
// what it says; the server replays a trip record with it and credits what it lands.
#pragma once

#include <cstdint>
#include <vector>

#include "base/random.h"
#include "data/rows.h"
#include "rules/trip_record.h"
#include "trip/fight_rules.h"

namespace trip {

// The game's tables the trip reads (owned by the caller).
struct TripTables {
  const std::vector<game::FishItem>* fish = nullptr;
  const std::vector<game::MapItem>* maps = nullptr;
  const std::vector<game::RodItem>* rods = nullptr;
  const std::vector<game::FloatItem>* floats = nullptr;
  const std::vector<game::WeightItem>* weights = nullptr;
  const std::vector<game::HookItem>* hooks = nullptr;
  // The rod rows already carry the player's upgrade levels (the game's state does); otherwise
  // (the shipped tables) the core raises the cast rod to the conditions' rod level.
  bool rods_at_level = false;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
};

// How a cast ended: 1 landed, 2 line lost, 3 snagged, 4 bait stolen (0 none yet; a cast with
// no bait left ends at once with 0).
enum ResultType { kNoResult = 0, kLanded = 1, kLineLost = 2, kSnagged = 3, kBaitStolen = 4 };

// What happened in a step, for the scene's sounds, effects and commands.
enum class TripEvent {
  RodJerk,        // the rod was jerked
  Miss,           // a jerk with no bite
  BiteStarted,    // the float goes under: the bite window opens
  BiteEnded,      // the window closed (missed, struck or snagged)
  HookedStunned,  // struck in the window's first 0.4 s: the fish is stunned
  Hooked,         // struck later, or the fish hooked itself
  HardPull,       // the fish's strongest pull
  TackleLost,     // the line broke or snagged: lost_power says how hard
  ResultStarted,  // the cast ended: the two-second landing begins
  ResultShown,    // the result popup opens
};

// The trip's state, in the names the fishing scene shows it by.
struct TripState {
  // Rig read at the first cast.
  float rill_power = 0, road_power = 0, road_sensitive = 0, road_height = 0, line_gage_max = 0;
  float groggy_time_max = 0, groggy_resettime_max = 0;
  float bouy_power = 0, bouy_weight = 0, bouy_sensitive = 0, bouy2_weight = 0, bouy2_tide_value = 0;
  float set_water_level = 0, water_level_angle = 0;
  float wind_speed = 0, tide_power = 0;
  float hit_time_max = 10;
  int hook_index = 0;
  Vec3 buoy_default{0, 5, 0};
  // The float.
  Vec3 position{0, 5, 0};
  float velocity_y = 0;
  float buoyancy_weight = 2;
  // Line and rod.
  float remain = 0, remain_temp = 0, rod_angle = 90, line_gage = 0;
  float water_level = 0, power_balance = 0, weight_balance = 0;
  bool auto_reel = false, is_rod_btn = false, is_reel_btn = false;
  bool reel_shown = false, net_shown = false;
  // Bite and fight.
  bool pre_hit = false, is_hit = false, is_groggy = false, is_bait_minus = false, is_dbreq = false;
  bool is_finish_power = false, line_went_slack = false;
  float hit_count = 0.8f, hit_count_default = 0.8f;
  float groggy_time = 0, groggy_resettime = 0;
  int water_level_type = 0;
  float same_rate = 0, fish_buff = 0;
  int fish_index = 0, prev_fish_index = 0, fish_random_value = 0;
  int catched_fish_index = 0;  // the biting fish's number
  int fish_row = -1;           // its row of the fish table
  float fish_size = 0, fish_rank = 0, fish_power = 1, fish_power_random = 0, fish_maxpower_rate = 0;
  float fish_active_power = 0, fish_active_random = 0, fish_active_rate = 0, fish_finish_power_rate = 0;
  int fish_active_line = 0;
  int hook_count = 0;
  float lost_power = 0;  // the fish's power when the tackle was lost (-1 a snag)
  Pull last_pull = Pull::Light;
  // The trip's counts.
  int base_bait = 0, prehit_count = 0, nets = 0, target_fish_count = 0;
  // The result.
  bool is_result = false, is_result_setting = false, is_result_open = false;
  int result_type = kNoResult;
  float is_catch_time = 0;
  // Steps at which the repeating calls are next due (-1: not scheduled), and their period.
  std::int64_t bite_check_due = -1, bite_check_every = 0;
  std::int64_t fish_pull_due = -1;
};

// A fish landed by the core.
struct Landing {
  std::int64_t step = 0;
  int fish_no = 0;
  int fish_row = -1;
  int size = 0;
  int hook_count = 1;
  int points = 0;
};

class TripCore {
 public:
  static constexpr float kStepS = static_cast<float>(rules::kFixedStepS);

  TripCore(const TripTables& tables, const rules::TripConditions& conditions, std::uint64_t seed);

  // Inputs, taken by the next step. A cast is taken at the start and while a result shows;
  // a strike while the rod button shows, a reel press while the reel shows, a net while the
  // net button shows; other inputs do nothing.
  bool cast(const rules::CastGear& gear);
  bool strike();
  bool reel(bool pressed);
  bool net();

  void step();
  // The repeating calls run out of turn (tests and tools): a bite check, a fish's pull. Their
  // events replace the last step's.
  void bite_check_now();
  void fish_pull_now();

  const TripState& state() const { return s_; }
  TripState& state_for_test() { return s_; }
  std::int64_t steps() const { return steps_; }
  float distance() const { return s_.position.z / 3; }
  float bottom_depth() const { return distance() * s_.water_level_angle; }
  float rod_lift() const { return s_.road_height / 100; }
  // The events of the last step.
  const std::vector<TripEvent>& events() const { return events_; }
  bool happened(TripEvent e) const;
  // Every fish landed so far (each when its result popup opened).
  const std::vector<Landing>& landings() const { return landings_; }

 private:
  const game::FishItem* fish_at(int row) const;
  void read_rig(const rules::CastGear& gear);
  void reset_for_cast();
  void schedule_bite_checks(std::int64_t first_steps, float every_s);
  void run_due_calls();
  void bite_check();
  bool choose_fish();
  void size_the_fish();
  void start_bite();
  void fish_pull();
  void step_reel();
  void step_auto_reel();
  void step_rod_jerk();
  void step_bite_window();
  void step_fight();
  void step_idle();
  void step_result();
  void step_float();
  void move_local(float right, float up, float forward);
  void lose_tackle(float power);
  void emit(TripEvent e) { events_.push_back(e); }

  TripTables tables_;
  rules::TripConditions conditions_;
  base::Random random_;
  TripState s_;
  std::int64_t steps_ = 0;
  bool cast_once_ = false;
  std::vector<TripEvent> events_;
  std::vector<Landing> landings_;
};

}  // namespace trip
