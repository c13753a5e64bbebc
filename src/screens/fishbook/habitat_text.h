// The fish book's texts for one fish: where it lives (depth class, depth range and, for bottom
// fish, the bottoms) and the large view's picture scale from the player's best size.
#pragma once

#include <string>
#include <string_view>

#include "data/rows.h"

namespace game::screens {

inline constexpr float kFishRankTop = 70.0f;

// Depth class, " / ", string 316, min " ~ " max "m", and for bottom fish " / " and the bottoms.
std::string habitat_text(const FishItem& fish);
// The large view's picture scale for a best size in cm: size / 100 + 0.5 (50 cm shows at 1).
float fishview_scale(std::string_view best_size_cm);

}  // namespace game::screens
