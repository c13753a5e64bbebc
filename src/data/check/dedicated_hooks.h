// The twelve competition fish (fish table rows) and their dedicated hooks 1 to 12, in order:
// the shared list of rules/competition_rules.h.
#pragma once

#include "rules/competition_rules.h"

namespace data {

inline constexpr const auto& kDedicatedHookFishRows = rules::kCompetitionFish;

}  // namespace data
