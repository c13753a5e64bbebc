// The fight's rules: which row of the pull table a pull falls in, the tension the rod takes
// off per second, and the end of a fight. Pure.
#pragma once

namespace trip {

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

}  // namespace trip
