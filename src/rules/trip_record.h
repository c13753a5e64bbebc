// The record of a trip's inputs that travels with each catch: the seed the server gave the
// trip, and every input the player made, stamped with the number of the fixed step (0.02 s)
// that first sees it, counted from the fishing scene's start. The text form is what the
// extra field "trip_record" of update_catched_fish carries.
#pragma once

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

struct TripInput {
  std::int64_t step = 0;
  TripInputKind kind = TripInputKind::Strike;
  CastGear gear;  // Cast only
  bool operator==(const TripInput&) const = default;
};

struct TripRecord {
  std::uint64_t seed = 0;
  std::vector<TripInput> inputs;  // in step order
  bool operator==(const TripRecord&) const = default;

  // The step of the last input, 0 for none: the simulated time the record covers.
  std::int64_t last_step() const { return inputs.empty() ? 0 : inputs.back().step; }
  double simulated_s() const { return static_cast<double>(last_step()) * kFixedStepS; }
};

// "SEED;STEP KIND[ARGS];..." with the cast's gear as "c" + "DEPTH.ROD.FLOAT.SINKER.HOOK":
// "9001;0c3.0.3.2.0;250s;251p;700u;900l".
std::string encode_trip_record(const TripRecord& record);

// The record of `text`, or nullopt with `error` saying what is wrong: pieces that are not
// numbers, an unknown kind, steps out of order or negative, gear rows negative, more than
// kTripRecordMaxInputs inputs.
std::optional<TripRecord> decode_trip_record(std::string_view text, std::string* error = nullptr);

// Adds inputs as the fishing scene sees them; a press or release that does not change the
// reel's state is not recorded.
class TripRecorder {
 public:
  void start(std::uint64_t seed);
  std::uint64_t seed() const { return record_.seed; }
  void add(std::int64_t step, TripInputKind kind, const CastGear& gear = {});
  const TripRecord& record() const { return record_; }

 private:
  TripRecord record_;
  bool reeling_ = false;
};

}  // namespace rules
