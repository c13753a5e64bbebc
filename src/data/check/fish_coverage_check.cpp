// Fish-choice coverage: on every ground, wherever any rod and float can cast in the trip's
// weather and for every line depth the shop sells, some fish can bite once the bait has sunk.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "data/check/checks.h"
#include "data/fish_candidates.h"

namespace data {
namespace {

constexpr int kMinLineDepthM = 3;
constexpr int kMaxLineDepthM = 20;
constexpr float kTideSamplesKnots[] = {4.0f, 6.0f, 8.0f};  // a trip's tide is 4 to 8 kn
constexpr float kMinWindMs = 2.0f;                         // wind is 2 m/s to the tide's value
constexpr float kWindStepMs = 0.5f;
constexpr float kDistanceStepM = 0.1f;

struct Interval {
  float low, high;
};

// Distances (m) the gear can cast at in a trip with this tide: each rod and float over the
// winds 2 .. tide, as merged intervals sampled every 0.1 m and at both ends.
std::vector<float> cast_distances(const LoadedTables& t, float tide_knots) {
  std::vector<Interval> intervals;
  for (const game::RodItem& rod : t.rods) {
    for (const game::FloatItem& float_item : t.floats) {
      float low = cast_distance_m(rod, float_item, kMinWindMs), high = low;
      for (float wind = kMinWindMs; wind <= tide_knots; wind += kWindStepMs) {
        const float d = cast_distance_m(rod, float_item, wind);
        low = std::min(low, d);
        high = std::max(high, d);
      }
      const float at_max_wind = cast_distance_m(rod, float_item, tide_knots);
      intervals.push_back({std::min(low, at_max_wind), std::max(high, at_max_wind)});
    }
  }
  std::sort(intervals.begin(), intervals.end(),
            [](const Interval& a, const Interval& b) { return a.low < b.low; });
  std::vector<float> samples;
  for (std::size_t i = 0; i < intervals.size();) {
    Interval merged = intervals[i++];
    while (i < intervals.size() && intervals[i].low <= merged.high)
      merged.high = std::max(merged.high, intervals[i++].high);
    for (float d = merged.low; d < merged.high; d += kDistanceStepM) samples.push_back(d);
    samples.push_back(merged.high);
  }
  return samples;
}

struct Gap {
  float lowest_distance = 0, highest_distance = 0;
  std::set<float> tides;
};

std::string describe(float value) {
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(1);
  out << value;
  return out.str();
}

}  // namespace

void check_fish_coverage(const LoadedTables& tables, Problems& problems) {
  if (tables.fish.empty() || tables.maps.empty() || tables.rods.empty() || tables.floats.empty()) {
    problems.push_back(
        "fish choice: coverage not checked (fishlist, maplist, rodlist and floatlist must all load)");
    return;
  }
  // (ground, line depth, layer) -> where no fish can bite.
  std::map<std::tuple<std::size_t, int, int>, Gap> gaps;
  for (const float tide : kTideSamplesKnots) {
    const std::vector<float> distances = cast_distances(tables, tide);
    for (std::size_t ground = 0; ground < tables.maps.size(); ++ground) {
      const game::MapItem& map = tables.maps[ground];
      for (int depth = kMinLineDepthM; depth <= kMaxLineDepthM; ++depth) {
        for (const float distance : distances) {
          const float bottom = distance * map.water_level;
          BaitPlace place;
          place.ground = static_cast<int>(ground);
          place.water_level_m =
              std::min(static_cast<float>(depth), bottom);  // the bait sinks to the line or the bottom
          place.layer = water_layer(place.water_level_m, bottom);
          place.distance_m = distance;
          place.tide_knots = tide;
          const bool any =
              std::any_of(tables.fish.begin(), tables.fish.end(),
                          [&](const game::FishItem& fish) { return is_fish_candidate(fish, map, place); });
          if (any) continue;
          auto [it, inserted] = gaps.try_emplace({ground, depth, place.layer}, Gap{distance, distance, {}});
          it->second.lowest_distance = std::min(it->second.lowest_distance, distance);
          it->second.highest_distance = std::max(it->second.highest_distance, distance);
          it->second.tides.insert(tide);
        }
      }
    }
  }
  for (const auto& [key, gap] : gaps) {
    const auto& [ground, depth, layer] = key;
    std::string tides;
    for (const float tide : gap.tides) tides += (tides.empty() ? "" : ", ") + describe(tide);
    problems.push_back("fish choice: ground " + std::to_string(ground) + ", line depth " +
                       std::to_string(depth) + " m: no fish can bite " +
                       (layer == kLayerBottom ? "at the bottom" : "in mid-water") + " at cast distances " +
                       describe(gap.lowest_distance) + " to " + describe(gap.highest_distance) + " m (tide " +
                       tides + " kn)");
  }
}

}  // namespace data
