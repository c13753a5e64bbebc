// The pull table, tension relief and the fight's end.
#include "trip/fight_rules.h"

namespace trip {

Pull classify_pull(float pull, float fish_power, float maxpower_rate) {
  // Tested strongest first, so each row ends where the one before it begins. Fish power 4 at rate
  // 0.95 gives strong from 3.8, medium from 2.4, firm from 2 and steady from 1.2.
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
  // The exact comparison works because step_idle() sets the angle to 90 itself before it asks for
  // the relief.
  if (rod_angle == 90) relief += 20 * road_power;
  return relief;
}

FightEnd fight_end(float float_z, float line_gage, float line_gage_max) {
  if (line_gage <= 0 || line_gage >= line_gage_max) return FightEnd::LineLost;
  if (float_z <= 20) return FightEnd::Landed;
  return FightEnd::None;
}

}  // namespace trip
