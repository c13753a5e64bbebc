// Text from players (nicknames, chat, VIP words) made safe for replies whose pieces are split
// on fixed separator characters and for the rich-text labels that draw them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace server::core {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool is_valid_utf8(std::string_view text);

// Where a player's text goes: into replies split on , : ; (nicknames, the VIP word), or only
// into the chat, whose reply splits on & $ # alone.
enum class PlayerTextUse { InReplies, InChat };
// Removes the reply separators , : ; (kept in the chat) & # $, the tag brackets < >, control
// characters and invalid UTF-8, then cuts to at most `max_chars` code points.
std::string clean_player_text(std::string_view text, std::size_t max_chars,
                              PlayerTextUse use = PlayerTextUse::InReplies);
// True when `text` is valid UTF-8 without control characters, separators or tag brackets.
bool is_clean_player_text(std::string_view text);
std::size_t utf8_length(std::string_view text);

// NFKC normal form; empty when `text` is not valid UTF-8.
std::string nfkc(std::string_view text);
// A nickname as stored: NFKC-normalised (so full-width letters become plain ones), without
// invisible characters (default-ignorable ones such as zero-width spaces and fillers, formats,
// controls, unassigned code points).
// Empty when `text` is not valid UTF-8.
std::string normalised_nickname(std::string_view text);
// Nickname input is refused unread beyond these: NFKC reorders a run of combining marks in
// time that grows with the square of its length, so a 64 KiB run would stall the server.
inline constexpr std::size_t kNicknameInputMaxBytes = 256;
inline constexpr std::size_t kMaxCombiningRun = 30;  // as Unicode's stream-safe text format
// False when `text` holds more bytes than `max_bytes` or more than kMaxCombiningRun combining
// marks in a row; checked in one pass before anything normalises it.
bool fits_for_normalising(std::string_view text, std::size_t max_bytes);

// A nickname field read (outside the transaction): the stored form, or refused.
struct NicknameInput {
  bool refused = false;        // over-long (fits_for_normalising): never normalised
  bool had_invisible = false;  // normalising removed characters besides NFKC's changes
  std::string normalised;      // normalised_nickname(raw); "" when refused
};
NicknameInput read_nickname(std::string_view raw);

// True when `text` has a letter, digit, punctuation mark or symbol (not only spaces and marks).
bool has_visible_character(std::string_view text);
// The key names are compared by where they must be unique: NFKC with case folding.
std::string nickname_key(std::string_view nickname);

// Shortest decimal text of a float value with at most 7 significant digits.
std::string short_decimal(double v);

}  // namespace server::core
