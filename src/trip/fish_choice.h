// The fish choice of a bite check: the candidates that live where the bait is (the shared
// filter of data/fish_candidates.h), each weighed for the competition, the target fish, the
// night, the groundbait, the VIP perks and the rod level, then one drawn by weight. Pure.
#pragma once

#include <array>
#include <vector>

#include "base/random.h"
#include "data/rows.h"
#include "rules/catch_rules.h"
#include "rules/competition_rules.h"

namespace trip {

using game::FishItem;
using game::MapItem;

// The twelve competition fish (row positions and fish numbers) and their dedicated hooks 1..12,
// in the order of variables.fish12_catch_rate: the shared rules of rules/competition_rules.h.
using rules::dedicated_hook_of;
using rules::kCompetitionFish;

// What the weighing reads from the trip.
struct WeighingInputs {
  int ground = 0;              // variables.selected_map
  float water_level = 0;       // bait depth (m)
  float bottom_depth = 0;      // B (m)
  float distance = 0;          // float distance (m)
  float tide_power = 0;        // knots
  int target_fish_index = -1;  // row position of the target fish, -1 none
  int target_fish_count = 0;   // target fish landed this trip
  bool target_perk = false;    // vip_info[6] >= 1: bonus 8 instead of 6
  bool big_fish_perk = false;  // vip_info[1] >= 1: fish of rank below 28 weigh 0
  int now_time = 0;            // time slot 0..11
  int base_bait = 0;           // baits left
  int rod_lv = 1;              // level of the equipped rod
  std::array<float, 12> fish12_catch_rate{};
};

struct Weighing {
  int water_level_type = 0;  // layer of the bait, 2 or 3
  float same_rate = 0;       // target bonus of this weighing (0 when not a candidate)
  // Copies of the kept rows whose random_value is the running total of the weights.
  std::vector<FishItem> candidates;
  std::vector<int> rows;       // row position of each candidate
  std::vector<float> buffs;    // its fish_buff
  std::vector<int> rod_bonus;  // its rod-level bonus t
};

Weighing weigh_candidates(const std::vector<FishItem>& fishlist, const MapItem& ground,
                          const WeighingInputs& in);

// The draw over cumulative weights: a value from RandInt(0, last total) and the number of
// candidates whose total is below it. `candidates` must not be empty.
struct Draw {
  int value = 0;
  int index = 0;
};
Draw draw_candidate(const std::vector<FishItem>& candidates, base::Random& random);

// Nearest integer, halves to even.
using rules::round_half_even;

}  // namespace trip
