// The VP packs as both programs know them: packs 1..3 with their sushi price, their price with
// a friend's code, and the VP each gives (the VIP screen shows it, the server grants it).
#pragma once

#include <array>
#include <cstdint>

namespace rules {

inline constexpr std::array<std::int64_t, 4> kPackSushi = {0, 10, 20, 40};
inline constexpr std::array<std::int64_t, 4> kPackSushiWithCode = {0, 7, 14, 28};
inline constexpr std::array<std::int64_t, 4> kPackVp = {0, 100, 220, 480};
// The friend whose code was given gets this share of the pack's VP.
inline constexpr int kFriendBonusPercent = 10;

}  // namespace rules
