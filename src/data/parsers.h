// Pure parsers of the ten game tables: text in, row records out. Used by the game's loaders
// and by the server (prices, sizes). A bad row throws data::TableError unless an error sink
// is given, in which case bad rows are recorded and left out (for checks only).
#pragma once

#include <string_view>
#include <vector>

#include "data/rows.h"
#include "data/table_reader.h"

namespace data {

// Resource names of the tables.
inline constexpr std::string_view kFishTable = "fishlist";
inline constexpr std::string_view kMapTable = "maplist";
inline constexpr std::string_view kSkyTable = "skylist";
inline constexpr std::string_view kRodTable = "rodlist";
inline constexpr std::string_view kFloatTable = "floatlist";
inline constexpr std::string_view kWeightTable = "weightlist";
inline constexpr std::string_view kHookTable = "hooklist";
inline constexpr std::string_view kTutorialTable = "tutorial_list";
inline constexpr std::string_view kCountryTable = "country_list";
inline constexpr std::string_view kStringTable = "stringlist";

// Columns each table reads (later columns are ignored).
inline constexpr std::size_t kFishColumns = 22;
inline constexpr std::size_t kMapColumns = 9;
inline constexpr std::size_t kSkyColumns = 7;
inline constexpr std::size_t kRodColumns = 12;
inline constexpr std::size_t kFloatColumns = 9;
inline constexpr std::size_t kWeightColumns = 7;
inline constexpr std::size_t kHookColumns = 6;
inline constexpr std::size_t kTutorialColumns = 3;

std::vector<game::FishItem> parse_fishlist(std::string_view text, ErrorSink* errors = nullptr);
std::vector<game::MapItem> parse_maplist(std::string_view text, ErrorSink* errors = nullptr);
std::vector<game::SkyItem> parse_skylist(std::string_view text, ErrorSink* errors = nullptr);
std::vector<game::RodItem> parse_rodlist(std::string_view text, ErrorSink* errors = nullptr);
std::vector<game::FloatItem> parse_floatlist(std::string_view text, ErrorSink* errors = nullptr);
std::vector<game::WeightItem> parse_weightlist(std::string_view text, ErrorSink* errors = nullptr);
std::vector<game::HookItem> parse_hooklist(std::string_view text, ErrorSink* errors = nullptr);
std::vector<game::tutorial_item> parse_tutorial_list(std::string_view text, ErrorSink* errors = nullptr);
std::vector<game::CountryItem> parse_country_list(std::string_view text, ErrorSink* errors = nullptr);
// The string table in the language `lang_type` (see data::string_column_for_language).
std::vector<game::StringItem> parse_stringlist(std::string_view text, int lang_type,
                                               ErrorSink* errors = nullptr);

// Tutorial counts: type-1 rows, and type-1 plus type-2 rows (rows of other types count in
// neither). With type-1 rows first and type-2 rows after them, `type2_end` is the position
// after the last type-2 row.
struct TutorialCounts {
  int type1 = 0;      // tutorial_1_max
  int type2_end = 0;  // tutorial_2_max
};
TutorialCounts count_tutorial_rows(const std::vector<game::tutorial_item>& rows);

}  // namespace data
