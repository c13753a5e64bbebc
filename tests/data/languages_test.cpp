// Language helpers: shown names, codes from names, drop-down positions, string columns.
#include "data/languages.h"

#include <gtest/gtest.h>

namespace {

// Checks the language helpers against fixed tables, first from code to name, drop-down position
// and string column, then from name back to code. Unknown codes and names fall back to English in
// both directions.
TEST(Languages, EveryCodeHasItsNameDropPositionAndColumn) {
  struct Case {
    int code;
    const char* name;
    int drop_index, column;
  };
  // Position and column are separate orders: Japanese is second in the drop-down but sits in
  // column 3.
  const Case cases[] = {{23, "한국어", 0, 1},  {22, "日本語", 1, 3},  {10, "ENGLISH", 2, 2},
                        {5, "简体中文", 3, 5}, {6, "繁體中文", 4, 4}, {41, "ENGLISH", 2, 2},
                        {-1, "ENGLISH", 2, 2}, {0, "ENGLISH", 2, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(game::langType2string(c.code), c.name) << c.code;
    EXPECT_EQ(game::langTypeTodropindex(c.code), c.drop_index) << c.code;
    EXPECT_EQ(data::string_column_for_language(c.code), c.column) << c.code;
  }
}

TEST(Languages, NamesGiveCodesAndAnythingElseIsEnglish) {
  // Simplified Chinese is accepted under two names, though only 简体中文 is ever given back for code
  // 5.
  const std::pair<const char*, int> cases[] = {{"簡略中文", 5}, {"繁體中文", 6}, {"日本語", 22},
                                               {"한국어", 23},  {"ENGLISH", 10}, {"English", 10},
                                               {"", 10},        {"简体中文", 5}};
  for (const auto& [name, code] : cases) EXPECT_EQ(game::string2langType(name), code) << name;
  for (const int code : game::kLanguageCodes)
    EXPECT_EQ(game::string2langType(game::langType2string(code)), code);
}

}  // namespace
