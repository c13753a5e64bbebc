// Opening trips and drawing their seeds.
#include "server/core/trips.h"

#include <atomic>

#include "server/core/rules.h"
#include "server/core/tokens.h"

namespace server::core {

// Starts trips by resetting the account's trip fields, and ties each trip to a seed. ensure_trip
// goes through open_trip, which ends in draw_trip_seed. The bait count must be cleared before that
// draw, which copies it: 0 here, but 3 if a seed is drawn again after three baits.
void open_trip(Account& a, std::int64_t map, const std::string& comp, std::int64_t now_ms) {
  a.trip_seq += 1;
  a.trip_map = map;
  a.trip_comp = comp;
  a.trip_baits_used = 0;
  a.trip_notices = 0;
  a.trip_started_ms = now_ms;
  draw_trip_seed(a, now_ms);
}

void draw_trip_seed(Account& a, std::int64_t now_ms) {
  a.trip_seed = new_trip_seed();
  a.trip_seed_ms = now_ms;
  a.trip_landings = 0;
  a.trip_seed_baits = a.trip_baits_used;
  a.trip_seed_rig = seed_rig(a);
}

namespace {
std::atomic<bool> g_seed_sequence_on{false};
std::atomic<std::uint64_t> g_seed_sequence{0};

std::uint64_t splitmix64(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}
}  // namespace

std::string seed_rig(const Account& a) {
  return std::to_string(a.waterlevel) + "." + std::to_string(a.rod_index) + "." +
         std::to_string(a.float_index) + "." + std::to_string(a.weight_index) + "." +
         std::to_string(a.hook_index);
}

void use_trip_seed_sequence(std::uint64_t start) {
  // The start is stored before the flag, so a thread that sees the flag on also sees this start.
  g_seed_sequence = start;
  g_seed_sequence_on = true;
}

std::int64_t new_trip_seed() {
  const std::uint64_t drawn = g_seed_sequence_on ? splitmix64(g_seed_sequence++) : secure_random();
  // Dropping one bit keeps the signed value from being negative; a draw of 0 or 1 shifts to 0 and
  // becomes 1.
  const auto seed = static_cast<std::int64_t>(drawn >> 1);
  return seed == 0 ? 1 : seed;
}

bool ensure_trip(Account& a, std::int64_t now_ms) {
  const bool expired = a.trip_seq == 0 || now_ms - a.trip_started_ms > kTripMaxMs;
  const bool used_up = a.trip_baits_used >= kBaitsPerTrip;
  if (!expired && !used_up) return true;
  // Only a used-up trip gets here unexpired.
  if (!expired && now_ms - a.trip_started_ms < kMinTripMs) return false;
  open_trip(a, 0, "", now_ms);
  return true;
}

}  // namespace server::core
