// A biting fish's catch multiplier, size and fighting power: the distance bands and their
// boundaries, the size bonuses, the competition's size and time factors, the clamps, the
// big-fish charm after them, and the power cap.
#include <gtest/gtest.h>

#include "fishing/record_text.h"
#include "trip/bite_rules.h"

namespace {

using game::FishItem;
using game::HookItem;
using namespace trip;
using game::fishing::competition_time_ratio;

// Only the length range and the index are set. A test that needs power or rank values fills them
// in itself, as FightParams does.
FishItem sized(int min_cm, int max_cm) {
  FishItem f;
  f.length_min = min_cm;
  f.length_max = max_cm;
  f.index = 39;
  return f;
}

TEST(BiteRules, DistanceBandsBelongToTheFartherBandAtTheirBoundary) {
  // Distances on either side of an edge pin which band owns it: 14.99 still gives 1.0 while 15
  // gives 1.1, so each lower edge is inclusive. The last band has no upper end here, as 60 gives
  // the same 1.4 as 21.
  struct Case {
    float distance, factor;
  } cases[] = {{0, 1.0f},  {14.99f, 1.0f}, {15, 1.1f}, {16.9f, 1.1f}, {17, 1.2f},
               {19, 1.3f}, {20.99f, 1.3f}, {21, 1.4f}, {60, 1.4f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(size_band_factor(c.distance), c.factor) << c.distance;
}

TEST(BiteRules, RawSizeLiesInTheBand) {
  // length 20..100: top is 0.6 x 100 = 60; at 21 m the band starts at 28.
  const FishItem f = sized(20, 100);
  base::Random random(3);
  for (float distance : {10.0f, 21.0f}) {
    SizeInputs in;
    in.distance = distance;
    in.time_ratio = 0;  // no competition time factor
    for (int i = 0; i < 200; ++i) {
      const SizeResult r = fish_size_of(f, in, random);
      // The band factor scales only the lower end: at 10 m sizes run from 1.0 x 20 = 20, at 21 m
      // from 1.4 x 20 = 28. The upper end stays at 60 for both distances.
      ASSERT_GE(r.raw, size_band_factor(distance) * 20) << distance;
      ASSERT_LE(r.raw, 60.0f);
      ASSERT_EQ(r.size, std::floor(r.size)) << "whole centimetres";
    }
  }
}

TEST(BiteRules, SizeBonus) {
  // The rows fit a sum starting from 1: 0.2 for a dedicated catch, 0.1 per prehit, 0.2 for a rank
  // bonus of 1. In the last row these make 1.6, and the last metre supplies the remaining 0.2.
  struct Case {
    bool dedicated;
    int prehit;
    float rank_bonus;
    bool last_metre;
    float s;
  } cases[] = {{false, 0, 0, false, 1.0f},
               {true, 0, 0, false, 1.2f},
               {false, 3, 0, false, 1.3f},
               {false, 0, 1, false, 1.2f},
               {true, 2, 1, true, 1.8f}};
  for (const auto& c : cases)
    EXPECT_NEAR(size_bonus(c.dedicated, c.prehit, c.rank_bonus, c.last_metre), c.s, 1e-5)
        << c.dedicated << c.prehit << c.rank_bonus << c.last_metre;
}

TEST(BiteRules, CompetitionFactors) {
  // The raise depends on the pair of competition id and fish index: fish 26 gets nothing under "1"
  // but 1.2 under "2".
  EXPECT_FLOAT_EQ(competition_size_factor("1", 39), 1.2f);
  EXPECT_FLOAT_EQ(competition_size_factor("1", 26), 1.0f);
  EXPECT_FLOAT_EQ(competition_size_factor("2", 26), 1.2f);
  EXPECT_FLOAT_EQ(competition_size_factor("4", 58), 1.2f);
  EXPECT_FLOAT_EQ(competition_size_factor("-1", 58), 1.0f);

  std::vector<std::string> info(18, "-1");
  EXPECT_FLOAT_EQ(competition_time_ratio(info), 1.0f) << "the default record gives 0.85 overall";
  // The ratio is entry 0 over entry 11, here 30 / 120 = 0.25. Both are held as text, and a zero
  // divisor yields 1 instead.
  info[0] = "30";
  info[11] = "120";
  EXPECT_FLOAT_EQ(competition_time_ratio(info), 0.25f);
  info[11] = "0";
  EXPECT_FLOAT_EQ(competition_time_ratio(info), 1.0f) << "no division by zero";
}

TEST(BiteRules, ClampsThenCharm) {
  // A raw size pinned by a band whose lower end equals the top: length 50..50, top 30 -> 30.
  FishItem f = sized(50, 50);
  base::Random random(11);
  SizeInputs in;
  in.distance = 5;
  // The bonus multiplies the raw size, 30 x 3 = 90. With length_min equal to length_max, the
  // clamps force 50 whatever is drawn, so a later change in size can come only from the charm.
  in.bonus = 3;       // 90 cm, clamped to length_max 50
  in.time_ratio = 1;  // floor(50 x 0.85) = 42, raised back to length_min 50
  SizeResult r = fish_size_of(f, in, random);
  EXPECT_EQ(r.size, 50);

  in.big_fish_charm = true;
  // One draw may add nothing, so the flag gathers the result over all the draws. The charm's
  // ceiling is a tenth of the size, 50 + 5 = 55.
  bool above_max = false;
  for (int i = 0; i < 100; ++i) {
    r = fish_size_of(f, in, random);
    EXPECT_EQ(r.before_charm, 50);
    EXPECT_GE(r.size, 50);
    EXPECT_LE(r.size, 55);
    above_max |= r.size > 50;
  }
  EXPECT_TRUE(above_max) << "the charm comes after the clamps and can pass length_max";
}

TEST(BiteRules, CatchMultiplier) {
  HookItem hook;
  hook.fish_index = 39;
  hook.count = 3;
  base::Random random(5);
  // The fish must match the hook's index before its count matters, so the last metre does not help
  // fish 40.
  EXPECT_EQ(catch_multiplier(hook, 40, true, random), 1) << "another fish";
  EXPECT_EQ(catch_multiplier(hook, 39, true, random), 3) << "last metre: exactly the hook's count";
  bool seen[4] = {};
  for (int i = 0; i < 200; ++i) {
    const int n = catch_multiplier(hook, 39, false, random);
    // These are ASSERTs because n indexes seen, which has room for 0 to 3 only.
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 3);
    seen[n] = true;
  }
  EXPECT_TRUE(seen[1] && seen[2] && seen[3]);
}

TEST(BiteRules, FightParams) {
  FishItem f = sized(10, 100);
  f.power = 2;
  f.active_power = 0.7f;
  f.active_line = 3;
  f.fish_rank = 40;
  f.finish_power_rate = 0.05f;
  const FightParams p = fight_params(f, 35, 1, false);
  // Worked out, 2 x 35 x 1.2 / 70 = 1.2 makes the fish power 2.2, and 35 x 0.7 / 70 = 0.35 makes
  // the active power 1.35.
  EXPECT_NEAR(p.fish_power, 1 + 2 * 35 * 1.2f / 70, 1e-5);
  EXPECT_NEAR(p.active_power, 1 + 35 * 0.7f / 70, 1e-5);
  EXPECT_EQ(p.active_line, 3);
  EXPECT_FLOAT_EQ(p.maxpower_rate, 0.98f);
  EXPECT_FLOAT_EQ(p.active_rate, 0);
  // Power 30 at size 100 gives 30 x 100 / 70, about 43 before any further factor, so the cap of 5
  // is certain to apply.
  f.power = 30;
  const FightParams strong = fight_params(f, 100, 3, true);
  EXPECT_FLOAT_EQ(strong.fish_power, 5) << "power is capped at 5";
  EXPECT_FLOAT_EQ(strong.maxpower_rate, 0.9f) << "the strong-pull threshold never drops below 0.9";
  EXPECT_FLOAT_EQ(strong.active_rate, 1);
}

}  // namespace
