// Text from players (nicknames, chat, VIP words) made safe for replies whose pieces are split
// on fixed separator characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace server::core {

// Removes the reply separators , : ; & # $, control characters and invalid UTF-8, then cuts
// to at most `max_chars` code points.
std::string clean_player_text(std::string_view text, std::size_t max_chars);
// True when `text` is valid UTF-8 without control characters or separators.
bool is_clean_player_text(std::string_view text);
std::size_t utf8_length(std::string_view text);
// Shortest decimal text of a float value with at most 7 significant digits.
std::string short_decimal(double v);

}  // namespace server::core
