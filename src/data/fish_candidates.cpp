// The candidate tests of the fish choice, in the order the fishing scene applies them.
#include "data/fish_candidates.h"

#include <algorithm>

namespace data {

float cast_distance_m(const game::RodItem& rod, const game::FloatItem& float_item, float wind_speed) {
  return (float_item.weight + rod.road_height * 0.02f) * ((100.0f - wind_speed) / 100.0f);
}

int water_layer(float water_level_m, float bottom_depth_m) {
  // The last test that holds wins: within 1 m of the bottom beats "at most 1 m deep".
  if (water_level_m >= bottom_depth_m - 1.0f) return kLayerBottom;
  return kLayerMidWater;
}

bool is_fish_candidate(const game::FishItem& fish, const game::MapItem& ground, const BaitPlace& place) {
  if (place.ground == kBoatGround && fish.type != 1) return false;
  const float tide_shift = 1.0f - place.tide_knots * 0.125f;  // m: an eighth of a metre per knot
  if (!(static_cast<float>(fish.waterlevel_min) + tide_shift <= place.water_level_m &&
        place.water_level_m < static_cast<float>(fish.waterlevel_max) + tide_shift)) {
    return false;
  }
  if (fish.waterlevel != place.layer) return false;
  if (!(place.distance_m <= fish.distancelevel)) return false;
  if (place.layer == kLayerBottom) {
    const bool shares_bottom = (fish.sand && ground.sand) || (fish.rock && ground.rock) ||
                               (fish.coral && ground.coral) || (fish.grass && ground.grass);
    if (!shares_bottom) return false;
  }
  return true;
}

RigReach rig_reach(int ground, const game::RodItem& rod, const game::FloatItem& float_item,
                   const game::WeightItem& sinker, float set_depth_m) {
  RigReach reach;
  reach.ground = ground;
  reach.max_distance_m = cast_distance_m(rod, float_item, kTripWindMinMs);
  reach.set_depth_m = set_depth_m;
  reach.sinks_past_set_depth = float_item.bouy_power < sinker.bouy2_weight;
  return reach;
}

bool can_bite_within(const game::FishItem& fish, const game::MapItem& ground, const RigReach& reach) {
  const float farthest = std::min(reach.max_distance_m, fish.distancelevel);
  if (farthest < 0) return false;
  BaitPlace place;
  place.ground = reach.ground;
  place.tide_knots = kTripTideMaxKnots;  // shifts the band least, to waterlevel_min itself
  place.water_level_m = std::max(static_cast<float>(fish.waterlevel_min), 0.0f);
  float bottom = farthest * ground.water_level;
  place.distance_m = farthest;
  if (fish.waterlevel == kLayerBottom && ground.water_level > 0) {
    // The bottom within a metre under the bait, as far out as that lies and the cast reaches.
    bottom = std::min(place.water_level_m + 1.0f, bottom);
    place.distance_m = bottom / ground.water_level;
  }
  const float deepest = reach.sinks_past_set_depth ? bottom : std::min(reach.set_depth_m, bottom);
  if (place.water_level_m > deepest) return false;
  place.layer = water_layer(place.water_level_m, bottom);
  return is_fish_candidate(fish, ground, place);
}

std::vector<std::size_t> fish_candidates(const std::vector<game::FishItem>& fish, const game::MapItem& ground,
                                         const BaitPlace& place) {
  std::vector<std::size_t> rows;
  for (std::size_t i = 0; i < fish.size(); ++i) {
    if (is_fish_candidate(fish[i], ground, place)) rows.push_back(i);
  }
  return rows;
}

}  // namespace data
