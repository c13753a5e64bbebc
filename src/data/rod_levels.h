// Raising a rod's table values for its upgrade level (values as read are a level-1 rod).
#pragma once

#include "data/rows.h"

namespace data {

// In place, for level L: type 1 adds 10 (L-1) to line_gage_max and 2 (L-1) to rill_power;
// type 2 adds 0.1 (L-1) to road_power and 5 (L-1) to line_gage_max; type 3 adds 5 (L-1) to
// both line_gage_max and rill_power. Other types are left unchanged.
void raise_rod_for_level(game::RodItem& rod, int level);

// What one level adds to each value for a rod of `type` (all 0 for a type with no step).
struct RodLevelStep {
  float road_power = 0;
  float line_gage_max = 0;
  float rill_power = 0;
};
RodLevelStep rod_level_step(int type);

}  // namespace data
