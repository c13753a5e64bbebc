// The fight's clicks by tension: louder and, for the drag, higher as the line nears breaking.
#include <gtest/gtest.h>

#include "fishing/fight_sounds.h"

namespace {

using namespace game::fishing;

TEST(FightSounds, ClicksGrowLouderAndTheDragHigherWithTheTension) {
  struct Case {
    float tension, volume, pitch;
  } cases[] = {
      {-0.5f, kClicksQuiet, kDragLowPitch},  // below slack: as slack
      {0, kClicksQuiet, kDragLowPitch},
      {0.5f, (kClicksQuiet + 1) / 2, (kDragLowPitch + kDragHighPitch) / 2},
      {1, 1, kDragHighPitch},
      {1.3f, 1, kDragHighPitch},  // past the limit: no louder, no higher
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(clicks_volume(c.tension), c.volume) << c.tension;
    EXPECT_FLOAT_EQ(drag_pitch(c.tension), c.pitch) << c.tension;
  }
  EXPECT_GT(kDragHighPitch / kDragLowPitch, 1.5f) << "more than a fifth between slack and snap";
}

}  // namespace
