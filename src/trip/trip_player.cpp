// The angler's choices each step, and its record.
#include "trip/trip_player.h"

namespace trip {

namespace {
// The gap between the two limits keeps the button from flickering. At 0.6 of the line's limit a
// pressed reel stays pressed and a released one stays released.
constexpr float kReelBelow = 0.55f;  // of the line's limit: reel while the tension is below
constexpr float kLetGoAbove = 0.7f;  // and let go above
}  // namespace

PlayedTrip play_until_landing(const TripTables& tables, const rules::TripConditions& conditions,
                              std::uint64_t seed, const rules::CastGear& gear, int landings,
                              std::int64_t max_steps) {
  PlayedTrip out;
  out.record.seed = seed;
  out.record.conditions = conditions;
  TripCore core(tables, conditions, seed);
  // Only inputs the core took are recorded, because the replay refuses a record at the first one
  // it cannot take. Each bears the count of steps run before the step that takes it.
  auto input = [&](rules::TripInputKind kind, bool taken) {
    if (taken)
      out.record.inputs.push_back(
          {core.steps(), kind, kind == rules::TripInputKind::Cast ? gear : rules::CastGear{}});
  };
  input(rules::TripInputKind::Cast, core.cast(gear));
  out.casts = 1;
  while (core.steps() < max_steps) {
    const TripState& s = core.state();
    const float lift = core.rod_lift();
    if (s.result.is_result_open) {
      if (s.counts.base_bait <= 0) break;
      input(rules::TripInputKind::Cast, core.cast(gear));
      ++out.casts;
    } else if (s.bite.pre_hit && s.line.remain <= 0.7f * lift) {
      input(rules::TripInputKind::Strike, core.strike());
    } else if (s.fight.is_hit) {
      if (s.controls.net_shown) input(rules::TripInputKind::Net, core.net());
      // With no line limit the ratio is 0, which counts as low tension, so the reel is pressed and
      // not let go.
      const float k = s.rig.line_gage_max > 0 ? s.line.line_gage / s.rig.line_gage_max : 0;
      if (!s.controls.is_reel_btn && k < kReelBelow) input(rules::TripInputKind::ReelPress, core.reel(true));
      if (s.controls.is_reel_btn && k > kLetGoAbove)
        input(rules::TripInputKind::ReelRelease, core.reel(false));
    }
    core.step();
    if (core.happened(TripEvent::ResultShown) && core.state().result.result_type == kLanded) {
      // The step has already run, so the count is one past it: a fish landed in step 500 is seen
      // at count 501 and recorded at 500.
      out.record.inputs.push_back({core.steps() - 1, rules::TripInputKind::Landed, {}});
      out.landing = core.landings().back();
      // Taken after the landing is added, so the prefix includes it.
      out.carried.push_back(out.record.inputs.size());
      if (static_cast<int>(out.carried.size()) >= landings) break;
    }
  }
  return out;
}

}  // namespace trip
