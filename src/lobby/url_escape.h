// Percent-encoding of texts put into addresses (UTF-8 bytes; letters, digits and "-_.~" stay).
#pragma once

#include <string>
#include <string_view>

namespace game::lobby {

enum class Spaces { Plus, Percent20 };

// Every byte outside A-Z a-z 0-9 - _ . ~ as "%XX"; a space as "+" or "%20".
std::string url_escape(std::string_view text, Spaces spaces);

}  // namespace game::lobby
