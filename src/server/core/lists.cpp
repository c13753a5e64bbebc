// Comma-list helpers for the account's count lists.
#include "server/core/lists.h"

#include <charconv>

namespace server::core {

// Reads comma-separated counts by position into a vector of a fixed length and joins such a vector
// back into text, so that a table row keeps its place in the list.
std::vector<std::int64_t> parse_counts(std::string_view text, std::size_t size) {
  std::vector<std::int64_t> counts(size, 0);
  if (text.empty()) return counts;
  std::size_t i = 0;
  for (const std::string& piece : split(text, ',')) {
    if (i >= size) break;
    std::int64_t v = 0;
    // A failed parse leaves v at 0, so "1,,3" reads as 1, 0, 3.
    std::from_chars(piece.data(), piece.data() + piece.size(), v);
    counts[i++] = v;
  }
  return counts;
}

std::string join_counts(const std::vector<std::int64_t>& counts) {
  std::string out;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    if (i) out += ',';
    out += std::to_string(counts[i]);
  }
  return out;
}

}  // namespace server::core
