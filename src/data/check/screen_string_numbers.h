// The string numbers the screens, popups and server replies show (beyond those the tables
// point at): each must exist and be non-empty in every language.
#pragma once

#include <span>

namespace data {

std::span<const int> screen_string_numbers();

}  // namespace data
