// Language codes of the game: the name shown in the settings, the string-table column and
// the settings drop-down position of each. Any code not listed is English.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

inline constexpr int kLangKorean = 23;
inline constexpr int kLangJapanese = 22;
inline constexpr int kLangEnglish = 10;
inline constexpr int kLangSimplifiedChinese = 5;
inline constexpr int kLangTraditionalChinese = 6;
// The five codes, in drop-down order.
inline constexpr std::array<int, 5> kLanguageCodes = {kLangKorean, kLangJapanese, kLangEnglish,
                                                      kLangSimplifiedChinese, kLangTraditionalChinese};

// Shown name: "한국어", "日本語", "ENGLISH", "简体中文", "繁體中文" ("ENGLISH" for unlisted codes).
std::string langType2string(int lang_type);
// Code of a shown name (also "簡略中文", Simplified Chinese's former name); anything else is 10.
int string2langType(std::string_view name);
// Settings drop-down position 0..4 (2 for unlisted codes).
int langTypeTodropindex(int lang_type);

}  // namespace game

namespace data {

// String-table column of a language: 1, 3, 4, 5 for 23, 22, 6, 5; 2 for any other code.
int string_column_for_language(int lang_type);

}  // namespace data
