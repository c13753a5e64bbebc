// Equipping, buying, tackle lost to a fish or a snag, landing nets and rod upgrades.
#include <string>

#include "server/core/commands.h"
#include "server/core/inventory.h"
#include "server/core/lists.h"
#include "server/core/rules.h"
#include "server/core/wallet.h"

namespace server::core {
namespace {

// Carries out the commands that equip, buy, lose, use and upgrade gear on the signed-in account.
// Form rows are checked against their table before they index a count list, which Gear::of made
// the same length. Commands that alter counts work on a Gear copy, store it into the account and
// then call changed(). A malformed field throws BadRequest, while a refusal under the game's rules
// comes back as an ordinary reply. The fallback float, sinker and hook need no count: they can be
// equipped at zero, are not sold and are not lost.
int table_row(const Ctx& ctx, std::string_view field, std::size_t rows) {
  if (rows == 0) throw BadRequest("the server's table for \"" + std::string(field) + "\" is empty");
  return ctx.integer_in(field, 0, static_cast<int>(rows) - 1);
}

bool usable(const std::vector<std::int64_t>& counts, int row, int fallback) {
  return row == fallback || counts[static_cast<std::size_t>(row)] >= 1;
}

// After a loss: a part no longer held is replaced by its free fallback, as the game does.
void fall_back_if_gone(std::int64_t& equipped, const std::vector<std::int64_t>& counts, int fallback) {
  // The equipped row must already be a valid index; cmd_lose_item makes sure of that before
  // calling.
  if (equipped != fallback && counts[static_cast<std::size_t>(equipped)] < 1) equipped = fallback;
}

// Levels, copies and coins joined by semicolons, such as "2,1;1,0;3000" for two rod rows.
std::string rod_state(const Account& a, const Gear& g) {
  return join_counts(g.rod_levels) + ";" + join_counts(g.rods) + ";" + std::to_string(a.coins);
}

}  // namespace

std::string cmd_equip(Ctx& ctx) {
  Account& a = ctx.player();
  const GameTables& t = ctx.tables;
  const int rod = table_row(ctx, "rod", t.rods.size());
  const int depth = ctx.integer_in("waterlevel", 3, 20);
  const int fl = table_row(ctx, "float", t.floats.size());
  const int weight = table_row(ctx, "weight", t.weights.size());
  const int hook = table_row(ctx, "hook", t.hooks.size());
  const Gear g = Gear::of(a, t);
  // Rods have no free fallback, so one must be held. All four parts are checked before the first
  // assignment, so a refused request leaves the old outfit whole.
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

std::string cmd_buy(Ctx& ctx) {
  Account& a = ctx.player();
  const GameTables& t = ctx.tables;
  const std::string& type = ctx.text("type");
  int count = ctx.integer("count");
  Gear g = Gear::of(a, t);
  std::int64_t price = 0;
  int row = 0;
  if (type == "a") {
    row = table_row(ctx, "item_no", t.rods.size());
    if (count != 1) throw BadRequest("field \"count\" must be 1 for a rod");
    price = t.rods[static_cast<std::size_t>(row)].price;
    // Buying therefore never gives the second copy that a rod upgrade uses up.
    if (g.rods[static_cast<std::size_t>(row)] >= 1) return "201";  // a rod is bought once
  } else if (type == "b") {
    row = table_row(ctx, "item_no", t.floats.size());
    if (count != 1) throw BadRequest("field \"count\" must be 1 for a float");
    if (row == kFallbackFloat) return "201";
    price = t.floats[static_cast<std::size_t>(row)].price;
  } else if (type == "c") {
    row = table_row(ctx, "item_no", t.weights.size());
    if (count != 1) throw BadRequest("field \"count\" must be 1 for a sinker");
    if (row == kFallbackWeight) return "201";
    price = t.weights[static_cast<std::size_t>(row)].price;
  } else if (type == "d") {
    row = table_row(ctx, "item_no", t.hooks.size());
    if (count < 1 || count > kHookCountMax)
      throw BadRequest("field \"count\" must be between 1 and 100 for hooks");
    if (row == kFallbackHook) return "201";
    // The cast comes before the multiplication so that the product is computed in 64 bits.
    price = static_cast<std::int64_t>(t.hooks[static_cast<std::size_t>(row)].price) * count;
  } else {
    throw BadRequest("field \"type\" must be a, b, c or d");
  }
  // A negative price must stop here as well, because the charge below negates it and would add
  // coins.
  if (price <= 0) return "201";  // not for sale
  // The charge comes before any count is touched, so when it fails the Gear copy is simply
  // dropped.
  if (!change_balance(ctx, a, Currency::coin, -price, "buy")) return "201";
  const auto r = static_cast<std::size_t>(row);
  if (type == "a")
    g.rods[r] = 1;
  else if (type == "b")
    g.floats[r] += 1;
  else if (type == "c")
    g.weights[r] += 1;
  else
    g.hooks[r] += count;
  g.store_into(a);
  ctx.changed();
  // The reply is the total paid: 5 hooks at 20 coins each answer "100".
  return std::to_string(price);
}

std::string cmd_lose_item(Ctx& ctx) {
  Account& a = ctx.player();
  const GameTables& t = ctx.tables;
  const double power = ctx.decimal("fish_power");
  const bool snag = power < 0;
  Gear g = Gear::of(a, t);
  std::string lost;
  auto take = [&](char letter, std::vector<std::int64_t>& counts, std::int64_t& equipped, int fallback) {
    // An equipped row outside the table is reset to the fallback first, since the next lines index
    // the counts with it.
    if (equipped < 0 || static_cast<std::size_t>(equipped) >= counts.size()) equipped = fallback;
    // Nothing is taken for a fallback or a part with no copies, and its letter stays out of the
    // reply.
    if (equipped == fallback || counts[static_cast<std::size_t>(equipped)] < 1) return;
    counts[static_cast<std::size_t>(equipped)] -= 1;
    lost += letter;
    fall_back_if_gone(equipped, counts, fallback);
  };
  // Sinker, float, hook: the order the game handles the letters in.
  if (snag || power >= kLoseSinkerPower) take('a', g.weights, a.weight_index, kFallbackWeight);
  if (!snag && power >= kLoseFloatPower) take('b', g.floats, a.float_index, kFallbackFloat);
  take('c', g.hooks, a.hook_index, kFallbackHook);
  g.store_into(a);
  // A bait is used up even when no part was lost, and the counter stops at kBaitsPerTrip.
  if (a.trip_baits_used < kBaitsPerTrip) a.trip_baits_used += 1;
  ctx.changed();
  return lost;
}

std::string cmd_use_item(Ctx& ctx) {
  Account& a = ctx.player();
  // Called only for its check, which throws for any index but 0.
  ctx.integer_in("item_index", 0, 0);  // item 0, the landing net, is the only usable item
  if (a.nets < 1) return "0";
  a.nets -= 1;
  ctx.changed();
  return "1";
}

std::string cmd_rod_upgrade(Ctx& ctx) {
  Account& a = ctx.player();
  const GameTables& t = ctx.tables;
  Gear g = Gear::of(a, t);
  // An empty rod_index asks for the current state without upgrading; an absent one still throws.
  if (ctx.text("rod_index").empty()) return rod_state(a, g);
  const auto r = static_cast<std::size_t>(table_row(ctx, "rod_index", t.rods.size()));
  // The cost follows the current level: going from level 3 to 4 costs 300000 coins.
  const std::int64_t cost = g.rod_levels[r] * kRodUpgradeCoinsPerLevel;
  // The spare copy is tested first, so no coins leave the account without one. Either way the
  // reply is the resulting state, and a refusal shows as unchanged numbers.
  if (g.rods[r] >= 2 && change_balance(ctx, a, Currency::coin, -cost, "rod_upgrade")) {
    g.rods[r] -= 1;
    g.rod_levels[r] += 1;
    g.store_into(a);
    ctx.changed();
  }
  return rod_state(a, g);
}

}  // namespace server::core
