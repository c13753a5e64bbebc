// Rich-text colour wrapping for the texts the six screens compose (their strings come from
// state/texts.h, placeholders are replaced with base::replace_all).
#pragma once

#include <string>
#include <string_view>

namespace game::screens {

// "<color=#" + hex + ">" + text + "</color>".
std::string colored(std::string_view hex, std::string_view text);

}  // namespace game::screens
