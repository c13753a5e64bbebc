// The pull table, tension relief, fight end and the line-gauge colour.
#include "fishing/fight_rules.h"

namespace game::fishing {

Pull classify_pull(float pull, float fish_power, float maxpower_rate) {
  if (pull >= fish_power * maxpower_rate) return Pull::Strong;
  if (pull >= 0.6f * fish_power) return Pull::Medium;
  if (pull >= 0.5f * fish_power) return Pull::Firm;
  if (pull >= 0.3f * fish_power) return Pull::Steady;
  return Pull::Light;
}

float pull_sink_rate(Pull row, float pull) {
  switch (row) {
    case Pull::Firm:
      return 2 * pull;
    case Pull::Steady:
      return 1.5f * pull;
    case Pull::Light:
      return pull;
    default:
      return 0;
  }
}

float tension_relief_per_s(bool reeling, float rod_angle, float road_power) {
  float relief = 0;
  if (!reeling) relief += 10 * road_power;
  if (rod_angle == 90) relief += 20 * road_power;
  return relief;
}

FightEnd fight_end(float float_z, float line_gage, float line_gage_max) {
  if (line_gage <= 0 || line_gage >= line_gage_max) return FightEnd::LineLost;
  if (float_z <= 20) return FightEnd::Landed;
  return FightEnd::None;
}

TensionZone tension_zone(float k) {
  if (k < kSlackBelow) return TensionZone::Slack;
  if (k < kSafeFrom) return TensionZone::RiskyLow;
  if (k <= kSafeTo) return TensionZone::Safe;
  if (k < kBreakingFrom) return TensionZone::RiskyHigh;
  return TensionZone::Breaking;
}

glm::vec4 line_gage_color(float k, bool groggy, glm::vec4 current) {
  glm::vec4 c = current;
  if (k >= 0 && k <= 1) c = {1, 0, 0, 0.4f};
  if (k >= 0.15f && k <= 0.85f) c = {1, 1, 0, 0.4f};
  if (k >= 0.3f && k <= 0.7f) c = {0, 1, 0, 0.4f};
  if (groggy) c = {0, 0, 0, 0.6f};
  return c;
}

}  // namespace game::fishing
