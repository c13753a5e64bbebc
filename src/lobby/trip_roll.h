// A new trip's values, rolled whenever a ground is chosen: the time slot from the clock, the
// tide and wind, five baits and zeroed scores.
#pragma once

#include "engine/core/random.h"

namespace game::lobby {

inline constexpr int kTripBaits = 5;

// The minute of the hour on the local clock (0..59).
int current_minute();
// now_time = minute / 5; tide_power U(4, 8); wind_speed U(2, tide_power); base_bait 5;
// prehit_count, target_fish_count, get_point, total_point 0; notice_no -1.
void roll_trip(engine::Random& random, int minute_of_hour);

}  // namespace game::lobby
