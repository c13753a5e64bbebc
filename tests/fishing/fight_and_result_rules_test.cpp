// The fight's pull table, the rod's tension relief, how a fight ends in one step, the line
// gauge's colours, and the points and competition score of a landed fish.
#include <gtest/gtest.h>

#include "fishing/fight_rules.h"
#include "fishing/record_text.h"
#include "fishing/result_rules.h"

namespace {

using namespace game::fishing;

// In these rows the sink rate is twice the pull for Firm (1.0 gives 2.0), one and a half times for
// Steady (0.6 gives 0.9) and the pull itself for Light; Strong and Medium do not sink. The pairs
// 1.9 and 1.89, and 0.6 and 0.59, pin limits that belong to the upper row.
TEST(FightRules, PullTable) {
  // P = 2, strong from 0.95 x 2 = 1.9.
  struct Case {
    float pull;
    Pull row;
    float sink;
  } cases[] = {{1.9f, Pull::Strong, 0},  {1.89f, Pull::Medium, 0},   {1.2f, Pull::Medium, 0},
               {1.0f, Pull::Firm, 2.0f}, {0.6f, Pull::Steady, 0.9f}, {0.59f, Pull::Light, 0.59f}};
  for (const auto& c : cases) {
    EXPECT_EQ(classify_pull(c.pull, 2, 0.95f), c.row) << c.pull;
    EXPECT_FLOAT_EQ(pull_sink_rate(c.row, c.pull), c.sink) << c.pull;
  }
}

// With road power 2 the four results are 30, 10, 20 and 0 times it. The larger relief starts at
// exactly 90 degrees: at 89.9 the idle rod drops from 60 to 20 per second.
TEST(FightRules, TensionRelief) {
  EXPECT_FLOAT_EQ(tension_relief_per_s(false, 90, 2), 60) << "rod at 90 without reeling: 30 x road power";
  EXPECT_FLOAT_EQ(tension_relief_per_s(false, 89.9f, 2), 20);
  EXPECT_FLOAT_EQ(tension_relief_per_s(true, 90, 2), 40);
  EXPECT_FLOAT_EQ(tension_relief_per_s(true, 45, 2), 0);
}

// Landing needs a distance of at most 20 and a tension strictly between 0 and the limit. Both ends
// of the tension count as a lost line and win over the distance.
TEST(FightRules, LineLossWinsOverLandingInTheSameStep) {
  EXPECT_EQ(fight_end(20, 50, 100), FightEnd::Landed);
  EXPECT_EQ(fight_end(20.01f, 50, 100), FightEnd::None);
  EXPECT_EQ(fight_end(15, 100, 100), FightEnd::LineLost);
  EXPECT_EQ(fight_end(15, 0, 100), FightEnd::LineLost) << "a slack line lets the fish shake the hook";
  EXPECT_EQ(fight_end(40, 0.01f, 100), FightEnd::None);
}

// A stunned fish decides the colour whatever the tension. Without a stun, a share past the limit
// such as 1.2 hands back the colour passed in.
TEST(FightRules, LineGaugeColours) {
  const glm::vec4 before{0.2f, 0.2f, 0.2f, 1};
  struct Case {
    float k;
    bool groggy;
    glm::vec4 colour;
  } cases[] = {{0.1f, false, {1, 0, 0, 0.4f}}, {0.15f, false, {1, 1, 0, 0.4f}},
               {0.5f, false, {0, 1, 0, 0.4f}}, {0.9f, false, {1, 0, 0, 0.4f}},
               {1.2f, false, before},          {1.2f, true, {0, 0, 0, 0.6f}},
               {0.5f, true, {0, 0, 0, 0.6f}}};
  for (const auto& c : cases) EXPECT_EQ(line_gage_color(c.k, c.groggy, before), c.colour) << c.k << c.groggy;
}

// The expected points are 0.7 x the first two arguments x the hook's multiplier: 0.7 x 5 x 15 x 2
// = 105.
TEST(ResultRules, Points) {
  EXPECT_EQ(catch_points(10, 50, 1), 350);
  EXPECT_EQ(catch_points(5, 15, 2), 105);
  EXPECT_EQ(catch_points(1, 15, 1), 10) << "10.5 rounds to even";
  EXPECT_FALSE(is_big_catch(999));
  EXPECT_TRUE(is_big_catch(1000));
  EXPECT_EQ(hook_buff_text(1), "");
  EXPECT_EQ(hook_buff_text(2), "x2");
}

// The popup's star bar shows whole stars of five: a fill between two stars would cut one.
TEST(ResultRules, StarsAreWhole) {
  // The fills fit one star per 14 ranks begun, held between none and five: 35 / 14 = 2.5 gives
  // three stars, 0.6.
  const std::pair<float, float> cases[] = {{0, 0},     {-5, 0},    {1, 0.2f},  {7, 0.2f},  {14, 0.2f},
                                           {21, 0.4f}, {35, 0.6f}, {56, 0.8f}, {70, 1.0f}, {140, 1.0f}};
  for (const auto& [rank, fill] : cases) EXPECT_FLOAT_EQ(star_fill(rank), fill) << rank;
}

TEST(ResultRules, CompetitionScore) {
  EXPECT_EQ(competition_score(300, 200, "0"), 500) << "element 14 \"0\": catches add up";
  EXPECT_EQ(competition_score(300, 200, "1"), 300) << "otherwise the best single fish";
  EXPECT_EQ(competition_score(300, 400, "1"), 400);
  EXPECT_EQ(competition_score(0, 400, "-1"), 400);
}

TEST(LogNumber, TheShortestTextThatReadsBackInPlainDigits) {
  const std::pair<float, const char*> cases[] = {{20.0f, "20"},     {7.0f, "7"},     {0.8f, "0.8"},
                                                 {123.5f, "123.5"}, {0.05f, "0.05"}, {-3.25f, "-3.25"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(log_number(value), text) << text;
}

}  // namespace
