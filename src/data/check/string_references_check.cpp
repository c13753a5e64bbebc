// Every string number in use must name a non-empty string in every language.
#include <map>
#include <string>

#include "data/check/checks.h"
#include "data/check/screen_string_numbers.h"
#include "data/languages.h"
#include "data/parsers.h"

namespace data {
namespace {

// String number -> the first place that uses it.
using References = std::map<int, std::string>;

// emplace leaves an existing entry alone, so a number used in several places keeps the place that
// was added first.
void add(References& refs, int number, std::string where) { refs.emplace(number, std::move(where)); }

// Each field pairs the column label used in the message with a pointer to the int member holding
// the string number, so one loop serves every row type.
template <typename Row>
void add_table(References& refs, const std::vector<Row>& rows, std::string_view table,
               std::initializer_list<std::pair<const char*, int Row::*>> fields) {
  // The row in the message is the position in the parsed list, counted from 0, not a line of the
  // table text.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (const auto& [field, member] : fields) {
      add(refs, rows[i].*member, std::string(table) + " row " + std::to_string(i) + " " + field);
    }
  }
}

References collect_references(const LoadedTables& t) {
  References refs;
  add_table(refs, t.fish, kFishTable, {{"name", &game::FishItem::name}});
  add_table(refs, t.maps, kMapTable, {{"name", &game::MapItem::name}});
  add_table(refs, t.rods, kRodTable, {{"name", &game::RodItem::name}, {"desc", &game::RodItem::desc}});
  add_table(refs, t.floats, kFloatTable,
            {{"name", &game::FloatItem::name}, {"desc", &game::FloatItem::desc}});
  add_table(refs, t.weights, kWeightTable,
            {{"name", &game::WeightItem::name}, {"desc", &game::WeightItem::desc}});
  add_table(refs, t.hooks, kHookTable, {{"name", &game::HookItem::name}, {"desc", &game::HookItem::desc}});
  add_table(refs, t.tutorials, kTutorialTable, {{"text", &game::tutorial_item::text}});
  // Added last, so a number that a table also uses is reported with its table row rather than as
  // "the screens".
  for (const int number : screen_string_numbers()) add(refs, number, "the screens");
  return refs;
}

}  // namespace

// The map is ordered, so problems come out by ascending string number, with at most two per
// number: one listing the languages that lack it, one listing those where it is empty.
void check_string_references(const LoadedTables& tables, Problems& problems) {
  for (const auto& [number, where] : collect_references(tables)) {
    std::string missing, empty;
    for (const int code : game::kLanguageCodes) {
      const auto found = tables.strings.find(code);
      const std::string language = std::to_string(code) + " " + game::langType2string(code);
      // The order of these tests matters: a negative number must be caught before the cast, which
      // would turn -1 into a huge index, and the language must be found before its list is read.
      if (number < 0 || found == tables.strings.end() ||
          static_cast<std::size_t>(number) >= found->second.size()) {
        missing += (missing.empty() ? "" : ", ") + language;
      } else if (found->second[static_cast<std::size_t>(number)].str.empty()) {
        empty += (empty.empty() ? "" : ", ") + language;
      }
    }
    // A string 12 shown by a screen and blank in two languages gives "stringlist: string 12 (used
    // by the screens) is empty in 23 한국어, 10 ENGLISH".
    const std::string subject = "stringlist: string " + std::to_string(number) + " (used by " + where + ")";
    if (!missing.empty()) problems.push_back(subject + " is missing in " + missing);
    if (!empty.empty()) problems.push_back(subject + " is empty in " + empty);
  }
}

}  // namespace data
