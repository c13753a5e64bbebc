// The fish-choice filter: which fish of the table can bite where the bait is. Pure; the
// fishing scene weighs the candidates, the data check verifies every ground has some, and the
// server credits only catches the same filter lets bite somewhere the rig can reach.
#pragma once

#include <cstddef>
#include <vector>

#include "data/rows.h"
#include "rules/competition_rules.h"

namespace data {

inline constexpr int kLayerMidWater = 2;
inline constexpr int kLayerBottom = 3;
using rules::kBoatGround;
// A trip's weather: tide 4 to 8 kn, wind 2 m/s up to the tide's value.
inline constexpr float kTripTideMinKnots = 4.0f;
inline constexpr float kTripTideMaxKnots = 8.0f;
inline constexpr float kTripWindMinMs = 2.0f;

// Distance (m) at which a cast puts the float: (float weight + rod lift x 0.02) scaled down by
// the wind, (100 - wind) / 100.
float cast_distance_m(const game::RodItem& rod, const game::FloatItem& float_item, float wind_speed);

// Water layer of the bait at depth `water_level_m` over a bottom `bottom_depth_m` deep:
// 2 (mid-water, also any bait at most 1 m deep) or 3 (within 1 m of the bottom).
int water_layer(float water_level_m, float bottom_depth_m);

// Where the bait is when a bite is checked.
struct BaitPlace {
  int ground = 0;              // ground number (row of maplist)
  float water_level_m = 0;     // bait depth
  int layer = kLayerMidWater;  // water_layer(...) of the bait
  float distance_m = 0;        // float distance
  float tide_knots = 0;        // tide strength of the trip
};

// True when `fish` passes every candidate test, in order: the boat ground takes only type 1;
// waterlevel_min + a <= depth < waterlevel_max + a with a = 1 - tide / 8; the fish's layer is
// the bait's; distance <= distancelevel; at the bottom the fish and the ground share a bottom
// kind.
bool is_fish_candidate(const game::FishItem& fish, const game::MapItem& ground, const BaitPlace& place);

// Everywhere a rig can put its bait on a trip: up to its cast distance in the weakest wind
// (reeling in only brings the float closer), down to the set depth, or to the bottom when the
// sinker outweighs the float (the load drags the rig past the set depth).
struct RigReach {
  int ground = 0;
  float max_distance_m = 0;
  float set_depth_m = 0;
  bool sinks_past_set_depth = false;
};
RigReach rig_reach(int ground, const game::RodItem& rod, const game::FloatItem& float_item,
                   const game::WeightItem& sinker, float set_depth_m);

// True when is_fish_candidate holds for `fish` at some bait place within `reach` on `ground`,
// in some trip tide. The place tried is the easiest one: the strongest tide (the shallowest
// band), the bait at the top of the fish's band, and the float as far out as the fish allows
// (mid-water) or where the bottom lies just under the bait (at the bottom).
bool can_bite_within(const game::FishItem& fish, const game::MapItem& ground, const RigReach& reach);

// Row positions of the candidates in table order.
std::vector<std::size_t> fish_candidates(const std::vector<game::FishItem>& fish, const game::MapItem& ground,
                                         const BaitPlace& place);

}  // namespace data
