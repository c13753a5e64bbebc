// Rod value texts and the one-level upgrade step.
#include "shop/rod_values.h"

#include <cstdio>

#include "data/rod_levels.h"

namespace game::shop {

std::string short_number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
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
  // the level raises it.
  const std::array<float RodItem::*, 3> middle = {&RodItem::road_power, &RodItem::line_gage_max,
                                                  &RodItem::rill_power};
  for (std::size_t i = 0; i < middle.size(); ++i) {
    const float before = rod.*middle[i], after = raised.*middle[i];
    std::string text = short_number(before);
    if (after != before) text += " + " + short_number(after - before);
    out.values[i + 1] = text;
  }
  rod = raised;
  return out;
}

}  // namespace game::shop
