// The game's tables a trip reads, as the core takes them, and the loading of just those six
// from a set of resources (the tests, the benchmarks and tools that play trips).
#pragma once

#include <vector>

#include "base/resources.h"
#include "data/rows.h"
#include "data/table_bundle.h"

namespace trip {

// The game's tables the trip reads (owned by the caller).
struct TripTables {
  const std::vector<game::FishItem>* fish = nullptr;
  const std::vector<game::MapItem>* maps = nullptr;
  const std::vector<game::RodItem>* rods = nullptr;
  const std::vector<game::FloatItem>* floats = nullptr;
  const std::vector<game::WeightItem>* weights = nullptr;
  const std::vector<game::HookItem>* hooks = nullptr;
  // The rod rows already carry the player's upgrade levels (the game's state does); otherwise
  // (the shipped tables) the core raises the cast rod to the conditions' rod level.
  bool rods_at_level = false;
};

// The trip's tables of a bundle, its rods at their base level.
TripTables trip_tables_of(const data::TableBundle& tables);

// The fish, grounds, rods, floats, sinkers and hooks of `resources` (throws data::TableError
// when one cannot be read).
data::TableBundle load_trip_tables(const base::Resources& resources);

}  // namespace trip
