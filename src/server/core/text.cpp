// Cleaning player text and formatting decimals for replies.
#include "server/core/text.h"

#include <cstdio>
#include <string>

namespace server::core {
namespace {
// Length of the UTF-8 sequence starting at text[i], 0 when invalid.
std::size_t sequence_length(std::string_view text, std::size_t i) {
  const auto c = static_cast<unsigned char>(text[i]);
  std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (n == 0 || i + n > text.size()) return 0;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return 0;
  if (n == 2 && c < 0xC2) return 0;
  return n;
}
bool is_separator_or_control(unsigned char c) {
  return c < 0x20 || c == 0x7f || c == ',' || c == ':' || c == ';' || c == '&' || c == '#' || c == '$';
}
}  // namespace

std::string clean_player_text(std::string_view text, std::size_t max_chars) {
  std::string out;
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size() && chars < max_chars;) {
    const std::size_t n = sequence_length(text, i);
    if (n == 0) {
      ++i;
      continue;
    }
    if (!(n == 1 && is_separator_or_control(static_cast<unsigned char>(text[i])))) {
      out.append(text.substr(i, n));
      ++chars;
    }
    i += n;
  }
  return out;
}

bool is_clean_player_text(std::string_view text) { return clean_player_text(text, text.size() + 1) == text; }

std::size_t utf8_length(std::string_view text) {
  std::size_t n = 0;
  for (unsigned char c : text)
    if ((c >> 6) != 2) ++n;
  return n;
}

std::string short_decimal(double v) {
  char buffer[32];
  for (int precision = 1; precision <= 7; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, v);
    if (static_cast<float>(std::stod(buffer)) == static_cast<float>(v)) break;
  }
  return buffer;
}

}  // namespace server::core
