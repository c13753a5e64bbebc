// Year list, angler of the year and own place of the ranking screen.
#include "screens/ranking/hof_rules.h"

#include <charconv>

namespace game::screens {
namespace {
// Reads the server's number texts for the year list and the angler of the year. The whole text
// must be a number: "2019" passes, while "", "12a" and "1,000" give nullopt.
std::optional<long long> integer_of(std::string_view text) {
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}
}  // namespace

std::vector<std::string> hof_years(std::string_view this_year) {
  std::vector<std::string> years;
  const auto newest = integer_of(this_year);
  if (!newest) return years;
  // "2019" gives 2019, 2018 and 2017; "-1" parses but lies below the first year, so the loop never
  // runs.
  for (long long year = *newest; year >= kFirstHofYear; --year) years.push_back(std::to_string(year));
  return years;
}

std::optional<std::string> angler_of_the_year(const std::vector<Hof>& rows) {
  if (rows.size() != kMonthsInYear) return std::nullopt;
  long long best = 0;
  std::string name;
  for (const Hof& row : rows) {
    // An unreadable reward counts as 0 and so cannot win.
    const long long reward = integer_of(row.reward).value_or(0);
    // Strictly greater, so on a tie the earlier row keeps the title.
    if (reward > best) {
      best = reward;
      name = row.nickname;
    }
  }
  return name;
}

std::optional<std::string> own_place(const std::vector<Rank>& rows, std::string_view nickname) {
  for (const Rank& row : rows)
    if (row.nickname == nickname) return row.rank;
  return std::nullopt;
}

}  // namespace game::screens
