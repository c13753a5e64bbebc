// Rich text: "<color=#RRGGBB>" (or #RRGGBBAA), "<size=N>" and their closing tags "</color>",
// "</size>", nested in any depth, split into runs of one style. A tag that is unknown,
// malformed, or not closed in the right order is kept as plain text; parsing never fails.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/geometry.h"

namespace engine::ui {

struct TextRun {
  std::string text;  // UTF-8, tags removed
  Color color;
  int font_size = 0;
  bool operator==(const TextRun&) const = default;
};

// Runs of `text` in order; adjacent runs of the same style are merged and empty runs dropped.
std::vector<TextRun> parse_rich_text(std::string_view text, Color base_color, int base_font_size);
// The text with the recognised tags removed.
std::string strip_rich_text(std::string_view text);

}  // namespace engine::ui
