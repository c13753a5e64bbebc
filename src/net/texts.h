// Localised texts reply handlers put on screen: string N of the loaded string table, fish and
// ground names by table row, and the chat line of a catch notice. A number outside its table
// stops the reply's handling (ReplyStop).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/texts.h"

namespace game::net {

// String `n`; ReplyStop when there is none (game::string_text reads it leniently).
const std::string& string_n(int n);
// The string numbered by FishItem.name of fish-table row `row`.
const std::string& fish_name(int row);
// The string numbered by MapItem.name of map-table row `row`.
const std::string& ground_name(int row);

// String 447, "d1 pcs" in the player's language, with d1 = `count`.
std::string pieces_text(std::string_view count);
// Items of a list joined as the player's language writes a list: "、" in Japanese and Chinese,
// ", " in Korean and English.
std::string joined_list(const std::vector<std::string>& items);

// A catch notice as a chat line: a line break, the catcher in blue, the fish and size, the
// points in gold, string 295 and the ground in brackets.
std::string catch_notice_line(std::string_view nickname, std::string_view fish, std::string_view size_cm,
                              std::string_view points, std::string_view ground);

}  // namespace game::net
