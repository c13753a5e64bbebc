// The parts of the game-data check, each over tables already parsed, so that each can be
// run on small in-memory tables. Problems are appended as one line each.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/table_bundle.h"

namespace data {

using Problems = std::vector<std::string>;

// Every table as parsed, the strings in all five languages.
using LoadedTables = TableBundle;

// Reads every table with the game's parsers (the strings in all five languages), recording
// each missing table and each bad row (short row, cell that does not convert).
LoadedTables load_tables_for_check(const base::Resources& resources, Problems& problems);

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
