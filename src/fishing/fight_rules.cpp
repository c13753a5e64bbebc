// The tension gauge's zones and the line-gauge colour.
#include "fishing/fight_rules.h"

namespace game::fishing {

// The tests run upward, so each needs only its upper bound: 0.15 is already RiskyLow, 0.7 still
// Safe and 0.85 Breaking.
TensionZone tension_zone(float k) {
  if (k < kSlackBelow) return TensionZone::Slack;
  if (k < kSafeFrom) return TensionZone::RiskyLow;
  if (k <= kSafeTo) return TensionZone::Safe;
  if (k < kBreakingFrom) return TensionZone::RiskyHigh;
  return TensionZone::Breaking;
}

glm::vec4 line_gage_color(float k, bool groggy, glm::vec4 current) {
  glm::vec4 c = current;
  // Later matches overwrite earlier ones: 0.2 ends yellow, 0.5 green, and a stun wins at any k.
  if (k >= 0 && k <= 1) c = {1, 0, 0, 0.4f};
  if (k >= 0.15f && k <= 0.85f) c = {1, 1, 0, 0.4f};
  if (k >= 0.3f && k <= 0.7f) c = {0, 1, 0, 0.4f};
  if (groggy) c = {0, 0, 0, 0.6f};
  return c;
}

}  // namespace game::fishing
