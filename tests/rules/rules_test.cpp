// The shared rules as tables of cases: points (single precision, halves to even), the size
// charm's ceiling, the competition fish and their hooks and groups, fees, pools and prizes.
#include <gtest/gtest.h>

#include <limits>

#include "rules/catch_rules.h"
#include "rules/competition_rules.h"

namespace {

// Each expected value is 0.7 x rank x size x hooks: 28 x 300 x 2 = 16800 gives 11760. The two ties
// pin the rounding: 3.5 goes up to 4 but 10.5 down to 10, where rounding halves up would give 11.
TEST(CatchRules, PointsAreSevenTenthsOfRankSizeAndHooksHalvesToEven) {
  struct Case {
    float rank, size;
    int hooks;
    int points;
  } cases[] = {{10, 50, 1, 350},    {5, 15, 2, 105},     {1, 5, 1, 4} /* 3.5 */, {1, 15, 1, 10} /* 10.5 */,
               {28, 300, 2, 11760}, {70, 130, 3, 19110}, {0, 40, 1, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(rules::catch_points(c.rank, c.size, c.hooks), c.points)
        << c.rank << " " << c.size << " " << c.hooks;
}

// Converting NaN or a float outside int's range straight to int is undefined in C++, so these
// results must be settled before the conversion.
TEST(CatchRules, RoundingClampsAndIgnoresNan) {
  EXPECT_EQ(rules::round_half_even(-2.5f), -2);
  EXPECT_EQ(rules::round_half_even(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(rules::round_half_even(1e20f), std::numeric_limits<int>::max());
  EXPECT_EQ(rules::round_half_even(-1e20f), std::numeric_limits<int>::min());
}

TEST(CatchRules, CharmCeilingIsTenPercentRoundedUp) {
  const std::pair<int, std::int64_t> cases[] = {{300, 330}, {130, 143}, {45, 50}, {7, 8}, {10, 11}};
  for (auto [max, ceiling] : cases) EXPECT_EQ(rules::charm_size_ceiling(max), ceiling) << max;
}

TEST(CompetitionRules, DedicatedHooksFollowTheListOrder) {
  for (std::size_t e = 0; e < rules::kCompetitionFish.size(); ++e) {
    // Hook numbers are the list position plus one, which leaves 0 to mean no dedicated hook;
    // reordering the list renumbers the hooks.
    EXPECT_EQ(rules::dedicated_hook_of(rules::kCompetitionFish[e]), static_cast<int>(e) + 1);
    EXPECT_TRUE(rules::is_competition_fish(rules::kCompetitionFish[e]));
  }
  for (int other : {-1, 0, 57, 89}) {
    EXPECT_EQ(rules::dedicated_hook_of(other), 0) << other;
    EXPECT_FALSE(rules::is_competition_fish(other)) << other;
  }
}

TEST(CompetitionRules, EveryCompetitionFishIsInExactlyOneSizeGroup) {
  for (int fish : rules::kCompetitionFish) {
    int groups = 0;
    // Each match adds 1, so a fish missing from the groups gives 0 and one listed twice gives 2.
    for (int g = 1; g <= 4; ++g) groups += rules::group_size_factor(g, fish) == rules::kGroupSizeFactor;
    EXPECT_EQ(groups, 1) << fish;
    EXPECT_EQ(rules::group_size_factor(0, fish), 1.0f);
    EXPECT_EQ(rules::group_size_factor(5, fish), 1.0f);
  }
  // The literal pins the factor's value, which the loop above compares only with its own constant.
  EXPECT_EQ(rules::group_size_factor(1, 39), 1.2f);
  EXPECT_EQ(rules::group_size_factor(1, 26), 1.0f);
}

TEST(CompetitionRules, FeesPoolsAndSushiByLength) {
  struct Case {
    int minutes;
    std::int64_t fee, pool;
    int sushi;
  } cases[] = {
      {60, 1000, 20000, 1},       {90, 3000, 50000, 2},     {180, 5000, 100000, 3}, {360, 10000, 250000, 6},
      {1440, 20000, 1000000, 24}, {300, 10000, 2000000, 0}, {45, 0, 0, 0},          {0, 0, 0, 0}};
  // Lengths need their own entries: 90 minutes gives 2 sushi, 300 gives a pool but none, and the
  // unlisted 45 gives zeros.
  for (const Case& c : cases) {
    EXPECT_EQ(rules::entry_fee(c.minutes), c.fee) << c.minutes;
    EXPECT_EQ(rules::base_pool(c.minutes), c.pool) << c.minutes;
    EXPECT_EQ(rules::sushi_unit(c.minutes), c.sushi) << c.minutes;
    // For 180 minutes the unit is 3, so the prizes run 9, 6, 3, then 0.
    EXPECT_EQ(rules::sushi_prize(1, c.minutes), 3 * c.sushi);
    EXPECT_EQ(rules::sushi_prize(2, c.minutes), 2 * c.sushi);
    EXPECT_EQ(rules::sushi_prize(3, c.minutes), c.sushi);
    EXPECT_EQ(rules::sushi_prize(4, c.minutes), 0);
  }
}

}  // namespace
