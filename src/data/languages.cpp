// The language table: code, shown name, string-table column, drop-down position.
#include "data/languages.h"

namespace {

struct Language {
  int code;
  const char* shown_name;
  int string_column;
  int drop_index;
};

constexpr Language kLanguages[] = {
    {game::kLangKorean, "한국어", 1, 0},
    {game::kLangJapanese, "日本語", 3, 1},
    {game::kLangEnglish, "ENGLISH", 2, 2},
    {game::kLangSimplifiedChinese, "简体中文", 5, 3},
    {game::kLangTraditionalChinese, "繁體中文", 4, 4},
};

// The row of `code`; English for any code not listed.
const Language& language_of(int code) {
  for (const Language& language : kLanguages) {
    if (language.code == code) return language;
  }
  return kLanguages[2];
}

}  // namespace

namespace game {

std::string langType2string(int lang_type) { return language_of(lang_type).shown_name; }

int string2langType(std::string_view name) {
  for (const Language& language : kLanguages) {
    if (name == language.shown_name) return language.code;
  }
  // The name Simplified Chinese was once listed under, in Traditional characters.
  if (name == "簡略中文") return kLangSimplifiedChinese;
  return kLangEnglish;
}

int langTypeTodropindex(int lang_type) { return language_of(lang_type).drop_index; }

}  // namespace game

namespace data {

int string_column_for_language(int lang_type) { return language_of(lang_type).string_column; }

}  // namespace data
