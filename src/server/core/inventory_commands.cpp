// Equipping, buying, tackle lost to a fish or a snag, landing nets and rod upgrades.
#include <string>

#include "server/core/commands.h"
#include "server/core/inventory.h"
#include "server/core/lists.h"
#include "server/core/rules.h"
#include "server/core/wallet.h"

namespace server::core {
namespace {

// The fallback row passes whatever its count, since it is free. Any other row is indexed
// unchecked, so it must already lie within the list.
bool usable(const std::vector<std::int64_t>& counts, int row, int fallback) {
  return row == fallback || counts[static_cast<std::size_t>(row)] >= 1;
}

// After a loss: a part no longer held is replaced by its free fallback, as the game does.
void fall_back_if_gone(std::int64_t& equipped, const std::vector<std::int64_t>& counts, int fallback) {
  if (equipped != fallback && counts[static_cast<std::size_t>(equipped)] < 1) equipped = fallback;
}

// Coins come from the account and the lists from `g`, so call this after both the charge and the
// gear change to report the new state.
std::string rod_state(const Account& a, const Gear& g) {
  return join_counts(g.rod_levels) + ";" + join_counts(g.rods) + ";" + std::to_string(a.coins);
}

}  // namespace

std::string cmd_equip(Ctx& ctx, const EquipRequest& req) {
  Account& a = ctx.player();
  const GameTables& t = ctx.tables;
  const int rod = req.rod;
  const int depth = req.waterlevel;
  const int fl = req.float_row;
  const int weight = req.weight;
  const int hook = req.hook;
  const Gear g = Gear::of(a, t);
  // A rod has no fallback and must be owned. All four parts are checked before the first
  // assignment, so a refused request leaves the equipped set as it was.
  if (g.rods[static_cast<std::size_t>(rod)] < 1 || !usable(g.floats, fl, kFallbackFloat) ||
      !usable(g.weights, weight, kFallbackWeight) || !usable(g.hooks, hook, kFallbackHook))
    return "0";
  a.rod_index = rod;
  a.waterlevel = depth;
  a.float_index = fl;
  a.weight_index = weight;
  a.hook_index = hook;
  ctx.changed();
  return "1";
}

std::string cmd_buy(Ctx& ctx, const BuyRequest& req) {
  Account& a = ctx.player();
  const GameTables& t = ctx.tables;
  Gear g = Gear::of(a, t);
  const auto row = static_cast<std::size_t>(req.row);
  std::int64_t price = 0;
  switch (req.kind) {
    case TackleKind::rod:
      price = t.rods[row].price;
      if (g.rods[row] >= 1) return "201";  // a rod is bought once
      break;
    case TackleKind::float_:
      if (req.row == kFallbackFloat) return "201";
      price = t.floats[row].price;
      break;
    case TackleKind::sinker:
      if (req.row == kFallbackWeight) return "201";
      price = t.weights[row].price;
      break;
    case TackleKind::hook:
      if (req.row == kFallbackHook) return "201";
      // Widened to 64 bits before multiplying, so the total is not computed in int: a price of 50
      // with a count of 10 charges 500, and that total is also the reply.
      price = static_cast<std::int64_t>(t.hooks[row].price) * req.count;
      break;
  }
  if (price <= 0) return "201";  // not for sale
  // The charge comes before any count is raised. When it fails, only the local copy `g` is dropped
  // and the account's lists stay untouched.
  if (!change_balance(ctx, a, Currency::coin, -price, "buy")) return "201";
  switch (req.kind) {
    case TackleKind::rod:
      g.rods[row] = 1;
      break;
    case TackleKind::float_:
      g.floats[row] += 1;
      break;
    case TackleKind::sinker:
      g.weights[row] += 1;
      break;
    case TackleKind::hook:
      g.hooks[row] += req.count;
      break;
  }
  g.store_into(a);
  ctx.changed();
  return std::to_string(price);
}

std::string cmd_lose_item(Ctx& ctx, const LoseItemRequest& req) {
  Account& a = ctx.player();
  const GameTables& t = ctx.tables;
  const double power = req.fish_power;
  const bool snag = power < 0;
  Gear g = Gear::of(a, t);
  std::string lost;
  auto take = [&](char letter, std::vector<std::int64_t>& counts, std::int64_t& equipped, int fallback) {
    // An equipped row outside the table is reset to the fallback first; otherwise the index below
    // would run past the list.
    if (equipped < 0 || static_cast<std::size_t>(equipped) >= counts.size()) equipped = fallback;
    if (equipped == fallback || counts[static_cast<std::size_t>(equipped)] < 1) return;
    // The count is at least 1 here. Losing the last piece takes it to 0, and fall_back_if_gone
    // then equips the free row, so the next loss takes nothing.
    counts[static_cast<std::size_t>(equipped)] -= 1;
    lost += letter;
    fall_back_if_gone(equipped, counts, fallback);
  };
  // Sinker, float, hook: the order the game handles the letters in.
  if (snag || power >= kLoseSinkerPower) take('a', g.weights, a.weight_index, kFallbackWeight);
  // A snag never costs the float, while the hook below is tried at any power.
  if (!snag && power >= kLoseFloatPower) take('b', g.floats, a.float_index, kFallbackFloat);
  take('c', g.hooks, a.hook_index, kFallbackHook);
  g.store_into(a);
  // Counted once per call even when no tackle was lost, and held at kBaitsPerTrip.
  if (a.trip_baits_used < kBaitsPerTrip) a.trip_baits_used += 1;
  ctx.changed();
  return lost;
}

std::string cmd_use_item(Ctx& ctx, const UseItemRequest& req) {
  Account& a = ctx.player();
  (void)req;  // item 0, the landing net, is the only usable item
  if (a.nets < 1) return "0";
  a.nets -= 1;
  ctx.changed();
  return "1";
}

std::string cmd_rod_upgrade(Ctx& ctx, const RodUpgradeRequest& req) {
  Account& a = ctx.player();
  const GameTables& t = ctx.tables;
  Gear g = Gear::of(a, t);
  if (!req.rod_row) return rod_state(a, g);
  const auto rod = static_cast<std::size_t>(*req.rod_row);
  // Uses the level before the upgrade: going from level 3 to 4 costs three times
  // kRodUpgradeCoinsPerLevel.
  const std::int64_t cost = g.rod_levels[rod] * kRodUpgradeCoinsPerLevel;
  // One rod is used up and one must remain, so two are needed: 2 rods at level 1 become 1 rod at
  // level 2. The count is tested first, so no coins move without a spare.
  if (g.rods[rod] >= 2 && change_balance(ctx, a, Currency::coin, -cost, "rod_upgrade")) {
    g.rods[rod] -= 1;
    g.rod_levels[rod] += 1;
    g.store_into(a);
    ctx.changed();
  }
  // A refused upgrade gets the same form of reply, with levels, counts and coins unchanged.
  return rod_state(a, g);
}

}  // namespace server::core
