// What the bot buys, equips and upgrades between trips, decided from what the shop and the rig
// screen show: the coins, the owned counts and the gear tables. A pure function of that view, so
// the choice can be read and checked on its own.
#pragma once

#include <string>
#include <vector>

#include "data/rows.h"

namespace app::bot {

// What the screens show of the player's gear (one element per table row in each owned list).
struct GearView {
  long long coins = 0;
  std::vector<::game::RodItem> rods;
  std::vector<::game::FloatItem> floats;
  std::vector<::game::WeightItem> sinkers;
  std::vector<int> owned_rods, rod_levels, owned_floats, owned_sinkers;
  int rod = 0, float_no = 0, sinker = 0;  // equipped
  int depth = 3;                          // line depth (m)
  float bottom_slope = 0;                 // the chosen ground's depth per metre of distance
  long long earned_per_trip = 0;          // what a trip typically brings in (the median so far)
};

// One item row: kind letter ("a" rod, "b" float, "c" sinker) and its number.
struct GearRow {
  char kind = 'a';  // "f": a line depth, the number in metres
  int number = 0;
  bool operator==(const GearRow&) const = default;
};

struct GearPlan {
  std::vector<GearRow> buy;    // in the order to buy them
  std::vector<GearRow> equip;  // rows to choose on the rig screen
  int upgrade_rod = -1;        // rod to upgrade from a spare copy, -1 none
  bool shop() const { return !buy.empty(); }
  bool rig() const { return !equip.empty() || upgrade_rod >= 0; }
};

// Coins kept back for the next trip's entry; a purchase never goes below it. The next rod gets
// what is left; floats and sinkers, which a strong fish or a snag takes, get a share so they
// never hold back the rod: a float up to a few trips' earnings (it pays for itself), a sinker a
// small part of one (it is soon lost).
GearPlan plan_purchases(const GearView& view, long long reserve);
// After the shop: the best owned rod, float and sinker that suit each other and the line depth
// of the deepest mid-water on the chosen ground where the float lands, where they differ from
// what is equipped, and an upgrade of that rod when a spare copy and the coins allow.
GearPlan plan_rig(const GearView& view, long long reserve);

// The view of `game::variables`, with ground `ground` chosen.
GearView current_gear(int ground);

}  // namespace app::bot
