// The ranking screen's rules: the hall-of-fame year list, the angler of the year and the
// player's own place in the season ranking.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/rows.h"

namespace game::screens {

inline constexpr int kFirstHofYear = 2017;
inline constexpr std::size_t kMonthsInYear = 12;

// Years from `this_year` down to 2017, newest first; none when it is 2016 or less or not a
// number (its "-1" before the newest year has arrived).
std::vector<std::string> hof_years(std::string_view this_year);

// The nickname of the first row with the highest reward (read as an integer, above 0); "" when
// no reward is above 0. Only a complete year (twelve monthly rows) names an angler of the year.
std::optional<std::string> angler_of_the_year(const std::vector<Hof>& rows);

// The place of the first ranking row carrying `nickname`; nullopt when the player is not listed.
std::optional<std::string> own_place(const std::vector<Rank>& rows, std::string_view nickname);

}  // namespace game::screens
