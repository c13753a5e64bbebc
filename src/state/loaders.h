// Loading the shipped tables into game::variables. Each operation parses its whole table
// before appending, so a bad table (data::TableError) leaves the list as it was.
#pragma once

#include "data/table_error.h"
#include "engine/core/resources.h"

namespace game {

void Parse_fishlist(const engine::Resources& resources);
void Parse_maplist(const engine::Resources& resources);
void Parse_skylist(const engine::Resources& resources);
void Parse_rodlist(const engine::Resources& resources);
void Parse_floatlist(const engine::Resources& resources);
void Parse_weightlist(const engine::Resources& resources);
void Parse_hooklist(const engine::Resources& resources);
// Also sets tutorial_1_max and tutorial_2_max from the rows read.
void Parse_tutorial_list(const engine::Resources& resources);
void Parse_country_list(const engine::Resources& resources);
// In the language of variables.lang_type.
void Parse_stringlist(const engine::Resources& resources);

// Empties the fishing-data lists and countrylist, then loads fishlist, maplist, skylist,
// rodlist, floatlist, weightlist, hooklist, tutorial_list and country_list in that order.
void load_all_tables_but_strings(const engine::Resources& resources);

}  // namespace game
