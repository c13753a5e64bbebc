// The replay loop: inputs of a step, the step, then the landings claimed in it.
#include "trip/trip_replay.h"

namespace trip {

namespace {
bool apply(TripCore& core, const rules::TripInput& in) {
  using rules::TripInputKind;
  switch (in.kind) {
    case TripInputKind::Cast:
      return core.cast(in.gear);
    case TripInputKind::Strike:
      return core.strike();
    case TripInputKind::ReelPress:
      return core.reel(true);
    case TripInputKind::ReelRelease:
      return core.reel(false);
    case TripInputKind::Net:
      return core.net();
    // A landing is a claim to check against the core, not something to feed it. The replay loop
    // keeps these entries away from here.
    case TripInputKind::Landed:
      return false;
  }
  return false;
}

std::string at_step(std::int64_t step) { return " at step " + std::to_string(step); }
}  // namespace

ReplayResult replay_trip(const TripTables& tables, const rules::TripRecord& record) {
  ReplayResult r;
  TripCore core(tables, record.conditions, record.seed);
  const auto& inputs = record.inputs;
  std::size_t i = 0;
  std::size_t claimed = 0;
  const std::int64_t last = record.last_step();
  for (std::int64_t step = 0; step <= last; ++step) {
    // Inputs go in before the step that takes them. The loop stops at a landing, which can only be
    // checked once the step has run.
    for (; i < inputs.size() && inputs[i].step == step && inputs[i].kind != rules::TripInputKind::Landed;
         ++i) {
      if (!apply(core, inputs[i])) {
        r.refusal = "an input the trip could not take" + at_step(step);
        r.steps = core.steps();
        return r;
      }
    }
    core.step();
    for (; i < inputs.size() && inputs[i].step == step && inputs[i].kind == rules::TripInputKind::Landed;
         ++i) {
      const auto& landed = core.landings();
      // The claim needs a landing not yet claimed, made in this very step. With one fish landed
      // and one claimed, a second claim fails as 1 <= 1.
      if (landed.size() <= claimed || landed.back().step != step) {
        r.refusal = "a landing the replay does not reach" + at_step(step);
        r.steps = core.steps();
        return r;
      }
      ++claimed;
    }
    // Whatever is left here can no longer be fed: an entry at step 8 listed after one at step 10,
    // or an input that follows a landing in the same step.
    if (i < inputs.size() && inputs[i].step <= step) {
      r.refusal = "inputs out of step order" + at_step(step);
      r.steps = core.steps();
      return r;
    }
  }
  r.landings = core.landings();
  r.steps = core.steps();
  // Unlike the earlier refusals, this one still returns the landings.
  if (claimed != r.landings.size()) r.refusal = "a landing the record does not claim";
  return r;
}

}  // namespace trip
