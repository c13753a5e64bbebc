// Assist bars, finish-now thresholds and reward texts.
#include <gtest/gtest.h>

#include "screen_strings.h"
#include "screens/assists/assist_rules.h"
#include "state/variables.h"

namespace game::screens {
namespace {
using test::S;

// Checks the assist rules as plain functions, with no scene or server: gauge fill and label from
// the remaining time, the sushi needed to finish at once, and the reward's name, picture and
// spoken line from the reply's fields. Tests that compare texts first refill the global string
// table, so an expected S(369) shows which entry was picked.
TEST(AssistGauge, BarAndLabelFromTheRemainingTime) {
  test::use_numbered_strings();
  // The label puts the remaining time in place of d1, which the numbered default text lacks.
  variables.stringlist[393].str = "d1 left";
  const struct {
    int assist;
    std::string remaining;
    float fill;
    std::string label;
    bool time_up;
  } cases[] = {
      {3, "60", 0.75f, "60 left", false},
      {1, "0", 1.0f, "0 left", true},
      {1, "-5", 1.0f, S(392), true},
      {4, "480", 0.0f, "480 left", false},
  };
  // The fill grows as the time runs down. At exactly 0 the time is up but the label keeps its
  // number; at -5 it switches to string 392.
  for (const auto& c : cases) {
    const AssistGauge g = assist_gauge(c.assist, c.remaining);
    EXPECT_FLOAT_EQ(g.fill, c.fill) << c.assist << " " << c.remaining;
    EXPECT_EQ(g.label, c.label);
    EXPECT_EQ(g.time_up, c.time_up);
  }
}

TEST(AssistFinishNow, SushiAboveEachAssistsThreshold) {
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(can_finish_now(n, 3), n <= 2) << n;
  EXPECT_FALSE(can_finish_now(1, 0));
  EXPECT_TRUE(can_finish_now(4, 8));
  EXPECT_FALSE(can_finish_now(4, 7));
}

TEST(AssistReward, CoinThresholdsMustBeExceeded) {
  test::use_numbered_strings();
  const struct {
    const char* coins;
    int say;
  } cases[] = {{"10000", 369}, {"10001", 368},  {"50000", 368},
               {"50001", 367}, {"200000", 367}, {"200001", 371}};
  // The cases sit on both sides of each limit: 10000 still gives string 369 and 10001 gives 368.
  for (const auto& c : cases) {
    const AssistReward r = assist_reward({"0", "0", "5", "-1", c.coins, "0"});
    EXPECT_EQ(r.say, S(c.say)) << c.coins;
    EXPECT_EQ(r.picture, "ui/coin");
  }
  EXPECT_EQ(assist_reward({"0", "0", "5", "-1", "1234567", "0"}).name, "1,234,567" + S(301));
}

TEST(AssistReward, NetsAndItems) {
  test::use_numbered_strings();
  variables.hooklist.resize(3);
  variables.hooklist[2].name = 77;
  variables.hooklist[2].src = "hook/3";
  const AssistReward nets = assist_reward({"0", "0", "4", "-1", "0", "3"});
  EXPECT_EQ(nets.name, S(366) + " x3");
  EXPECT_EQ(nets.picture, "setting/net");
  EXPECT_EQ(nets.say, S(370));
  // Item 2 is a zero-based index into hooklist, so it takes the third entry.
  const AssistReward hook = assist_reward({"0", "0", "3", "2", "0", "0"});
  EXPECT_EQ(hook.name, S(77));
  EXPECT_EQ(hook.picture, "hook/3");
  EXPECT_EQ(hook.say, S(369));
}

}  // namespace
}  // namespace game::screens
