// Comma lists of decimal counts, as accounts store them and replies carry them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

namespace server::core {

// Parses "1,0,3"; entries that are not numbers read as 0; the result is cut or padded with
// zeros to `size` entries (tables may have grown since the account was made).
std::vector<std::int64_t> parse_counts(std::string_view text, std::size_t size);
std::string join_counts(const std::vector<std::int64_t>& counts);
// Splits on one separator; empty pieces count.
using base::split;

}  // namespace server::core
