// The fish choice: which rows become candidates (layer, tide band, distance, bottom, the boat
// ground), how each is weighed (competition fish, target bonus, night, groundbait, VIP
// perks, rod level), and the draw over the running totals for a seeded random.
#include <gtest/gtest.h>

#include "trip/fish_choice.h"

namespace {

using game::FishItem;
using game::MapItem;
using namespace trip;

// Builds small fish tables and weighing inputs by hand, runs them through weigh_candidates and
// draw_candidate, and checks which rows survive, what each weighs and which one is drawn. A
// Weighing carries two parallel lists: rows names the table row behind each entry of candidates,
// and each candidate's random_value is a running total, not its own weight. The draw relies on
// those totals, so most checks either take them apart with weight_of or feed hand-made totals
// straight to the draw.
FishItem fish(int layer, int min_m, int max_m, float reach_m, int weight) {
  FishItem f;
  f.waterlevel = layer;
  f.waterlevel_min = min_m;
  f.waterlevel_max = max_m;
  f.distancelevel = reach_m;
  f.random_value = weight;
  f.sand = true;
  f.fish_rank = 30;
  return f;
}

MapItem sandy() {
  MapItem m;
  m.sand = true;
  return m;
}

// Mid-water over a deep bottom, no tide: a fish's band is one metre deeper than its columns.
WeighingInputs mid_water(float depth_m) {
  // Ground 1 is not the boat ground, and time slot 5 and 5 baits keep the night and groundbait
  // bonuses off, so a test turns on just the condition it checks.
  WeighingInputs in;
  in.ground = 1;
  in.water_level = depth_m;
  in.bottom_depth = 30;
  in.distance = 10;
  in.now_time = 5;
  in.base_bait = 5;
  return in;
}

TEST(FishChoice, LayerOfTheBait) {
  struct Case {
    float depth, bottom;
    int layer;
  } cases[] = {
      {0.5f, 30, 2},                    // shallow bait: mid-water (there is no surface layer)
      {1.0f, 30, 2},                    // exactly 1 m
      {5.0f, 30, 2},   {29.0f, 30, 3},  // within 1 m of the bottom
      {0.5f, 1.2f, 3},                  // at most 1 m deep but near the bottom: the bottom wins
  };
  for (const auto& c : cases) {
    WeighingInputs in = mid_water(c.depth);
    in.bottom_depth = c.bottom;
    // The table is empty: the layer comes from the bait and bottom depths alone and is set even
    // when there are no candidates.
    EXPECT_EQ(weigh_candidates({}, sandy(), in).water_level_type, c.layer) << c.depth << " over " << c.bottom;
  }
}

TEST(FishChoice, TideShiftsTheDepthBand) {
  // Band columns 3..6 m: with no tide the bait must be at 4 <= depth < 7, with 8 kn at 3 <= depth < 6.
  const std::vector<FishItem> table = {fish(2, 3, 6, 40, 100)};
  struct Case {
    float tide, depth;
    bool kept;
  } cases[] = {{0, 3.9f, false}, {0, 4.0f, true}, {0, 6.9f, true}, {0, 7.0f, false},
               {8, 2.9f, false}, {8, 3.0f, true}, {8, 5.9f, true}, {8, 6.0f, false}};
  // Each pair straddles an edge of the band: the lower edge is inclusive and the upper exclusive,
  // so 4.0 m is kept and 7.0 m is not.
  for (const auto& c : cases) {
    WeighingInputs in = mid_water(c.depth);
    in.tide_power = c.tide;
    EXPECT_EQ(weigh_candidates(table, sandy(), in).candidates.size(), c.kept ? 1u : 0u)
        << "tide " << c.tide << " depth " << c.depth;
  }
}

TEST(FishChoice, DistanceLayerBottomAndBoatGround) {
  FishItem bottom_rock = fish(3, 0, 40, 40, 10);
  bottom_rock.sand = false;
  bottom_rock.rock = true;
  FishItem mid_rock = fish(2, 0, 40, 40, 10);
  mid_rock.sand = false;
  mid_rock.rock = true;
  // The bait lies 10 m out in these inputs, so a reach of 8 m drops this row while the others
  // reach 40 m.
  FishItem near_only = fish(2, 0, 40, 8, 10);
  FishItem open_sea = fish(2, 0, 40, 40, 10);
  open_sea.type = 1;
  const std::vector<FishItem> table = {bottom_rock, mid_rock, near_only, open_sea};

  WeighingInputs mid = mid_water(5);
  EXPECT_EQ(weigh_candidates(table, sandy(), mid).rows, (std::vector<int>{1, 3}))
      << "mid-water ignores the bottom kinds; 10 m is beyond a reach of 8 m";

  // 29.5 m over a 30 m bottom is layer 3, so only row 0 has the right layer, and its rock kind
  // then has to match the ground.
  WeighingInputs bottom = mid_water(29.5f);
  EXPECT_TRUE(weigh_candidates(table, sandy(), bottom).rows.empty())
      << "rock fish on sand never bite at the bottom";
  MapItem rocky;
  rocky.rock = true;
  EXPECT_EQ(weigh_candidates(table, rocky, bottom).rows, (std::vector<int>{0}));

  WeighingInputs boat = mid_water(5);
  // Row 1 passes at this depth on ground 1, so its absence here comes from the ground rule alone.
  boat.ground = 10;
  EXPECT_EQ(weigh_candidates(table, sandy(), boat).rows, (std::vector<int>{3}))
      << "only type 1 on the boat ground";
}

// 90 rows of weight 10 that all bite mid-water, so row positions can be weighed.
std::vector<FishItem> full_table() { return std::vector<FishItem>(90, fish(2, 0, 40, 40, 10)); }

// Recovers a row's own weight as its running total less the one before it; totals 10, 20, 35 give
// the third candidate 15. A missing row fails the test and returns -1, which must not be read as a
// weight.
int weight_of(const Weighing& w, int row) {
  for (std::size_t k = 0; k < w.rows.size(); ++k)
    if (w.rows[k] == row) return w.candidates[k].random_value - (k ? w.candidates[k - 1].random_value : 0);
  ADD_FAILURE() << "row " << row << " is not a candidate";
  return -1;
}

TEST(FishChoice, Weights) {
  std::vector<FishItem> table = full_table();
  table[3].is_night_buff = true;
  table[4].base_bait_rate = 0.5f;
  table[5].fish_rank = 27;

  WeighingInputs in = mid_water(5);
  // Element 0 raises row 58 by half: 10 x 1.5 = 15. The elements follow the hook numbers less one,
  // as in DedicatedHooks below.
  in.fish12_catch_rate[0] = 0.5f;    // row 58
  in.fish12_catch_rate[11] = 0.25f;  // row 55: 12.5 rounds to even 12
  in.rod_lv = 4;
  Weighing w = weigh_candidates(table, sandy(), in);
  EXPECT_EQ(weight_of(w, 0), 10);
  EXPECT_EQ(weight_of(w, 58), 15);
  EXPECT_EQ(weight_of(w, 55), 12);
  EXPECT_EQ(weight_of(w, 3), 10) << "no night bonus at time slot 5";
  EXPECT_EQ(weight_of(w, 4), 10) << "no groundbait bonus with 5 baits";
  EXPECT_EQ(weight_of(w, 85), 10 + 6) << "rod level 4: 2 x 4 - 2";
  EXPECT_EQ(weight_of(w, 88), 10 + 3) << "rod level 4: 4 - 1";
  // The last running total is the sum of all weights, 925 here, so a bonus landing on a row not
  // checked above would show up in it.
  EXPECT_EQ(w.candidates.back().random_value, 90 * 10 + 5 + 2 + 6 + 6 + 3 + 3);

  in.now_time = 11;
  in.base_bait = 2;
  in.big_fish_perk = true;
  w = weigh_candidates(table, sandy(), in);
  EXPECT_EQ(weight_of(w, 3), 20) << "night bonus";
  EXPECT_EQ(weight_of(w, 4), 15) << "groundbait bonus";
  EXPECT_EQ(weight_of(w, 5), 0) << "big-fish perk: rank 27 weighs 0 but stays a candidate";
}

// The rate starts at 6, or 8 with the perk, and loses 2 per landed fish; the weight is 10 x (1 +
// rate). Two landed give 6 - 4 = 2 and a weight of 30. With four landed the factor would be -1, so
// the weight falls back to 10 while same_rate still reports -2.
TEST(FishChoice, TargetBonusShrinksPerCatchAndResetsToOne) {
  const std::vector<FishItem> table = full_table();
  struct Case {
    bool perk;
    int landed;
    int weight;
    float same_rate;
  } cases[] = {
      {false, 0, 70, 6},  {false, 2, 30, 2}, {false, 3, 10, 0},  // 1 + 0 is 1
      {false, 4, 10, -2},                                        // 1 - 2 < 0: reset to 1, not clamped
      {true, 0, 90, 8},   {true, 3, 30, 2},
  };
  for (const auto& c : cases) {
    WeighingInputs in = mid_water(5);
    in.target_fish_index = 20;
    in.target_fish_count = c.landed;
    in.target_perk = c.perk;
    const Weighing w = weigh_candidates(table, sandy(), in);
    EXPECT_EQ(weight_of(w, 20), c.weight) << "perk " << c.perk << ", landed " << c.landed;
    EXPECT_FLOAT_EQ(w.same_rate, c.same_rate);
  }
}

TEST(FishChoice, DrawCountsTotalsBelowTheDrawnValue) {
  std::vector<FishItem> c(3);
  c[0].random_value = 0;  // weight 0: reached only by a draw of 0
  c[1].random_value = 10;
  c[2].random_value = 30;
  base::Random random(7);
  int seen[3] = {};
  for (int i = 0; i < 3000; ++i) {
    const Draw d = draw_candidate(c, random);
    ASSERT_GE(d.value, 0);
    ASSERT_LT(d.value, 30);
    const int expected = d.value == 0 ? 0 : d.value <= 10 ? 1 : 2;
    ASSERT_EQ(d.index, expected) << "value " << d.value;
    ++seen[d.index];
  }
  EXPECT_GT(seen[2], seen[1]) << "the heavier candidate is drawn more often";

  std::vector<FishItem> all_zero(2);
  EXPECT_EQ(draw_candidate(all_zero, random).index, 0) << "a total of 0 draws the first";
  std::vector<FishItem> negative(2);
  negative[0].random_value = -5;
  negative[1].random_value = -9;
  EXPECT_EQ(draw_candidate(negative, random).index, 1) << "negative totals still pick a candidate";
}

TEST(FishChoice, SameSeedSameDraws) {
  WeighingInputs in = mid_water(5);
  const Weighing w = weigh_candidates(full_table(), sandy(), in);
  base::Random a(42), b(42);
  for (int i = 0; i < 50; ++i)
    EXPECT_EQ(draw_candidate(w.candidates, a).index, draw_candidate(w.candidates, b).index);
}

// Hook numbers start at 1, and 0 means no dedicated hook, which is also the answer for the index
// -1.
TEST(FishChoice, DedicatedHooks) {
  EXPECT_EQ(dedicated_hook_of(58), 1);
  EXPECT_EQ(dedicated_hook_of(55), 12);
  EXPECT_EQ(dedicated_hook_of(57), 0);
  EXPECT_EQ(dedicated_hook_of(-1), 0);
}

}  // namespace
