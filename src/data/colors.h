// Colours written in the sky table as hex text: "0x" and "#" removed, then RRGGBB or RRGGBBAA.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace data {

struct HexColor {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;  // 0..255; alpha 255 when not written

  friend bool operator==(const HexColor&, const HexColor&) = default;
};

// Empty when the text (after removing every "0x" and "#") is not 6 or 8 hex digits.
std::optional<HexColor> parse_hex_color(std::string_view text);

}  // namespace data
