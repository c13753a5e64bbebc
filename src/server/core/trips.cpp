// Opening trips and drawing their seeds.
#include "server/core/trips.h"

#include "server/core/rules.h"
#include "server/core/tokens.h"

namespace server::core {

void open_trip(Account& a, std::int64_t map, const std::string& comp, std::int64_t now_ms) {
  a.trip_seq += 1;
  a.trip_map = map;
  a.trip_comp = comp;
  a.trip_baits_used = 0;
  a.trip_notices = 0;
  a.trip_started_ms = now_ms;
  a.trip_seed = new_trip_seed();
}

std::int64_t new_trip_seed() {
  const auto seed = static_cast<std::int64_t>(secure_random() >> 1);
  return seed == 0 ? 1 : seed;
}

bool ensure_trip(Account& a, std::int64_t now_ms) {
  const bool expired = a.trip_seq == 0 || now_ms - a.trip_started_ms > kTripMaxMs;
  const bool used_up = a.trip_baits_used >= kBaitsPerTrip;
  if (!expired && !used_up) return true;
  if (!expired && now_ms - a.trip_started_ms < kMinTripMs) return false;
  open_trip(a, 0, "", now_ms);
  return true;
}

}  // namespace server::core
