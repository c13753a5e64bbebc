// A skilled angler for the trip core alone, with no scene: it strikes as soon as a bite comes
// on a taut line, reels while the tension is
// low and lets go while it is high, nets the fish when it can, and casts again after a miss.
// It writes the trip record a catch would carry; the server's tests, the replay benchmark and
// the attack measurement use it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rules/trip_record.h"
#include "trip/trip_core.h"

namespace trip {

struct PlayedTrip {
  rules::TripRecord record;        // every input, ending in the last landing when there is one
  std::optional<Landing> landing;  // the last fish landed
  // The input count of the record each catch carried (its prefix up to that landing).
  std::vector<std::size_t> carried;
  int casts = 0;
};

// Plays from the record's start until `landings` fish have landed, the baits run out or
// `max_steps` pass. `gear` is the rig of every cast.
PlayedTrip play_until_landing(const TripTables& tables, const rules::TripConditions& conditions,
                              std::uint64_t seed, const rules::CastGear& gear, int landings = 1,
                              std::int64_t max_steps = 60000);

}  // namespace trip
