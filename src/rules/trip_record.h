// The record of a trip's inputs that travels with each catch: the seed the server gave the
// trip, the conditions the trip core started from, and every input the player made, stamped
// with the number of the core's fixed step (0.02 s) that first sees it, counted from the
// core's start. The text form is what the extra field "trip_record" of update_catched_fish
// carries.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rules {

inline constexpr double kFixedStepS = 0.02;
// A record holds at most this many inputs (a ten-minute scene of busy reeling has a few hundred).
inline constexpr std::size_t kTripRecordMaxInputs = 4000;

enum class TripInputKind : char {
  Cast = 'c',         // a cast, with the depth and gear it was made with
  Strike = 's',       // the rod button
  ReelPress = 'p',    // the reel button pressed
  ReelRelease = 'u',  // the reel button let go
  Net = 'n',          // the landing net
  Landed = 'l',       // the fish landed (the last input of the record a catch sends)
};

// Depth and gear at a cast: set depth (m) and the rod, float, sinker and hook rows.
struct CastGear {
  int depth_m = 0, rod = 0, float_row = 0, sinker = 0, hook = 0;
  bool operator==(const CastGear&) const = default;
};

// What the trip core reads besides the seed and the inputs: the ground, the weather, the time
// slot, the rod's level, the player's rank bonus, target fish, VIP perks, the competition's size
// group and elapsed share, and the baits, missed bites and nets at the core's start.
struct TripConditions {
  int ground = 0;
  float wind_speed = 0, tide_power = 0;
  int now_time = 0;  // 0..11
  int rod_lv = 1;
  float rank_bonus = 0;
  int target_fish_index = -1;  // row of the target fish, -1 none
  int target_fish_count = 0;
  bool big_fish_perk = false;   // VIP element 1
  bool big_fish_charm = false;  // VIP element 2
  bool target_perk = false;     // VIP element 6: larger target bonus and quicker bites
  int competition_group = 0;    // size group 1..4, 0 none
  float competition_time_ratio = 1;
  int base_bait = 0, prehit_count = 0, nets = 0;
  std::array<float, 12> fish12_catch_rate{};
  bool operator==(const TripConditions&) const = default;
};

struct TripInput {
  std::int64_t step = 0;
  TripInputKind kind = TripInputKind::Strike;
  CastGear gear;  // Cast only
  bool operator==(const TripInput&) const = default;
};

struct TripRecord {
  std::uint64_t seed = 0;
  TripConditions conditions;
  std::vector<TripInput> inputs;  // in step order
  bool operator==(const TripRecord&) const = default;

  // The step of the last input, 0 for none: the simulated time the record covers.
  std::int64_t last_step() const { return inputs.empty() ? 0 : inputs.back().step; }
  double simulated_s() const { return static_cast<double>(last_step()) * kFixedStepS; }
};

// "SEED;@CONDITIONS;STEP KIND[ARGS];..." with the conditions as "@" and their numbers in
// declaration order joined by ",", the VIP flags as one number (1 big fish, 2 charm, 4 target),
// floats written so they read back the same; the cast's gear as "c" +
// "DEPTH.ROD.FLOAT.SINKER.HOOK": "9001;@1,4.5,6,3,1,0,-1,0,0,0,1,5,0,3,0,...;0c3.0.3.2.0;250s;900l".
std::string encode_trip_record(const TripRecord& record);

// The record of `text`, or nullopt with `error` saying what is wrong: no conditions, pieces
// that are not numbers, an unknown kind, steps out of order or negative, gear rows negative, more than
// kTripRecordMaxInputs inputs.
std::optional<TripRecord> decode_trip_record(std::string_view text, std::string* error = nullptr);

// Adds the inputs the trip core took, in order (the core decides which it takes: a press or
// release that does not change the reel's state is not one of them).
class TripRecorder {
 public:
  void start(std::uint64_t seed, const TripConditions& conditions = {});
  std::uint64_t seed() const { return record_.seed; }
  void add(std::int64_t step, TripInputKind kind, const CastGear& gear = {});
  const TripRecord& record() const { return record_; }

 private:
  TripRecord record_;
};

}  // namespace rules
