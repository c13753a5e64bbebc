// The parts of the game-data check, each over tables already parsed, so that each can be
// run on small in-memory tables. Problems are appended as one line each.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/rows.h"

namespace engine {
class Resources;
}

namespace data {

using Problems = std::vector<std::string>;

// Every table as parsed; `strings` holds the string table once per language code.
struct LoadedTables {
  std::vector<game::FishItem> fish;
  std::vector<game::MapItem> maps;
  std::vector<game::SkyItem> skies;
  std::vector<game::RodItem> rods;
  std::vector<game::FloatItem> floats;
  std::vector<game::WeightItem> weights;
  std::vector<game::HookItem> hooks;
  std::vector<game::tutorial_item> tutorials;
  std::vector<game::CountryItem> countries;
  std::map<int, std::vector<game::StringItem>> strings;
};

// Reads every table with the game's parsers (the strings in all five languages), recording
// each missing table and each bad row (short row, cell that does not convert).
LoadedTables load_tables_for_check(const engine::Resources& resources, Problems& problems);

// Row counts and fixed positions: grounds, skies and their colours, fallback gear, the twelve
// dedicated hooks, fish catalogue numbers, rod types and prices, tutorial order, countries.
void check_fixed_rows(const LoadedTables& tables, Problems& problems);

// Every string number a table points at, and every screen string number, exists and is
// non-empty in every language.
void check_string_references(const LoadedTables& tables, Problems& problems);

// Every ground has a biting candidate wherever the gear can cast and for every line depth.
void check_fish_coverage(const LoadedTables& tables, Problems& problems);

// All of the above on already parsed tables.
void check_loaded_tables(const LoadedTables& tables, Problems& problems);

}  // namespace data
