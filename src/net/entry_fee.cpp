// The entry fee by competition length, and whether the player has paid it already.
#include "net/entry_fee.h"

#include <charconv>
#include <cstdint>

#include "rules/competition_rules.h"
#include "state/texts.h"

namespace game::net {
// Prices a trip from the competition's list of texts: element 13 decides whether anything is owed,
// and only then is the length in element 11 turned into a fee.
std::string moving_cost(std::string_view length, const std::string& boat_fee) {
  int minutes = 0;
  const auto [end, ec] = std::from_chars(length.data(), length.data() + length.size(), minutes);
  // from_chars stops without an error at the first non-digit, so the end check is what gives "60x"
  // no fee.
  if (ec != std::errc() || end != length.data() + length.size()) return "";
  if (minutes == 1440) return boat_fee;
  const std::int64_t fee = rules::entry_fee(minutes);
  return fee > 0 ? std::to_string(fee) : "";
}

bool entered(const std::vector<std::string>& info) {
  const std::string& place = element_text(info, 13);
  return !place.empty() && place != "-1";
}

std::string trip_cost(const std::vector<std::string>& info, const std::string& boat_fee) {
  return entered(info) ? "0" : moving_cost(element_text(info, 11), boat_fee);
}

}  // namespace game::net
