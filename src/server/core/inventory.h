// The account's gear as count lists, read from and written back to the account row.
#pragma once

#include <cstdint>
#include <vector>

#include "server/core/account.h"
#include "server/core/tables.h"

namespace server::core {

struct Gear {
  std::vector<std::int64_t> rods, floats, weights, hooks, rod_levels;

  static Gear of(const Account& a, const GameTables& t);
  void store_into(Account& a) const;
};

// Points a catch of `fish` at `size` cm can score on hook row `hook`: 0.7 x rank x size x
// the most fish the hook lands at once, rounded half to even in single precision as the game
// computes it.
std::int64_t max_points(const GameTables& t, const game::FishItem& fish, std::int64_t size,
                        std::int64_t hook);
// Largest size a catch of `fish` can have (the size charm adds up to 10 %).
std::int64_t max_size(const game::FishItem& fish, bool size_charm);

}  // namespace server::core
