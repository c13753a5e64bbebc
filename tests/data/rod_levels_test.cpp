// The rod level rule: what each rod type gains per level above 1.
#include "data/rod_levels.h"

#include <gtest/gtest.h>

namespace {

// Raises a fresh rod per case and checks that gains grow with level - 1. Type 1 at level 3 takes
// two steps: rill_power 10 + 2 × 2 = 14 and line_gage_max 100 + 2 × 10 = 120. Types 4 and 0 gain
// nothing.
TEST(RodLevels, EachTypeRaisesItsOwnValues) {
  struct Case {
    int type, level;
    float rill_power, road_power, line_gage_max;  // after raising from 10, 1, 100
  };
  const Case cases[] = {
      {1, 1, 10, 1, 100},  {1, 3, 14, 1, 120}, {2, 3, 10, 1.2f, 110}, {3, 3, 20, 1, 110},
      {2, 11, 10, 2, 150}, {4, 5, 10, 1, 100}, {0, 2, 10, 1, 100},
  };
  for (const Case& c : cases) {
    // Built anew for each case because raising changes the rod in place.
    game::RodItem rod{1, "rod", 10, 120, 1, 2, 100, 500, 2, 3, 4, c.type};
    data::raise_rod_for_level(rod, c.level);
    EXPECT_FLOAT_EQ(rod.rill_power, c.rill_power) << c.type << " L" << c.level;
    EXPECT_FLOAT_EQ(rod.road_power, c.road_power) << c.type << " L" << c.level;
    EXPECT_FLOAT_EQ(rod.line_gage_max, c.line_gage_max) << c.type << " L" << c.level;
    EXPECT_FLOAT_EQ(rod.road_height, 120) << "never raised";
    EXPECT_FLOAT_EQ(rod.road_sensitive, 2) << "never raised";
  }
}

}  // namespace
