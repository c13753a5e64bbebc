// Gear lists and the catch ceilings derived from the tables.
#include "server/core/inventory.h"

#include <cmath>

#include "server/core/lists.h"
#include "server/core/rules.h"

namespace server::core {

// Each list gets exactly as many entries as its table has rows, so a row number valid in the table
// is a valid index here; rod levels are indexed by rod row.
Gear Gear::of(const Account& a, const GameTables& t) {
  Gear g;
  g.rods = parse_counts(a.rods, t.rods.size());
  g.floats = parse_counts(a.floats, t.floats.size());
  g.weights = parse_counts(a.weights, t.weights.size());
  g.hooks = parse_counts(a.hooks, t.hooks.size());
  g.rod_levels = parse_counts(a.rod_levels, t.rods.size());
  // Padding and unreadable entries give level 0, which would make the first upgrade in
  // cmd_rod_upgrade cost nothing.
  for (auto& lv : g.rod_levels)
    if (lv < 1) lv = 1;
  return g;
}

void Gear::store_into(Account& a) const {
  a.rods = join_counts(rods);
  a.floats = join_counts(floats);
  a.weights = join_counts(weights);
  a.hooks = join_counts(hooks);
  a.rod_levels = join_counts(rod_levels);
}

std::int64_t max_points(const GameTables& t, const game::FishItem& fish, std::int64_t size,
                        std::int64_t hook) {
  int count = 1;
  // The multiplier applies only when the hook is meant for this species: a hook with count 3
  // triples its own fish, and any other fish counts once.
  if (hook > 0 && static_cast<std::size_t>(hook) < t.hooks.size()) {
    const game::HookItem& h = t.hooks[static_cast<std::size_t>(hook)];
    if (h.fish_index == fish.index && h.count > 1) count = h.count;
  }
  return rules::catch_points(fish.fish_rank, static_cast<float>(size), count);
}

std::int64_t max_size(const game::FishItem& fish, bool size_charm) {
  if (!size_charm) return fish.length_max;
  return rules::charm_size_ceiling(fish.length_max);
}

}  // namespace server::core
