// The rod upgrade rule: which values a level raises, by rod type.
#include "data/rod_levels.h"

namespace data {

RodLevelStep rod_level_step(int type) {
  switch (type) {
    case 1:
      return {.line_gage_max = 10.0f, .rill_power = 2.0f};
    case 2:
      return {.road_power = 0.1f, .line_gage_max = 5.0f};
    case 3:
      return {.line_gage_max = 5.0f, .rill_power = 5.0f};
    default:
      return {};
  }
}

void raise_rod_for_level(game::RodItem& rod, int level) {
  const auto steps = static_cast<float>(level - 1);
  const RodLevelStep step = rod_level_step(rod.type);
  rod.road_power += step.road_power * steps;
  rod.line_gage_max += step.line_gage_max * steps;
  rod.rill_power += step.rill_power * steps;
}

}  // namespace data
