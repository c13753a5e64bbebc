// The line's slackness and sag, the rod tip in its picture and its bow, and the scenery's light
// by sky.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include "fishing/rig_look.h"

namespace {

using namespace game::fishing;

// Checks the pure functions that turn the rig's state into what is drawn: how loose the line
// looks, the points it is drawn through, where the rod's tip lies in its picture, and the light on
// land and gear. Without a fish the looseness is slack over rod lift, capped at 1; with one it is
// 1 less the tension over a quarter of the limit, so 18.75 of 150 gives 0.5.
TEST(RigLook, LineSlacknessFromSlackWithoutAFishAndFromTensionWithOne) {
  struct Case {
    bool hit;
    float gage, remain;
    float slackness;
  } cases[] = {
      {false, 0, 0, 0},         // reeled tight
      {false, 0, 0.6f, 0.5f},   // half the rod's lift of slack
      {false, 0, 3, 1},         // more slack than the lift: fully slack
      {true, 0, 0, 1},          // a fight line without tension hangs
      {true, 18.75f, 2, 0.5f},  // an eighth of the breaking tension, whatever the slack
      {true, 37.5f, 2, 0},      // a quarter pulls it straight
      {true, 150, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(line_slackness(c.hit, c.gage, 150, c.remain, 1.2f), c.slackness, 1e-5f)
        << c.hit << " " << c.gage << " " << c.remain;
  // A limit or a lift of zero would be a division by zero, so each has a fixed answer: a straight
  // line with a fish on, a slack one without.
  EXPECT_EQ(line_slackness(true, 10, 0, 0, 1.2f), 0) << "a rod without a line limit";
  EXPECT_EQ(line_slackness(false, 0, 150, 0.1f, 0), 1) << "a rod without lift";
}

TEST(RigLook, TheLineRunsFromTipToFloatAndSagsInTheMiddle) {
  const glm::vec2 tip{100, 200}, to{400, 1000};
  const float span = glm::length(to - tip);
  for (float slack : {0.0f, 0.5f, 1.0f}) {
    const auto p = line_points(tip, to, slack);
    EXPECT_EQ(p.front(), tip);
    EXPECT_NEAR(p.back().x, to.x, 1e-3f);
    EXPECT_NEAR(p.back().y, to.y, 1e-3f);
    const glm::vec2 mid = p[kLinePoints / 2], straight = (tip + to) * 0.5f;
    EXPECT_NEAR(mid.x, straight.x, 1e-3f);
    // The sag is a share of the distance from tip to float and pulls the middle straight down,
    // towards smaller y, leaving x alone.
    EXPECT_NEAR(straight.y - mid.y, slack * kMaxSagShare * span, 1e-2f) << slack;
    for (std::size_t i = 1; i < p.size(); ++i) EXPECT_GE(p[i].x, p[i - 1].x) << "no loops back";
  }
}

TEST(RigLook, RodTipFollowsThePicturesRodLength) {
  // assetgen lays the starter rod (lift 120) at 780 of 1000 drawing units.
  EXPECT_NEAR(rod_tip_distance(420, 120), 0.05f * 420 * 1.41421f + 0.8f * 420 * 1.41421f * 0.78f, 0.01f);
  EXPECT_GT(rod_tip_distance(420, 200), rod_tip_distance(420, 120));
  EXPECT_NEAR(rod_tip_distance(420, 1000), rod_tip_distance(420, 277.2f), 0.01f)
      << "no longer than the picture";
}

TEST(RigLook, RodTipSidecarsGiveTheTipsDistanceFromThePivot) {
  struct Case {
    const char* text;
    std::optional<float> share;
  } cases[] = {
      {"0.7100 0.7100\n", 0.61f * 1.41421f},
      {"0.95 0.95", 0.85f * 1.41421f},
      {"0.6 0.4", 0.8f * 0.70711f},  // off the diagonal: its distance along it
      {"", std::nullopt},
      {"0.7", std::nullopt},
      {"tip 0.7 0.7", std::nullopt},
      {"1.5 1.5", std::nullopt},    // outside the picture
      {"0.12 0.12", std::nullopt},  // behind the butt
  };
  for (const Case& c : cases) {
    const auto share = rod_tip_share(c.text);
    ASSERT_EQ(share.has_value(), c.share.has_value()) << c.text;
    if (share) {
      EXPECT_NEAR(*share, *c.share, 1e-4f) << c.text;
    }
  }
}

TEST(RigLook, SceneryIsDarkAtNightAndWarmAtSunset) {
  game::SkyItem night{"sky/night", "9FB4E0", 120, 3, 0.15f, "", ""};
  game::SkyItem noon{"sky/noon", "FFFFF2", 600, 4.5f, 0.8f, "", ""};
  game::SkyItem sunset{"sky/sunset", "FF9A55", 300, 3.6f, 0.45f, "", ""};
  const glm::vec4 n = scenery_light(night), d = scenery_light(noon), s = scenery_light(sunset);
  // White sums to 3, so below 1 is under a third of full light and above 2.9 is almost unchanged.
  EXPECT_LT(n.r + n.g + n.b, 1.0f) << "a night headland is dark";
  EXPECT_GT(n.b, n.r) << "and moonlit blue";
  EXPECT_GT(d.r + d.g + d.b, 2.9f) << "noon leaves the pictures as painted";
  EXPECT_GT(s.r, s.b + 0.1f) << "sunset warms them";
  EXPECT_EQ(n.a, 1);
  game::SkyItem unreadable = noon;
  // A colour that cannot be parsed gives plain white light, so the pictures keep their own
  // colours.
  unreadable.sun_color = "sunny";
  EXPECT_EQ(scenery_light(unreadable), glm::vec4(1, 1, 1, 1));
}

// The lift runs from the land's light at 0 to white at 1.
TEST(RigLook, GearInHandIsDimmedAtNightLessThanTheLand) {
  game::SkyItem night{"sky/night", "9FB4E0", 120, 3, 0.15f, "", ""};
  game::SkyItem noon{"sky/noon", "FFFFF2", 600, 4.5f, 0.8f, "", ""};
  auto sum = [](glm::vec4 c) { return c.r + c.g + c.b; };
  const glm::vec4 land = scenery_light(night), rod = gear_light(night, kRodLift),
                  bobber = gear_light(night, kFloatLift);
  EXPECT_LT(sum(rod), 2.4f) << "the rod darkens at night";
  EXPECT_GT(sum(rod), sum(land)) << "but less than the headland";
  EXPECT_GT(sum(bobber), sum(rod)) << "and the float stays brighter";
  EXPECT_GT(sum(gear_light(noon, kRodLift)), 2.9f) << "noon leaves the rod as painted";
  EXPECT_EQ(gear_light(night, 1), glm::vec4(1, 1, 1, 1));
  EXPECT_EQ(gear_light(night, 0), land);
}

TEST(RigLook, ARodBowsTowardTheFishMostNearItsTip) {
  const glm::vec2 pivot{kRodPivotShare}, along = glm::normalize(glm::vec2(1, 1)), across{-along.y, along.x};
  // The heading's clockwise turn between two points along the bowed rod's middle line.
  auto heading = [](glm::vec2 a, glm::vec2 b) { return std::atan2(b.y - a.y, b.x - a.x); };
  const RodBow straight = rod_bow(0, 0.86f);
  EXPECT_EQ(straight.tip_turn, 0);
  EXPECT_EQ(bow_point(straight, {0.7f, 0.6f}), glm::vec2(0.7f, 0.6f)) << "no pull, no bow";
  for (float tip_share : {0.5f, 0.86f, 1.2f})
    for (float chord : {4.0f, 12.0f}) {
      const RodBow bow = rod_bow(chord, tip_share);
      EXPECT_EQ(bow.tip, tip_share);
      const glm::vec2 tip = bowed_tip(bow) - pivot;
      EXPECT_NEAR(glm::degrees(glm::pi<float>() / 4 - std::atan2(tip.y, tip.x)), chord, 0.1f)
          << "the butt-to-tip line turns as asked, clockwise (toward the fish), tip " << tip_share;
      EXPECT_GT(glm::degrees(bow.tip_turn), 2 * chord) << "the tip bends further than the chord";
      EXPECT_LT(glm::length(tip), bow.tip) << "a bow is shorter than the rod";
      EXPECT_GT(glm::length(tip), 0.95f * bow.tip) << "but the rod is not squashed";
      // The grip and the reel stay where they are painted.
      for (float s : {0.0f, bow.bend_from * 0.5f, bow.bend_from})
        for (float n : {-0.04f, 0.04f}) {
          const glm::vec2 p = pivot + along * s + across * n;
          EXPECT_LT(glm::length(bow_point(bow, p) - p), 1e-5f) << s;
        }
      // Further up the blank bends more: the heading turns more over the top third than the
      // middle third, and the rod keeps its thickness.
      const float third = (bow.tip - bow.bend_from) / 3;
      auto mid = [&](float s) { return bow_point(bow, pivot + along * s); };
      const float a = bow.bend_from + third, b = a + third, eps = 1e-3f;
      const float middle_turn = heading(mid(a - eps), mid(a)) - heading(mid(b - eps), mid(b));
      const float top_turn = heading(mid(b - eps), mid(b)) - heading(mid(bow.tip - eps), mid(bow.tip));
      EXPECT_GT(middle_turn, 0);
      EXPECT_GT(top_turn, 1.5f * middle_turn);
      EXPECT_NEAR(glm::length(bow_point(bow, pivot + along * b + across * 0.03f) - mid(b)), 0.03f, 1e-4f);
    }
}

}  // namespace
