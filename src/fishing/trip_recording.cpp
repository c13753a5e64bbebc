// The trip record of the fishing scene: the inputs the player makes, stamped with the number
// of the fixed step that first sees them, and the seed the server gave the trip; it travels
// with each catch so the server can check the catch against the trip it belongs to.
#include <charconv>

#include "fishing/print_buoy_pos.h"
#include "state/variables.h"

namespace game::fishing {

void print_buoy_pos::start_trip_record() {
  trip_recorder.start(0);
  step_no = 0;
  variables.trip_seed.clear();  // no earlier trip's seed: the reply of trip_seed brings this one's
}

void print_buoy_pos::record_input(rules::TripInputKind kind) { trip_recorder.add(step_no, kind); }

void print_buoy_pos::record_cast() {
  trip_recorder.add(step_no, rules::TripInputKind::Cast,
                    {static_cast<int>(set_water_level), variables.my_rod_index, variables.my_float_index,
                     variables.my_weight_index, variables.my_hook_index});
}

std::string print_buoy_pos::trip_record_text() const {
  rules::TripRecord record = trip_recorder.record();
  std::uint64_t seed = 0;
  const std::string& text = variables.trip_seed;
  std::from_chars(text.data(), text.data() + text.size(), seed);  // 0 until the seed arrives
  record.seed = seed;
  return rules::encode_trip_record(record);
}

}  // namespace game::fishing
