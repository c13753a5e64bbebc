// The bot's gear choices: the next rod as soon as the coins beyond the entry reserve pay for it,
// the farthest-casting float and the heaviest sinker that float still carries, within a small
// share of the coins, and the best owned rig equipped.
#include "app/bot/gear_policy.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>

#include "state/variables.h"

namespace app::bot {
namespace {

using ::game::kFallbackFloat;
using ::game::kFallbackWeight;

// Floats and sinkers are used up by snags and strong fish: a purchase of one costs at most this
// share of the coins beyond the reserve, so the next rod stays in reach.
constexpr double kFloatShare = 0.35;
constexpr double kSinkerShare = 0.10;
// ... and cost at most this many trips' earnings. A farther cast reaches deeper water and
// bigger fish (a trip brings in a third more or better) and only the strongest fish take the
// float, so it soon pays for itself. A sinker goes with most lines lost and the free one
// already takes the bait down, so a heavier one must cost little against a trip.
constexpr double kFloatTrips = 4.0;
constexpr double kSinkerTrips = 0.25;
constexpr long long kUpgradeCoinsPerLevel = 100000;  // what the rig screen asks per level
constexpr int kMinDepth = 3, kMaxDepth = 20;         // the rig screen's depth rows (m)
constexpr float kTypicalWind = 5;                    // m/s; the lobby rolls 2 to 8
constexpr float kAboveBottomM = 1.5f;                // clear of the bottom layer (its last metre)

int count_at(const std::vector<int>& counts, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < counts.size() ? counts[static_cast<std::size_t>(i)] : 0;
}

bool float_usable(const GearView& v, int i) { return i == kFallbackFloat || count_at(v.owned_floats, i) > 0; }
bool sinker_usable(const GearView& v, int i) {
  return i == kFallbackWeight || count_at(v.owned_sinkers, i) > 0;
}

// The float that casts farthest, the more sensitive one on a tie.
bool float_better(const ::game::FloatItem& a, const ::game::FloatItem& b) {
  return a.weight != b.weight ? a.weight > b.weight : a.sensitive > b.sensitive;
}

// The dearest rod owned (rods get better as they get dearer); the equipped one if none is.
int best_rod(const GearView& v) {
  int best = -1;
  for (std::size_t i = 0; i < v.rods.size(); ++i)
    if (count_at(v.owned_rods, static_cast<int>(i)) > 0 &&
        (best < 0 || v.rods[i].price > v.rods[static_cast<std::size_t>(best)].price))
      best = static_cast<int>(i);
  return best >= 0 ? best : v.rod;
}

int best_float(const GearView& v) {
  int best = kFallbackFloat;
  for (std::size_t i = 0; i < v.floats.size(); ++i)
    if (float_usable(v, static_cast<int>(i)) &&
        float_better(v.floats[i], v.floats[static_cast<std::size_t>(best)]))
      best = static_cast<int>(i);
  return best;
}

// The heaviest usable sinker the float carries (a heavier one drags the rig below the set depth).
int best_sinker(const GearView& v, int float_no) {
  const float carries = v.floats[static_cast<std::size_t>(float_no)].bouy_power;
  int best = kFallbackWeight;
  for (std::size_t i = 0; i < v.sinkers.size(); ++i)
    if (sinker_usable(v, static_cast<int>(i)) && v.sinkers[i].bouy2_weight <= carries &&
        v.sinkers[i].bouy2_weight > v.sinkers[static_cast<std::size_t>(best)].bouy2_weight)
      best = static_cast<int>(i);
  return best;
}

bool tables_complete(const GearView& v) {
  return v.rods.size() == v.owned_rods.size() && v.floats.size() == v.owned_floats.size() &&
         v.sinkers.size() == v.owned_sinkers.size() &&
         static_cast<std::size_t>(kFallbackFloat) < v.floats.size() &&
         static_cast<std::size_t>(kFallbackWeight) < v.sinkers.size() && !v.rods.empty();
}

}  // namespace

GearPlan plan_purchases(const GearView& view, long long reserve) {
  GearPlan plan;
  if (!tables_complete(view)) return plan;
  GearView after = view;
  long long spare = view.coins - reserve;
  // The next rod up from the best one owned.
  const int rod = best_rod(view);
  const int rod_price = rod >= 0 && static_cast<std::size_t>(rod) < view.rods.size()
                            ? view.rods[static_cast<std::size_t>(rod)].price
                            : 0;
  for (std::size_t i = 0; i < view.rods.size(); ++i) {
    if (count_at(view.owned_rods, static_cast<int>(i)) > 0 || view.rods[i].price <= rod_price) continue;
    if (view.rods[i].price <= spare) {
      plan.buy.push_back({'a', static_cast<int>(i)});
      spare -= view.rods[i].price;
    }
    break;
  }
  // A float that casts farther than the best usable one, within its share.
  const double earned = static_cast<double>(view.earned_per_trip);
  const double float_budget = std::min(static_cast<double>(spare) * kFloatShare, earned * kFloatTrips);
  int pick = -1;
  for (std::size_t i = 0; i < view.floats.size(); ++i) {
    const auto& f = view.floats[i];
    if (static_cast<int>(i) == kFallbackFloat || f.price > float_budget) continue;
    if (!float_better(f, view.floats[static_cast<std::size_t>(best_float(after))])) continue;
    if (pick < 0 || float_better(f, view.floats[static_cast<std::size_t>(pick)])) pick = static_cast<int>(i);
  }
  if (pick >= 0) {
    plan.buy.push_back({'b', pick});
    after.owned_floats[static_cast<std::size_t>(pick)] += 1;
    spare -= view.floats[static_cast<std::size_t>(pick)].price;
  }
  // A heavier sinker that the float to be used still carries, within its share.
  const int float_no = best_float(after);
  const double sinker_budget = std::min(static_cast<double>(spare) * kSinkerShare, earned * kSinkerTrips);
  const float carries = view.floats[static_cast<std::size_t>(float_no)].bouy_power;
  const float have = view.sinkers[static_cast<std::size_t>(best_sinker(after, float_no))].bouy2_weight;
  pick = -1;
  for (std::size_t i = 0; i < view.sinkers.size(); ++i) {
    const auto& s = view.sinkers[i];
    if (static_cast<int>(i) == kFallbackWeight || s.price > sinker_budget || s.bouy2_weight > carries ||
        s.bouy2_weight <= have)
      continue;
    if (pick < 0 || s.bouy2_weight > view.sinkers[static_cast<std::size_t>(pick)].bouy2_weight)
      pick = static_cast<int>(i);
  }
  if (pick >= 0) plan.buy.push_back({'c', pick});
  return plan;
}

GearPlan plan_rig(const GearView& view, long long reserve) {
  GearPlan plan;
  if (!tables_complete(view)) return plan;
  const int rod = best_rod(view);
  const int float_no = best_float(view);
  const int sinker = best_sinker(view, float_no);
  if (rod != view.rod) plan.equip.push_back({'a', rod});
  if (float_no != view.float_no) plan.equip.push_back({'b', float_no});
  if (sinker != view.sinker) plan.equip.push_back({'c', sinker});
  // The deepest mid-water above the bottom where the float lands (as far as the rod and the
  // float cast in a typical wind): the big open-water fish swim there, while the last metre
  // above the bottom holds the bottom fish.
  const auto& r = view.rods[static_cast<std::size_t>(rod)];
  const float distance = (view.floats[static_cast<std::size_t>(float_no)].weight + r.road_height * 0.02f) *
                         (100 - kTypicalWind) / 100;
  const float bottom = distance * view.bottom_slope;
  const int depth = std::clamp(static_cast<int>(std::floor(bottom - kAboveBottomM)), kMinDepth, kMaxDepth);
  if (depth != view.depth) plan.equip.push_back({'f', depth});
  const long long cost = count_at(view.rod_levels, rod) * kUpgradeCoinsPerLevel;
  if (count_at(view.owned_rods, rod) >= 2 && cost > 0 && view.coins - cost >= reserve) plan.upgrade_rod = rod;
  return plan;
}

GearView current_gear(int ground) {
  const auto& v = ::game::variables;
  auto counts = [](const std::vector<std::string>& texts) {
    std::vector<int> out;
    for (const std::string& t : texts) {
      int n = 0;
      std::from_chars(t.data(), t.data() + t.size(), n);
      out.push_back(n);
    }
    return out;
  };
  GearView g;
  g.coins = v.my_coin;
  g.rods = v.rodlist;
  g.floats = v.floatlist;
  g.sinkers = v.weightlist;
  g.owned_rods = counts(v.owned_rod);
  g.rod_levels = counts(v.owned_rod_lv);
  g.owned_floats = counts(v.owned_float);
  g.owned_sinkers = counts(v.owned_weight);
  g.rod = v.my_rod_index;
  g.float_no = v.my_float_index;
  g.sinker = v.my_weight_index;
  g.depth = v.my_waterlevel;
  if (ground >= 0 && static_cast<std::size_t>(ground) < v.maplist.size())
    g.bottom_slope = v.maplist[static_cast<std::size_t>(ground)].water_level;
  return g;
}

}  // namespace app::bot
