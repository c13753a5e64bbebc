// The controller's side of the trip core: the core starts with the seed the server gave the
// trip and the conditions of the game state; each step the trip's counts go into the game
// state; the inputs it takes are recorded by its step, and the record travels with each catch
// so the server can replay it.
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
  sync_game_state();
  return true;
}

void print_buoy_pos::sync_game_state() {
  const trip::TripState& s = core->state();
  variables.is_result = s.result.is_result;
  variables.base_bait = s.counts.base_bait;
  variables.prehit_count = s.counts.prehit_count;
  variables.target_fish_count = s.counts.target_fish_count;
}

std::string print_buoy_pos::fish_name() const {
  const FishItem* f = row_at(variables.fishlist, trip_state().fish.fish_row);
  return f ? string_text(f->name) : std::string();
}

std::string print_buoy_pos::fish_src() const {
  const FishItem* f = row_at(variables.fishlist, trip_state().fish.fish_row);
  return f ? f->src : std::string();
}

void print_buoy_pos::is_hit_calc() {
  if (!core || exit_popup_open()) return;  // no bite behind the exit popup
  core->bite_check_now();
  sync_game_state();
  show_core_events(0);
}

void print_buoy_pos::fish_random_calc() {
  if (!core || exit_popup_open()) return;  // the fish waits behind the exit popup too
  core->fish_pull_now();
  sync_game_state();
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
