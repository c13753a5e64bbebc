// The ten tables of the game's data as one list and one bundle: the game's loaders, the data
// check and the server all read the tables through load_tables, so they agree on the set.
#pragma once

#include <array>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "base/resources.h"
#include "data/rows.h"
#include "data/table_reader.h"

namespace data {

enum class Table { fish, maps, skies, rods, floats, weights, hooks, tutorials, countries, strings };

// Every table, in the order the game loads them (the strings last, once the language is known).
inline constexpr std::array<Table, 10> kAllTables = {
    Table::fish,    Table::maps,  Table::skies,     Table::rods,      Table::floats,
    Table::weights, Table::hooks, Table::tutorials, Table::countries, Table::strings};

// Resource name of a table ("fishlist", ...).
std::string_view table_name(Table table);

// Every table as parsed; `strings` holds the string table once per language code asked for.
struct TableBundle {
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

// Parses `text` as `table` into its list of `bundle`; the string table once per language of
// `languages`. Without `errors` the first bad row throws TableError; with it every bad row is
// recorded and left out (a bad row of the string table also names its language).
void parse_table(TableBundle& bundle, Table table, std::string_view text, ErrorSink* errors = nullptr,
                 std::span<const int> languages = {});

// Reads `tables` from `resources` into one bundle. A table that cannot be read is a TableError
// of that table ("cannot be read: ..."), thrown, or recorded in `errors` when given.
TableBundle load_tables(const base::Resources& resources, std::span<const Table> tables,
                        ErrorSink* errors = nullptr, std::span<const int> languages = {});

}  // namespace data
