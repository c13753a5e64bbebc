// The controller's side of the trip core: the core starts with the seed the server gave the
// trip and the conditions of the game state; each step its state is mirrored for the view; the
// inputs it takes are recorded by its step, and the record travels with each catch so the
// server can replay it.
#include <charconv>

#include "engine/core/engine.h"
#include "fishing/print_buoy_pos.h"
#include "fishing/record_text.h"
#include "state/variables.h"

namespace game::fishing {

namespace {
constexpr int kSeedWaitSteps = 150;  // 3 s without a seed: the trip starts on a local one
constexpr int kVipBigFishPerk = 1;
constexpr int kVipBigFishCharm = 2;
constexpr int kVipTargetPerk = 6;
constexpr int kCompetitionGroup = 15;  // competition_info element: the size group
constexpr int kLandingNet = 0;         // owned_etc element of the nets

std::uint64_t seed_of(const std::string& text) {
  std::uint64_t seed = 0;
  std::from_chars(text.data(), text.data() + text.size(), seed);
  return seed;
}
}  // namespace

void print_buoy_pos::start_trip_record() {
  core.reset();
  steps_waiting_for_seed = 0;
  variables.trip_seed.clear();  // no earlier trip's seed: the reply of trip_seed brings this one's
}

trip::TripTables print_buoy_pos::trip_tables() const {
  // The game's rod rows are raised for the player's levels already.
  return {&variables.fishlist,
          &variables.maplist,
          &variables.rodlist,
          &variables.floatlist,
          &variables.weightlist,
          &variables.hooklist,
          true};
}

rules::TripConditions print_buoy_pos::trip_conditions() const {
  rules::TripConditions c;
  c.ground = variables.selected_map;
  c.wind_speed = variables.wind_speed;
  c.tide_power = variables.tide_power;
  c.now_time = variables.now_time;
  c.rod_lv = element_int(variables.owned_rod_lv, variables.my_rod_index);
  c.rank_bonus = variables.rank_bonus;
  c.target_fish_index = variables.target_fish_index;
  c.target_fish_count = variables.target_fish_count;
  c.big_fish_perk = element_int(variables.vip_info, kVipBigFishPerk) >= 1;
  c.big_fish_charm = element_int(variables.vip_info, kVipBigFishCharm) >= 1;
  c.target_perk = element_int(variables.vip_info, kVipTargetPerk) >= 1;
  const std::string group = element_text(variables.competition_info, kCompetitionGroup);
  for (int g = 1; g <= 4; ++g)
    if (group == std::to_string(g)) c.competition_group = g;
  c.competition_time_ratio = competition_time_ratio(variables.competition_info);
  c.base_bait = variables.base_bait;
  c.prehit_count = variables.prehit_count;
  c.nets = element_int(variables.owned_etc, kLandingNet);
  c.fish12_catch_rate = variables.fish12_catch_rate;
  return c;
}

rules::CastGear print_buoy_pos::cast_gear() const {
  return {variables.my_waterlevel, variables.my_rod_index, variables.my_float_index,
          variables.my_weight_index, variables.my_hook_index};
}

bool print_buoy_pos::start_core() {
  std::uint64_t seed = seed_of(variables.trip_seed);
  if (seed == 0) {
    if (++steps_waiting_for_seed < kSeedWaitSteps) return false;
    // No answer: fish on a local seed (the server credits no catch of it).
    seed = static_cast<std::uint64_t>(engine().random().RandInt(1, 1 << 30));
  }
  const rules::TripConditions conditions = trip_conditions();
  core = std::make_unique<trip::TripCore>(trip_tables(), conditions, seed);
  trip_recorder.start(seed, conditions);
  record_cast();
  take_core_state();
  return true;
}

void print_buoy_pos::take_core_state() {
  const trip::TripState& s = core->state();
  remain = s.remain;
  remain_temp = s.remain_temp;
  rod_angle = s.rod_angle;
  rill_power = s.rill_power;
  road_power = s.road_power;
  road_sensitive = s.road_sensitive;
  road_height = s.road_height;
  line_gage = s.line_gage;
  line_gage_max = s.line_gage_max;
  pre_hit = s.pre_hit;
  is_hit = s.is_hit;
  hit_count = s.hit_count;
  hit_count_default = s.hit_count_default;
  fish_size = s.fish_size;
  fish_rank = s.fish_rank;
  fish_power = s.fish_power;
  fish_power_random = s.fish_power_random;
  fish_maxpower_rate = s.fish_maxpower_rate;
  fish_active_power = s.fish_active_power;
  fish_active_line = s.fish_active_line;
  fish_active_random = s.fish_active_random;
  fish_active_rate = s.fish_active_rate;
  fish_finish_power_rate = s.fish_finish_power_rate;
  hook_count = s.hook_count;
  same_rate = s.same_rate;
  fish_index = s.fish_index;
  prev_fish_index = s.prev_fish_index;
  fish_random_value = s.fish_random_value;
  fish_buff = s.fish_buff;
  water_level_type = s.water_level_type;
  catched_fish_index = s.catched_fish_index;
  if (s.fish_row >= 0 && static_cast<std::size_t>(s.fish_row) < variables.fishlist.size()) {
    const FishItem& f = variables.fishlist[static_cast<std::size_t>(s.fish_row)];
    fish_name = string_text(f.name);
    fish_src = f.src;
  }
  result_type = s.result_type;
  is_result_setting = s.is_result_setting;
  is_catch_time = s.is_catch_time;
  power_balance = s.power_balance;
  weight_balance = s.weight_balance;
  tide_power = s.tide_power;
  wind_speed = s.wind_speed;
  bouy_power = s.bouy_power;
  bouy_sensitive = s.bouy_sensitive;
  bouy_weight = s.bouy_weight;
  bouy2_weight = s.bouy2_weight;
  bouy2_tide_value = s.bouy2_tide_value;
  water_level = s.water_level;
  set_water_level = s.set_water_level;
  water_level_angle = s.water_level_angle;
  is_reel_btn = s.is_reel_btn;
  auto_reel = s.auto_reel;
  groggy_time = s.groggy_time;
  groggy_resettime = s.groggy_resettime;
  is_groggy = s.is_groggy;
  groggy_time_max = s.groggy_time_max;
  groggy_resettime_max = s.groggy_resettime_max;
  is_dbreq = s.is_dbreq;
  is_bait_minus = s.is_bait_minus;
  is_finish_power = s.is_finish_power;
  hit_time_max = s.hit_time_max;
  line_went_slack = s.line_went_slack;
  buoyancy_weight = s.buoyancy_weight;
  buoy_default = {s.buoy_default.x, s.buoy_default.y, s.buoy_default.z};
  variables.is_result = s.is_result;
  variables.base_bait = s.base_bait;
  variables.prehit_count = s.prehit_count;
  variables.target_fish_count = s.target_fish_count;
}

void print_buoy_pos::is_hit_calc() {
  if (!core || exit_popup_open()) return;  // no bite behind the exit popup
  core->bite_check_now();
  take_core_state();
  show_core_events(0);
}

void print_buoy_pos::fish_random_calc() {
  if (!core || exit_popup_open()) return;  // the fish waits behind the exit popup too
  core->fish_pull_now();
  take_core_state();
  show_core_events(0);
}

void print_buoy_pos::record_input(rules::TripInputKind kind) { trip_recorder.add(core->steps(), kind); }

void print_buoy_pos::record_cast() {
  const rules::CastGear gear = cast_gear();
  if (core->cast(gear)) trip_recorder.add(core->steps(), rules::TripInputKind::Cast, gear);
}

// The landing is seen in the step that opened its popup, the one the core has just run.
void print_buoy_pos::record_landing() { trip_recorder.add(core->steps() - 1, rules::TripInputKind::Landed); }

std::string print_buoy_pos::trip_record_text() const {
  return rules::encode_trip_record(trip_recorder.record());
}

}  // namespace game::fishing
