// Grounds and competitions as both programs know them: the fixed grounds, the twelve
// competition fish with their dedicated hooks and size groups, entry fees (the lobby shows
// them, the server charges them), prize pools and the sushi prizes.
#pragma once

#include <array>
#include <cstdint>

namespace rules {

inline constexpr int kBeginnerGround = 0;
inline constexpr int kEventGround = 9;  // the daily event
inline constexpr int kBoatGround = 10;  // the weekly boat trip
inline constexpr int kGroundCount = 11;

// The twelve competition fish (fish numbers, which are also their fish-table rows), in the
// order of their dedicated hooks 1..12, of fish12_catch_rate and of the server's stock.
inline constexpr std::array<int, 12> kCompetitionFish = {58, 71, 39, 51, 26, 67, 16, 42, 73, 38, 47, 55};

// Dedicated hook (1..12) of fish number `fish`, 0 when it has none.
int dedicated_hook_of(int fish);
bool is_competition_fish(int fish);

// Competition groups 1..4 (competition element 15): the fish that grow by kGroupSizeFactor.
inline constexpr std::array<std::array<int, 3>, 4> kSizeGroups = {
    {{39, 67, 71}, {26, 47, 51}, {38, 42, 73}, {16, 55, 58}}};
inline constexpr float kGroupSizeFactor = 1.2f;
// kGroupSizeFactor when `group` (1..4) holds fish number `fish`, else 1.
float group_size_factor(int group, int fish);

// Entry fees (coins) by competition length in minutes: 60, 90, 180, 360, the event (300) and
// the boat (1440); 0 for any other length.
inline constexpr std::int64_t kBoatFee = 20000;
inline constexpr std::int64_t kEventFee = 10000;
std::int64_t entry_fee(int length_min);

// The house's seed of a prize pool by length; the pool also gets kPoolFeePercent of the fees.
inline constexpr std::int64_t kEventPool = 2000000;
inline constexpr int kPoolFeePercent = 50;
std::int64_t base_pool(int length_min);
// Shares of the pool for places 1 to 3 (percent).
inline constexpr std::array<int, 3> kPrizeSharePercent = {50, 30, 20};

// Sushi for places 1..3 with at least kSushiPrizeMinEntrants taking part (not in the event):
// 3k, 2k and k with k = sushi_unit(length).
inline constexpr int kSushiPrizeMinEntrants = 10;
int sushi_unit(int length_min);
// Sushi of `place` (1..3); 0 for other places.
std::int64_t sushi_prize(int place, int length_min);

}  // namespace rules
