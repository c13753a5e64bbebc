// The game tables the server's rules read (prices, sizes, ranks, hooks, grounds, countries),
// parsed by the shared table parsers from the same files the game ships.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "base/resources.h"
#include "data/table_bundle.h"

namespace server::core {

// The tables the rules read (all but the skies, the tutorial and the strings), with lookups.
struct GameTables : data::TableBundle {
  // Reads those tables through `resources`; throws data::TableError.
  static GameTables load(const base::Resources& resources);

  // Fish-table row of a catalogue number (FishItem.index).
  std::optional<std::size_t> fish_row(int fish_no) const;
  bool has_country(std::string_view code) const;

  // Fills the index of catalogue numbers; load() calls it.
  void index();

 private:
  std::unordered_map<int, std::size_t> fish_rows_;
};

}  // namespace server::core
