// Loading the server's copy of the game tables with the shared parsers.
#include "server/core/tables.h"

namespace server::core {

// Loads the tables the rules need and indexes the fish by catalogue number, so fish_row is a hash
// lookup while has_country scans its list. The index holds row positions, so index() must run
// again after any change to the fish table.
GameTables GameTables::load(const base::Resources& resources) {
  using data::Table;
  static constexpr Table kServerTables[] = {Table::fish,    Table::maps,  Table::rods,     Table::floats,
                                            Table::weights, Table::hooks, Table::countries};
  GameTables t;
  // Assigns only the inherited tables; the index is this type's own member and is still empty
  // until index() runs.
  static_cast<data::TableBundle&>(t) = data::load_tables(resources, kServerTables);
  t.index();
  return t;
}

void GameTables::index() {
  fish_rows_.clear();
  // emplace keeps the first row if a catalogue number repeats.
  for (std::size_t i = 0; i < fish.size(); ++i) fish_rows_.emplace(fish[i].index, i);
}

std::optional<std::size_t> GameTables::fish_row(int fish_no) const {
  auto it = fish_rows_.find(fish_no);
  if (it == fish_rows_.end()) return std::nullopt;
  return it->second;
}

bool GameTables::has_country(std::string_view code) const {
  for (const auto& c : countries)
    if (c.country_code == code) return true;
  return false;
}

}  // namespace server::core
