// Hex colour text of the sky table to RGBA bytes.
#include "data/colors.h"

#include <string>

namespace data {
namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void remove_all(std::string& text, std::string_view part) {
  // After an erase the search resumes at the same position, because the text that followed has
  // moved there.
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
    text.erase(at, part.size());
  }
}

}  // namespace

// "#FF8000" gives 255, 128, 0 with alpha 255; "0xFF800040" gives the same colour with alpha 64.
std::optional<HexColor> parse_hex_color(std::string_view text) {
  std::string digits(text);
  remove_all(digits, "0x");
  remove_all(digits, "#");
  // Both accepted lengths are even, so digits[i + 1] in the loop below always exists.
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  // Alpha is preset because six digits fill only the first three bytes.
  std::uint8_t bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    const int high = hex_digit(digits[i]);
    const int low = hex_digit(digits[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return HexColor{bytes[0], bytes[1], bytes[2], bytes[3]};
}

}  // namespace data
