// Splitting text on one separator character, as tables and the server's replies are cut:
// every piece between separators counts, so "a,,b," gives "a", "", "b", "" and "" gives "";
// filling a text's placeholders ("d1", "d2"); and the small text checks the wire and the tables
// share (blanks trimmed, case-blind comparison, lowercase hex).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace base {

// Views into `text`; valid while `text` is.
std::vector<std::string_view> split_views(std::string_view text, char separator);
std::vector<std::string> split(std::string_view text, char separator);
// `text` with every `what` replaced by `with`, left to right; an empty `what` changes nothing.
std::string replace_all(std::string text, std::string_view what, std::string_view with);
// `text` without leading and trailing spaces and tabs.
std::string_view trim_blanks(std::string_view text);
// True when `a` and `b` are equal ignoring ASCII case.
bool equals_ignoring_case(std::string_view a, std::string_view b);
// Two lowercase hex digits per byte.
std::string to_hex(const unsigned char* bytes, std::size_t count);

}  // namespace base
