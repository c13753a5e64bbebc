// A rod's six shown values ("info1_value" .. "info6_value"), the shop's bracketed comparison
// with the equipped rod, and the one-level raise of a rod upgrade with the texts it shows.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "data/rows.h"

namespace game::shop {

inline constexpr int kRodValues = 6;

// A float in its short decimal form, at most 7 significant digits and 4 decimals: 0.1f reads
// "0.1".
std::string short_number(float value);

// road_height, road_power, line_gage_max, rill_power, road_sensitive, groggy1 x groggy2.
std::array<std::string, kRodValues> rod_value_texts(const RodItem& rod);
// Each value followed by the other rod's in brackets, no spaces: "1.2(1)".
std::array<std::string, kRodValues> rod_value_texts(const RodItem& rod, const RodItem& equipped);

// The upgrade result's texts, each showing the value before the raise; values 2 to 4 are
// absent (left as they were) for a rod type without an upgrade step.
struct UpgradeTexts {
  std::array<std::optional<std::string>, kRodValues> values;
};
// Writes the texts and raises `rod` in place by one level's increment of its type.
UpgradeTexts raise_one_level(RodItem& rod);

}  // namespace game::shop
