// The entry fee of a ground's competition, as the lobby shows it and the server charges it
// once per competition.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game::net {

// Entry fee by length: "1000", "3000", "5000", "10000" for "60" to "360", `boat_fee` for
// "1440", "10000" for the event "300", "" otherwise.
std::string moving_cost(std::string_view length, const std::string& boat_fee);
// The player has a place in the competition (element 13 of `info` is not "-1"): the entry fee
// is paid once per competition, so later trips into it are free.
bool entered(const std::vector<std::string>& info);
// What the next trip into it costs: `moving_cost` of its length (element 11), or "0" once
// entered.
std::string trip_cost(const std::vector<std::string>& info, const std::string& boat_fee);

}  // namespace game::net
