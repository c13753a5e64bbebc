// The fight as the tension gauge draws it: its zones and the line-gauge colour. The fight's
// own rules live in the trip core (trip/fight_rules.h). Pure.
#pragma once

#include <glm/vec4.hpp>

#include "trip/fight_rules.h"

namespace game::fishing {

using trip::classify_pull;
using trip::fight_end;
using trip::FightEnd;
using trip::Pull;
using trip::pull_sink_rate;
using trip::tension_relief_per_s;

// The zones of the tension gauge by the tension ratio k, as the gauge draws and labels them:
// slack below 0.15 (the fish can throw the hook), risky from 0.15 and from 0.7, safe from 0.3
// to 0.7, breaking from 0.85 (the line can snap).
enum class TensionZone { Slack, RiskyLow, Safe, RiskyHigh, Breaking };
inline constexpr float kSlackBelow = 0.15f, kSafeFrom = 0.3f, kSafeTo = 0.7f, kBreakingFrom = 0.85f;
TensionZone tension_zone(float k);

// Colour of the line gauge for the tension ratio k, starting from `current`: red in 0..1,
// yellow in 0.15..0.85, green in 0.3..0.7, black while stunned; outside 0..1 unchanged.
glm::vec4 line_gage_color(float k, bool groggy, glm::vec4 current);

}  // namespace game::fishing
