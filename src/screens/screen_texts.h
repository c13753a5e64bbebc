// Texts the six screens compose: string N of the player's language, placeholder replacement
// ("d1", "d2", "d3") and rich-text colour wrapping.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game::screens {

// String N of the loaded string table; empty when there is no such string.
std::string str(int n);
// `text` with every occurrence of `what` replaced by `with`.
std::string replace_all(std::string text, std::string_view what, std::string_view with);
// "<color=#" + hex + ">" + text + "</color>".
std::string colored(std::string_view hex, std::string_view text);

}  // namespace game::screens
