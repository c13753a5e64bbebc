// The table loaders of the title screen: each parses its table from the resources and appends
// the rows to its list in game::variables.
#include "state/loaders.h"

#include <string>
#include <vector>

#include "data/parsers.h"
#include "data/table_bundle.h"
#include "engine/core/resources.h"
#include "state/variables.h"

namespace game {
namespace {

// The rows of one table, read through the shared table list; a missing or bad table is a
// TableError of that table.
data::TableBundle read_one(const engine::Resources& resources, data::Table table) {
  // load_tables takes lists, so the one table and the current language each go into an array of
  // one element.
  const data::Table tables[] = {table};
  const int languages[] = {variables.lang_type};
  return data::load_tables(resources, tables, nullptr, languages);
}

// Adds to what the list already holds, so calling a loader twice without clearing doubles its
// rows. The rows arrive by value and are moved out one by one, which spares copying their texts.
template <typename Row>
void append(std::vector<Row>& list, std::vector<Row> rows) {
  list.insert(list.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
}

}  // namespace

// The bundle is a temporary, so its row list is moved into append instead of copied. The other
// loaders of this form work the same way.
void Parse_fishlist(const engine::Resources& resources) {
  append(variables.fishlist, read_one(resources, data::Table::fish).fish);
}

void Parse_maplist(const engine::Resources& resources) {
  append(variables.maplist, read_one(resources, data::Table::maps).maps);
}

void Parse_skylist(const engine::Resources& resources) {
  append(variables.skylist, read_one(resources, data::Table::skies).skies);
}

void Parse_rodlist(const engine::Resources& resources) {
  append(variables.rodlist, read_one(resources, data::Table::rods).rods);
}

void Parse_floatlist(const engine::Resources& resources) {
  append(variables.floatlist, read_one(resources, data::Table::floats).floats);
}

void Parse_weightlist(const engine::Resources& resources) {
  append(variables.weightlist, read_one(resources, data::Table::weights).weights);
}

void Parse_hooklist(const engine::Resources& resources) {
  append(variables.hooklist, read_one(resources, data::Table::hooks).hooks);
}

void Parse_tutorial_list(const engine::Resources& resources) {
  // Held in a local because the rows are needed twice: first for counting, then for the list.
  std::vector<tutorial_item> rows = read_one(resources, data::Table::tutorials).tutorials;
  // Counting must come before the move below, which empties rows. The counts cover only the rows
  // just read, so they describe the whole of tutorial_list only if it was empty before.
  const data::TutorialCounts counts = data::count_tutorial_rows(rows);
  variables.tutorial_1_max = counts.type1;
  variables.tutorial_2_max = counts.type2_end;
  append(variables.tutorial_list, std::move(rows));
}

void Parse_country_list(const engine::Resources& resources) {
  append(variables.countrylist, read_one(resources, data::Table::countries).countries);
}

void Parse_stringlist(const engine::Resources& resources) {
  // lang_type must be set before this call, since it selects both the language that is read and
  // the entry taken from the bundle. The explicit move is needed because indexing yields an
  // lvalue, which would otherwise be copied.
  append(variables.stringlist,
         std::move(read_one(resources, data::Table::strings).strings[variables.lang_type]));
}

// The lists are cleared because the loaders append; without that a second call would double every
// row. All are cleared before the first load, so a TableError part way leaves the tables before it
// loaded and those after it empty. stringlist is not touched.
void load_all_tables_but_strings(const engine::Resources& resources) {
  variables.fishlist.clear();
  variables.maplist.clear();
  variables.skylist.clear();
  variables.rodlist.clear();
  variables.floatlist.clear();
  variables.weightlist.clear();
  variables.hooklist.clear();
  variables.tutorial_list.clear();
  variables.countrylist.clear();
  // The load order is that of kAllTables. The switch has no default, so a table without a case
  // would be passed over silently.
  for (const data::Table table : data::kAllTables) {
    switch (table) {
      case data::Table::fish:
        Parse_fishlist(resources);
        break;
      case data::Table::maps:
        Parse_maplist(resources);
        break;
      case data::Table::skies:
        Parse_skylist(resources);
        break;
      case data::Table::rods:
        Parse_rodlist(resources);
        break;
      case data::Table::floats:
        Parse_floatlist(resources);
        break;
      case data::Table::weights:
        Parse_weightlist(resources);
        break;
      case data::Table::hooks:
        Parse_hooklist(resources);
        break;
      case data::Table::tutorials:
        Parse_tutorial_list(resources);
        break;
      case data::Table::countries:
        Parse_country_list(resources);
        break;
      case data::Table::strings:
        break;  // loaded once the language is known
    }
  }
}

}  // namespace game
