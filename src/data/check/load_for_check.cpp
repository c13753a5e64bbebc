// Reading every table for the check: all bad rows of a table are listed, not only the first.
#include <optional>
#include <string>

#include "data/check/checks.h"
#include "data/languages.h"
#include "data/parsers.h"
#include "engine/core/resources.h"

namespace data {
namespace {

// The table's text; empty (with a problem recorded) when it cannot be read.
std::optional<std::string> read_text(const engine::Resources& resources, std::string_view table, Problems& problems) {
  try {
    return resources.read_table(table);
  } catch (const std::exception& e) {
    problems.push_back("table " + std::string(table) + ": cannot be read: " + e.what());
    return std::nullopt;
  }
}

// Parses `text` with `parse`, adding each bad row to problems followed by `note`.
template <typename Rows, typename Parse>
Rows parse_all(const std::optional<std::string>& text, Problems& problems, Parse parse, const std::string& note = "") {
  if (!text) return {};
  ErrorSink errors;
  Rows rows = parse(*text, &errors);
  for (const TableError& error : errors) problems.push_back(error.what() + note);
  return rows;
}

template <typename Rows, typename Parse>
Rows load_one(const engine::Resources& resources, std::string_view table, Problems& problems, Parse parse) {
  return parse_all<Rows>(read_text(resources, table, problems), problems, parse);
}

}  // namespace

LoadedTables load_tables_for_check(const engine::Resources& resources, Problems& problems) {
  LoadedTables t;
  t.fish = load_one<decltype(t.fish)>(resources, kFishTable, problems, parse_fishlist);
  t.maps = load_one<decltype(t.maps)>(resources, kMapTable, problems, parse_maplist);
  t.skies = load_one<decltype(t.skies)>(resources, kSkyTable, problems, parse_skylist);
  t.rods = load_one<decltype(t.rods)>(resources, kRodTable, problems, parse_rodlist);
  t.floats = load_one<decltype(t.floats)>(resources, kFloatTable, problems, parse_floatlist);
  t.weights = load_one<decltype(t.weights)>(resources, kWeightTable, problems, parse_weightlist);
  t.hooks = load_one<decltype(t.hooks)>(resources, kHookTable, problems, parse_hooklist);
  t.tutorials = load_one<decltype(t.tutorials)>(resources, kTutorialTable, problems, parse_tutorial_list);
  t.countries = load_one<decltype(t.countries)>(resources, kCountryTable, problems, parse_country_list);
  const std::optional<std::string> strings = read_text(resources, kStringTable, problems);
  for (const int code : game::kLanguageCodes) {
    t.strings[code] = parse_all<std::vector<game::StringItem>>(
        strings, problems,
        [code](std::string_view text, ErrorSink* errors) { return parse_stringlist(text, code, errors); },
        " (language " + std::to_string(code) + ", " + game::langType2string(code) + ")");
  }
  return t;
}

}  // namespace data
