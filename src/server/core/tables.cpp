// Loading the server's copy of the game tables with the shared parsers.
#include "server/core/tables.h"

#include "data/parsers.h"

namespace server::core {

GameTables GameTables::load(const engine::Resources& resources) {
  GameTables t;
  t.fish = data::parse_fishlist(resources.read_table(data::kFishTable));
  t.maps = data::parse_maplist(resources.read_table(data::kMapTable));
  t.rods = data::parse_rodlist(resources.read_table(data::kRodTable));
  t.floats = data::parse_floatlist(resources.read_table(data::kFloatTable));
  t.weights = data::parse_weightlist(resources.read_table(data::kWeightTable));
  t.hooks = data::parse_hooklist(resources.read_table(data::kHookTable));
  t.countries = data::parse_country_list(resources.read_table(data::kCountryTable));
  t.index();
  return t;
}

void GameTables::index() {
  fish_rows_.clear();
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
