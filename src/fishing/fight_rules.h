// The fight's rules that do not touch the scene: which row of the pull table a pull falls in,
// the tension the rod takes off per second, the end of a fight, and the line-gauge colour.
// Pure.
#pragma once

#include <glm/vec4.hpp>

namespace game::fishing {

// Rows of the pull table, strongest first: strong (>= P x maxpower rate), medium (>= 0.6 P),
// then >= 0.5 P, >= 0.3 P, and the rest.
enum class Pull { Strong, Medium, Firm, Steady, Light };
Pull classify_pull(float pull, float fish_power, float maxpower_rate);

// Metres the float is pulled down per second by a pull below the medium row (0 for the
// strong and medium rows, which take line instead).
float pull_sink_rate(Pull row, float pull);

// Tension the rod takes off per second while hooked and not stunned: 10 x road power without
// reeling, 20 x road power with the rod at exactly 90, both when both hold.
float tension_relief_per_s(bool reeling, float rod_angle, float road_power);

// How a fight ends in one step: landed (the float at z 20 or nearer) unless the line is lost
// in the same step (tension at or below 0 or at or above the maximum), which wins.
enum class FightEnd { None, Landed, LineLost };
FightEnd fight_end(float float_z, float line_gage, float line_gage_max);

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
