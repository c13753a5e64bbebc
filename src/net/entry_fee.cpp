// The entry fee by competition length, and whether the player has paid it already.
#include "net/entry_fee.h"

namespace game::net {
namespace {
const std::string& element(const std::vector<std::string>& info, std::size_t index) {
  static const std::string kEmpty;
  return index < info.size() ? info[index] : kEmpty;
}
}  // namespace

std::string moving_cost(std::string_view length, const std::string& boat_fee) {
  if (length == "60") return "1000";
  if (length == "90") return "3000";
  if (length == "180") return "5000";
  if (length == "360") return "10000";
  if (length == "1440") return boat_fee;
  if (length == "300") return "10000";
  return "";
}

bool entered(const std::vector<std::string>& info) {
  const std::string& place = element(info, 13);
  return !place.empty() && place != "-1";
}

std::string trip_cost(const std::vector<std::string>& info, const std::string& boat_fee) {
  return entered(info) ? "0" : moving_cost(element(info, 11), boat_fee);
}

}  // namespace game::net
