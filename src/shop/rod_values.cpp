// Rod value texts and the one-level upgrade step.
#include "shop/rod_values.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "data/rod_levels.h"

namespace game::shop {

std::string short_number(float value) {
  // Rounded to 4 decimals first: the tables carry at most one, and a float raised by tenths
  // level after level drifts in the seventh digit (2.599999).
  const double rounded = std::round(static_cast<double>(value) * 1e4) / 1e4;
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", rounded);
  return text;
}

std::array<std::string, kRodValues> rod_value_texts(const RodItem& rod) {
  return {short_number(rod.road_height),    short_number(rod.road_power),
          short_number(rod.line_gage_max),  short_number(rod.rill_power),
          short_number(rod.road_sensitive), std::to_string(rod.groggy1 * rod.groggy2)};
}

std::array<std::string, kRodValues> rod_value_texts(const RodItem& rod, const RodItem& equipped) {
  std::array<std::string, kRodValues> texts = rod_value_texts(rod);
  const std::array<std::string, kRodValues> theirs = rod_value_texts(equipped);
  for (int i = 0; i < kRodValues; ++i) texts[i] += "(" + theirs[i] + ")";
  return texts;
}

UpgradeTexts raise_one_level(RodItem& rod) {
  UpgradeTexts out;
  out.values[0] = short_number(rod.road_height);
  out.values[4] = short_number(rod.road_sensitive);
  out.values[5] = std::to_string(rod.groggy1 * rod.groggy2);
  if (rod.type < 1 || rod.type > 3) return out;  // no upgrade step: values 2 to 4 stay
  RodItem raised = rod;
  data::raise_rod_for_level(raised, 2);  // level 2 = one level's increment
  // Values 2 to 4 (road_power, line_gage_max, rill_power): the old value, and " + step" where
  // the level raises it. The step is the rule's own number: the difference of the two floats
  // would print as 0.0999999.
  const data::RodLevelStep step = data::rod_level_step(rod.type);
  const std::array<std::pair<float, float>, 3> middle = {std::pair{rod.road_power, step.road_power},
                                                         std::pair{rod.line_gage_max, step.line_gage_max},
                                                         std::pair{rod.rill_power, step.rill_power}};
  for (std::size_t i = 0; i < middle.size(); ++i) {
    const auto [before, added] = middle[i];
    std::string text = short_number(before);
    if (added != 0) text += " + " + short_number(added);
    out.values[i + 1] = text;
  }
  rod = raised;
  return out;
}

}  // namespace game::shop
