// Reading the game tables into one bundle with the shared parsers.
#include "data/table_bundle.h"

#include <string>

#include "data/languages.h"
#include "data/parsers.h"

namespace data {

// Turns table texts into a TableBundle. load_tables goes through the requested tables in the order
// given, reads each text under the name from table_name and passes it to parse_table, which
// replaces the one matching list of the bundle. The error sink travels through all of these steps:
// when it is null the first problem throws and no bundle is returned, otherwise problems are
// collected and the remaining tables are still read.
std::string_view table_name(Table table) {
  switch (table) {
    case Table::fish:
      return kFishTable;
    case Table::maps:
      return kMapTable;
    case Table::skies:
      return kSkyTable;
    case Table::rods:
      return kRodTable;
    case Table::floats:
      return kFloatTable;
    case Table::weights:
      return kWeightTable;
    case Table::hooks:
      return kHookTable;
    case Table::tutorials:
      return kTutorialTable;
    case Table::countries:
      return kCountryTable;
    case Table::strings:
      return kStringTable;
  }
  return {};
}

void parse_table(TableBundle& b, Table table, std::string_view text, ErrorSink* errors,
                 std::span<const int> languages) {
  switch (table) {
    case Table::fish:
      b.fish = parse_fishlist(text, errors);
      return;
    case Table::maps:
      b.maps = parse_maplist(text, errors);
      return;
    case Table::skies:
      b.skies = parse_skylist(text, errors);
      return;
    case Table::rods:
      b.rods = parse_rodlist(text, errors);
      return;
    case Table::floats:
      b.floats = parse_floatlist(text, errors);
      return;
    case Table::weights:
      b.weights = parse_weightlist(text, errors);
      return;
    case Table::hooks:
      b.hooks = parse_hooklist(text, errors);
      return;
    case Table::tutorials:
      b.tutorials = parse_tutorial_list(text, errors);
      return;
    case Table::countries:
      b.countries = parse_country_list(text, errors);
      return;
    case Table::strings:
      // With an empty `languages` the body never runs: no entry is added to `strings` and bad rows
      // of the text go unnoticed.
      for (const int language : languages) {
        if (!errors) {
          b.strings[language] = parse_stringlist(text, language);
          continue;
        }
        // Each language is a column of its own: its bad rows name the language.
        ErrorSink found;
        // A local sink keeps this language's errors apart from those already in `errors`, so the
        // suffix is added only to them.
        b.strings[language] = parse_stringlist(text, language, &found);
        for (const TableError& e : found) {
          errors->emplace_back(e.table(), e.line(), e.column(),
                               e.problem() + " (language " + std::to_string(language) + ", " +
                                   game::langType2string(language) + ")");
        }
      }
      return;
  }
}

TableBundle load_tables(const base::Resources& resources, std::span<const Table> tables, ErrorSink* errors,
                        std::span<const int> languages) {
  TableBundle bundle;
  for (const Table table : tables) {
    std::string text;
    try {
      // Only the read is inside the try, so a parse error from parse_table below keeps its own
      // line and column.
      text = resources.read_table(table_name(table));
    } catch (const std::exception& e) {
      TableError error(std::string(table_name(table)), TableError::kNoLine, TableError::kNoColumn,
                       std::string("cannot be read: ") + e.what());
      if (!errors) throw error;
      errors->push_back(std::move(error));
      // The table's list stays empty in the bundle.
      continue;
    }
    parse_table(bundle, table, text, errors, languages);
  }
  return bundle;
}

}  // namespace data
