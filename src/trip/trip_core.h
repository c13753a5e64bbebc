// The deterministic fishing trip: from the trip's seed, its conditions and the player's inputs
// it decides everything that sets a catch (the bite checks, the fish, its size, the fight, the
// float and line, the landing) at a fixed step of 0.02 s. The fishing scene steps it and draws
// what it says; the server replays a trip record with it and credits what it lands.
#pragma once

#include <cstdint>
#include <vector>

#include "base/random.h"
#include "rules/trip_record.h"
#include "trip/fight_rules.h"
#include "trip/trip_state.h"
#include "trip/trip_tables.h"

namespace trip {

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

// The rig as the trip starts, before the first cast: the ground's slope, the weather, the bite
// checks' pause and the rod's level of the conditions (read_sea), and the cast gear (read_gear).
// The core starts from these; the fishing scene shows them while it waits for the trip's seed.
void read_sea(Rig& rig, const TripTables& tables, const rules::TripConditions& conditions);
void read_gear(Rig& rig, const TripTables& tables, const rules::TripConditions& conditions,
               const rules::CastGear& gear);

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
  float distance() const { return s_.line.position.z / 3; }
  float bottom_depth() const { return distance() * s_.rig.water_level_angle; }
  float rod_lift() const { return s_.rig.road_height / 100; }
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
