// The line a competition podium row shows: the angler's name and points, the name cut short
// with "…" where the whole would not fit the row's one line.
#pragma once

#include <string>
#include <string_view>

namespace game::fishing {

// How wide `text` (UTF-8) sets in half-width units: an East Asian wide character (Hangul,
// kana, Han, full-width forms) counts 2, any other character 1.
int text_units(std::string_view text);

// "name  [points]" within `max_units`: the name keeps as many of its first characters as fit
// with "…" after them; the points are always whole.
inline constexpr int kPodiumLineUnits = 19;
std::string podium_line(std::string_view name, std::string_view points, int max_units = kPodiumLineUnits);

}  // namespace game::fishing
