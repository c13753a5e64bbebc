// The old fisherman's lesson for each moment of a bite and a fight, and the tension zones the
// gauge draws.
#include <gtest/gtest.h>

#include "fishing/lessons.h"

namespace {

using game::fishing::LessonMoment;
using game::fishing::TensionZone;
using game::fishing::TripPhase;

// The last two rows fix the order of precedence. Both have a breaking tension, which alone gives
// 381, but a stun turns that into 377, and a net in reach overrides the stun with 389. Fields left
// out of a row take the struct's defaults: no stun, no reeling, no net.
TEST(Lessons, FollowWhatThePlayerMustDoNow) {
  struct Case {
    const char* what;
    LessonMoment now;
    int lesson;
  } cases[] = {
      {"waiting: the waiting lessons take turns", {TripPhase::Waiting}, 0},
      {"a bite: strike at once", {TripPhase::Bite}, 352},
      {"reeling in the safe zone", {TripPhase::Hooked, TensionZone::Safe, false, true}, 380},
      {"not reeling in the safe zone: the rod rises", {TripPhase::Hooked, TensionZone::Safe}, 387},
      {"breaking: let go", {TripPhase::Hooked, TensionZone::Breaking, false, true}, 381},
      {"risky above safe: let go", {TripPhase::Hooked, TensionZone::RiskyHigh, false, true}, 381},
      {"slack: reel a little", {TripPhase::Hooked, TensionZone::Slack}, 382},
      {"risky below safe: reel a little", {TripPhase::Hooked, TensionZone::RiskyLow}, 382},
      {"stunned: reel hard", {TripPhase::Hooked, TensionZone::Breaking, true}, 377},
      {"the net shows: net it", {TripPhase::Hooked, TensionZone::Breaking, true, true, true}, 389},
  };
  for (const auto& c : cases) EXPECT_EQ(lesson_for(c.now), c.lesson) << c.what;
}

// A bound belongs to the zone nearer the middle at 0.15, 0.3 and 0.7, while 0.85 already counts as
// Breaking. A tension past the limit, such as 1.2, stays in Breaking.
TEST(Lessons, TensionZonesAtTheirBounds) {
  struct Case {
    float k;
    TensionZone zone;
  } cases[] = {{0, TensionZone::Slack},        {0.149f, TensionZone::Slack}, {0.15f, TensionZone::RiskyLow},
               {0.3f, TensionZone::Safe},      {0.7f, TensionZone::Safe},    {0.71f, TensionZone::RiskyHigh},
               {0.85f, TensionZone::Breaking}, {1.2f, TensionZone::Breaking}};
  for (const auto& c : cases) EXPECT_EQ(game::fishing::tension_zone(c.k), c.zone) << c.k;
}

}  // namespace
