// Splitting text on one separator character, as tables and the server's replies are cut:
// every piece between separators counts, so "a,,b," gives "a", "", "b", "" and "" gives "";
// and filling a text's placeholders ("d1", "d2").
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

}  // namespace base
