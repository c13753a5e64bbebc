// Replaying a trip record with the trip core: the record's inputs are fed at their steps,
// and every landing the record claims must be one the core lands at that very step. The
// server credits what the replay lands; the fishing scene's record replays to what it showed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/trip_record.h"
#include "trip/trip_core.h"

namespace trip {

struct ReplayResult {
  // The fish the core landed, in order, up to the record's last input.
  std::vector<Landing> landings;
  // Why the record cannot be what a player did, or nullopt: an input the trip could not take
  // at its step (a strike with no rod button, a net out of reach, a cast during a fight), a
  // claimed landing the core does not reach there, inputs out of step order.
  std::optional<std::string> refusal;
  std::int64_t steps = 0;  // fixed steps run
};

ReplayResult replay_trip(const TripTables& tables, const rules::TripRecord& record);

}  // namespace trip
