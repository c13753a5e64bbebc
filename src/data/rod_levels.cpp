// The rod upgrade rule: which values a level raises, by rod type.
#include "data/rod_levels.h"

namespace data {

void raise_rod_for_level(game::RodItem& rod, int level) {
  const auto steps = static_cast<float>(level - 1);
  switch (rod.type) {
    case 1:
      rod.line_gage_max += 10.0f * steps;
      rod.rill_power += 2.0f * steps;
      break;
    case 2:
      rod.road_power += 0.1f * steps;
      rod.line_gage_max += 5.0f * steps;
      break;
    case 3:
      rod.line_gage_max += 5.0f * steps;
      rod.rill_power += 5.0f * steps;
      break;
    default:
      break;
  }
}

}  // namespace data
