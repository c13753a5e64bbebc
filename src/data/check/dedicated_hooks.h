// The twelve competition fish (fish table rows) and their dedicated hooks 1 to 12, in order.
#pragma once

#include <array>

namespace data {

inline constexpr std::array<int, 12> kDedicatedHookFishRows = {58, 71, 39, 51, 26, 67,
                                                               16, 42, 73, 38, 47, 55};

}  // namespace data
