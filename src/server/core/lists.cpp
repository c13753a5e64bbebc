// Comma-list helpers for the account's count lists.
#include "server/core/lists.h"

#include <charconv>

namespace server::core {

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      pieces.emplace_back(text.substr(start));
      return pieces;
    }
    pieces.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::vector<std::int64_t> parse_counts(std::string_view text, std::size_t size) {
  std::vector<std::int64_t> counts(size, 0);
  if (text.empty()) return counts;
  std::size_t i = 0;
  for (const std::string& piece : split(text, ',')) {
    if (i >= size) break;
    std::int64_t v = 0;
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
