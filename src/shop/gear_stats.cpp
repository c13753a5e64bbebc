// The compare line of the detail panel, from the item tables and the shown labels' strings.
#include "shop/gear_stats.h"

#include <utility>
#include <vector>

#include "base/text.h"
#include "net/texts.h"
#include "shop/rod_values.h"
#include "state/variables.h"

namespace game::shop {

namespace {

constexpr int kRodLiftString = 331, kLineStrengthString = 333, kReelSpeedString = 334,
              kSensitivityString = 335, kBuoyancyString = 437, kWeightString = 438, kTideDriftString = 439;

// Each label stays with its value on one line (no-break spaces), and a line breaks only after a
// separating dot, never before one.
std::string joined(const std::vector<std::pair<int, float>>& values) {
  constexpr const char* kNoBreakSpace = "\u00a0";
  std::string line;
  for (const auto& [label, value] : values) {
    if (!line.empty()) line += std::string(kNoBreakSpace) + "\u00b7 ";
    line += base::replace_all(string_text(label), " ", kNoBreakSpace) + kNoBreakSpace + short_number(value);
  }
  return line;
}

}  // namespace

std::string gear_stats(ItemKind kind, int number) {
  const auto& v = variables;
  switch (kind) {
    case ItemKind::Rod:
      if (const RodItem* r = row_at(v.rodlist, number))
        return joined({{kLineStrengthString, r->line_gage_max},
                       {kReelSpeedString, r->rill_power},
                       {kRodLiftString, r->road_height}});
      break;
    case ItemKind::Float:
      if (const FloatItem* f = row_at(v.floatlist, number))
        return joined({{kBuoyancyString, f->bouy_power},
                       {kWeightString, f->weight},
                       {kSensitivityString, f->sensitive}});
      break;
    case ItemKind::Sinker:
      if (const WeightItem* w = row_at(v.weightlist, number))
        return joined({{kWeightString, w->bouy2_weight}, {kTideDriftString, w->tide_value}});
      break;
    case ItemKind::Hook:
    case ItemKind::Depth:
      break;
  }
  return "";
}

}  // namespace game::shop
