// The conditions check and the replay of a catch's trip record.
#include "server/core/catch_replay.h"

#include "data/fish_candidates.h"
#include "server/core/inventory.h"
#include "server/core/rules.h"
#include "trip/trip_replay.h"

namespace server::core {

namespace {
constexpr int kTimeSlots = 12;
constexpr int kMaxMissedBites = 8;  // the bait is stolen by the eighth at the latest

bool in_range(float v, float lo, float hi) { return v >= lo && v <= hi; }
}  // namespace

std::string conditions_refusal(const rules::TripRecord& record, const Account& trip, const GameTables& tables,
                               float rank_bonus, std::int64_t now_ms) {
  const rules::TripConditions& c = record.conditions;
  if (c.ground != trip.trip_map) return "a trip record from another ground";
  // The rig is the one equipped when the visit's seed was drawn (a lost part falls back on the
  // account since, and the scene fishes on with what it started with); the hook may be changed
  // to one the player has.
  const Gear owned = Gear::of(trip, tables);
  for (const rules::TripInput& in : record.inputs) {
    if (in.kind != rules::TripInputKind::Cast) continue;
    const rules::CastGear& g = in.gear;
    const std::string rig = std::to_string(g.depth_m) + "." + std::to_string(g.rod) + "." +
                            std::to_string(g.float_row) + "." + std::to_string(g.sinker) + ".";
    if (!trip.trip_seed_rig.starts_with(rig)) return "a trip record with other gear than the equipped";
    const bool hook_owned = g.hook >= 0 && static_cast<std::size_t>(g.hook) < owned.hooks.size() &&
                            owned.hooks[static_cast<std::size_t>(g.hook)] >= 1;
    if (g.hook != kFallbackHook && !hook_owned && trip.trip_seed_rig != rig + std::to_string(g.hook))
      return "a trip record with other gear than the equipped";
  }
  if (!in_range(c.tide_power, data::kTripTideMinKnots, data::kTripTideMaxKnots) ||
      !in_range(c.wind_speed, data::kTripWindMinMs, c.tide_power))
    return "a trip record with weather no trip has";
  if (c.now_time < 0 || c.now_time >= kTimeSlots) return "a trip record with weather no trip has";
  const std::int64_t rod_lv = static_cast<std::size_t>(trip.rod_index) < owned.rod_levels.size()
                                  ? owned.rod_levels[static_cast<std::size_t>(trip.rod_index)]
                                  : 1;
  const bool perk1 = trip.perk1_until_ms > now_ms, perk2 = trip.perk2_until_ms > now_ms;
  const bool announcer = trip.announcer_until_ms > now_ms;
  if ((c.big_fish_perk && !perk1) || (c.big_fish_charm && !perk2) || (c.target_perk && !announcer))
    return "a trip record with perks the player does not have";
  if (c.rod_lv < 1 || c.rod_lv > rod_lv) return "a trip record with a rod level the player does not have";
  // The nets the record used were spent since (use_item): the player had those too.
  std::int64_t nets_used = 0;
  for (const rules::TripInput& in : record.inputs) nets_used += in.kind == rules::TripInputKind::Net ? 1 : 0;
  if (c.nets < 0 || c.nets > trip.nets + nets_used) return "a trip record with more nets than the player has";
  // The baits at the visit's start: the trip's, less those used when its seed was drawn.
  if (c.base_bait < 0 || c.base_bait > kBaitsPerTrip - trip.trip_seed_baits)
    return "a trip record with more baits than the trip has";
  if (c.prehit_count < 0 || c.prehit_count > kMaxMissedBites || c.target_fish_count < 0 ||
      c.target_fish_count > kBaitsPerTrip)
    return "a trip record with more missed bites or target fish than a trip has";
  if (c.target_fish_index < -1 || c.target_fish_index >= static_cast<int>(tables.fish.size()) ||
      c.competition_group < 0 || c.competition_group > 4 || !in_range(c.competition_time_ratio, 0, 1) ||
      c.rank_bonus != rank_bonus)
    return "a trip record with conditions no trip has";
  for (float r : c.fish12_catch_rate)
    if (!in_range(r, 0, 1)) return "a trip record with conditions no trip has";
  return "";
}

std::variant<ProvenLanding, std::string> replay_catch(const rules::TripRecord& record,
                                                      const GameTables& tables, std::int64_t credited,
                                                      int fish_no, int size_cm) {
  const trip::ReplayResult r = trip::replay_trip(trip::trip_tables_of(tables), record);
  if (r.refusal) return *r.refusal;
  if (r.landings.empty()) return std::string("a landing the replay does not reach");
  if (static_cast<std::int64_t>(r.landings.size()) <= credited)
    return std::string("a trip record sent again");
  const trip::Landing& last = r.landings.back();
  if (last.fish_no != fish_no) return std::string("a fish the replay did not land");
  if (last.size != size_cm) return std::string("a size other than the replay landed");
  return ProvenLanding{last, static_cast<std::int64_t>(r.landings.size())};
}

}  // namespace server::core
