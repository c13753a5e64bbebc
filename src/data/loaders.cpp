// The table loaders of the title screen: each parses its table from the resources and appends
// the rows to its list in game::variables.
#include "data/loaders.h"

#include <string>
#include <vector>

#include "data/parsers.h"
#include "engine/core/resources.h"
#include "state/variables.h"

namespace game {
namespace {

// The table's text; a missing table is a TableError of that table.
std::string table_text(const engine::Resources& resources, std::string_view table) {
  // Turns a failed read into the error type that bad rows also raise, so a caller can handle both
  // with one catch. With no row at fault, the line and column are the "none" markers.
  try {
    return resources.read_table(table);
  } catch (const engine::ResourceError& e) {
    throw data::TableError(std::string(table), data::TableError::kNoLine, data::TableError::kNoColumn,
                           std::string("the table cannot be read: ") + e.what());
  }
}

// Adds to the end and keeps what the list already holds, so calling a loader twice without
// clearing its list doubles the rows.
template <typename Row>
void append(std::vector<Row>& list, std::vector<Row> rows) {
  list.insert(list.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
}

}  // namespace

void Parse_fishlist(const engine::Resources& resources) {
  // No error sink is passed, so a bad row throws while the argument is still being built and the
  // list stays as it was. The other loaders rely on the same order.
  append(variables.fishlist, data::parse_fishlist(table_text(resources, data::kFishTable)));
}

void Parse_maplist(const engine::Resources& resources) {
  append(variables.maplist, data::parse_maplist(table_text(resources, data::kMapTable)));
}

void Parse_skylist(const engine::Resources& resources) {
  append(variables.skylist, data::parse_skylist(table_text(resources, data::kSkyTable)));
}

void Parse_rodlist(const engine::Resources& resources) {
  append(variables.rodlist, data::parse_rodlist(table_text(resources, data::kRodTable)));
}

void Parse_floatlist(const engine::Resources& resources) {
  append(variables.floatlist, data::parse_floatlist(table_text(resources, data::kFloatTable)));
}

void Parse_weightlist(const engine::Resources& resources) {
  append(variables.weightlist, data::parse_weightlist(table_text(resources, data::kWeightTable)));
}

void Parse_hooklist(const engine::Resources& resources) {
  append(variables.hooklist, data::parse_hooklist(table_text(resources, data::kHookTable)));
}

void Parse_tutorial_list(const engine::Resources& resources) {
  std::vector<tutorial_item> rows = data::parse_tutorial_list(table_text(resources, data::kTutorialTable));
  // Counted before `rows` is moved into the list below.
  const data::TutorialCounts counts = data::count_tutorial_rows(rows);
  // The counts are overwritten while the rows are appended, so they fit the list only if it was
  // empty before. Three type-1 rows followed by four type-2 rows give 3 and 7.
  variables.tutorial_1_max = counts.type1;
  variables.tutorial_2_max = counts.type2_end;
  append(variables.tutorial_list, std::move(rows));
}

void Parse_country_list(const engine::Resources& resources) {
  append(variables.countrylist, data::parse_country_list(table_text(resources, data::kCountryTable)));
}

// Only the column of the current variables.lang_type is loaded, so that must be set first; after a
// language change the list has to be cleared and parsed again.
void Parse_stringlist(const engine::Resources& resources) {
  append(variables.stringlist,
         data::parse_stringlist(table_text(resources, data::kStringTable), variables.lang_type));
}

// Clears every list before the first parse, so it can be run again without doubling rows. The
// strings are left untouched. If a table throws, those before it stay loaded and its own list and
// the later ones stay empty.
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
  Parse_fishlist(resources);
  Parse_maplist(resources);
  Parse_skylist(resources);
  Parse_rodlist(resources);
  Parse_floatlist(resources);
  Parse_weightlist(resources);
  Parse_hooklist(resources);
  Parse_tutorial_list(resources);
  Parse_country_list(resources);
}

}  // namespace game
