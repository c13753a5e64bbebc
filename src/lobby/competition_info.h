// Reading the competition of the chosen ground (variables.competition_info, one text per
// element of the select_competition reply) and the values the lobby derives from it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/entry_fee.h"

namespace game::lobby {

// No competition runs: minutes left "-1" or "-0", or a prize of "0".
bool no_competition(const std::vector<std::string>& info);
// Sushi prize unit k by competition length: 1, 2, 3, 6, 24 for "60", "90", "180", "360",
// "1440"; 0 for any other length.
int sushi_unit(std::string_view length);
// The entry fee: a rule the fee's reply handler shares (net/entry_fee.h).
using net::entered;
using net::moving_cost;
using net::trip_cost;
// The prize: element 1 with thousands separators; for the event ("300") element 1 / 10000 with
// separators followed by string 384.
std::string total_reward_text(const std::vector<std::string>& info);
// A leader's label: "-" without a country, else name + "  [" + score + "]".
std::string leader_label(const std::string& country, const std::string& name, const std::string& score);
// The time left: minutes under an hour as the minutes and string 273 (" min"); an hour or more
// as hours and minutes (string 432, "d1 h d2 min"), so 335 reads "5 h 35 min".
std::string remain_text(const std::string& minutes);
// The player's place ("-" for "-1"), " / ", the number of entrants.
std::string entrants_text(const std::vector<std::string>& info);

}  // namespace game::lobby
