// Rolling a trip into the game state.
#include "lobby/trip_roll.h"

#include <ctime>

#include "engine/core/random.h"
#include "state/variables.h"

namespace game::lobby {

int current_minute() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_min;
}

void roll_trip(engine::Random& random, int minute_of_hour) {
  auto& v = variables;
  // Integer division gives twelve slots, 0 to 11: minute 4 is slot 0, minute 59 slot 11.
  v.now_time = minute_of_hour / 5;
  v.tide_power = random.U(4.0f, 8.0f);
  // Rolled after the tide, which is its upper bound: a tide of 6 allows wind from 2 to 6.
  v.wind_speed = random.U(2.0f, v.tide_power);
  v.base_bait = kTripBaits;
  v.prehit_count = 0;
  v.notice_no = -1;
  v.target_fish_count = 0;
  v.get_point = 0;
  v.total_point = 0;
}

}  // namespace game::lobby
