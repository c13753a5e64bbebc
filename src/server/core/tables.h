// The game tables the server's rules read (prices, sizes, ranks, hooks, grounds, countries),
// parsed by the shared table parsers from the same files the game ships.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "data/rows.h"
#include "engine/core/resources.h"

namespace server::core {

struct GameTables {
  std::vector<game::FishItem> fish;
  std::vector<game::MapItem> maps;
  std::vector<game::RodItem> rods;
  std::vector<game::FloatItem> floats;
  std::vector<game::WeightItem> weights;
  std::vector<game::HookItem> hooks;
  std::vector<game::CountryItem> countries;

  // Reads every table through `resources`; throws data::TableError or engine::ResourceError.
  static GameTables load(const engine::Resources& resources);

  // Fish-table row of a catalogue number (FishItem.index).
  std::optional<std::size_t> fish_row(int fish_no) const;
  bool has_country(std::string_view code) const;

  // Fills the index of catalogue numbers; load() calls it.
  void index();

 private:
  std::unordered_map<int, std::size_t> fish_rows_;
};

}  // namespace server::core
