// Podium rows cut to one line by character widths.
#include "fishing/podium_text.h"

#include <algorithm>
#include <cstdint>

namespace game::fishing {

namespace {
// The length of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t sequence_length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Expects one non-empty sequence as for_each_character cuts it. The inner cast to unsigned char
// keeps bytes from 0x80 up from sign-extending into the higher bits.
std::uint32_t code_point(std::string_view s) {
  const auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(s[i])); };
  switch (s.size()) {
    case 2:
      return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    case 3:
      return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    case 4:
      return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
    default:
      return b(0);
  }
}

int units_of(std::uint32_t c) {
  const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                    (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                    (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x20000;
  return wide ? 2 : 1;
}

// Calls `each(character, units)` for every character of `text`.
template <class F>
void for_each_character(std::string_view text, F each) {
  for (std::size_t i = 0; i < text.size();) {
    // The min keeps a sequence broken off by the end of the text inside the view. It is at least
    // 1, so the loop always advances.
    const std::size_t n = std::min(sequence_length(static_cast<unsigned char>(text[i])), text.size() - i);
    const std::string_view ch = text.substr(i, n);
    each(ch, units_of(code_point(ch)));
    i += n;
  }
}
}  // namespace

int text_units(std::string_view text) {
  int units = 0;
  for_each_character(text, [&](std::string_view, int u) { units += u; });
  return units;
}

std::string podium_line(std::string_view name, std::string_view points, int max_units) {
  const std::string tail = "  [" + std::string(points) + "]";
  // With 19 units and points "1200" the tail takes 8 and leaves 11. Six Hangul syllables need 12,
  // so five are kept: 10 units and 1 for the "…".
  const int room = max_units - text_units(tail);
  if (text_units(name) <= room) return std::string(name) + tail;
  std::string kept;
  int used = 1;  // the "…"
  bool full = false;
  for_each_character(name, [&](std::string_view ch, int u) {
    // The walk has no early exit, so full latches at the first character that does not fit.
    // Otherwise a narrow character after a too-wide one could still slip in and leave a gap in the
    // name.
    if (full || used + u > room) {
      full = true;
      return;
    }
    kept += ch;
    used += u;
  });
  return kept + "…" + tail;
}

}  // namespace game::fishing
