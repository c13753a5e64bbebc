// Rich-text layout: styled runs broken into lines that fit a box (at spaces, between CJK
// characters but never before a closing mark, after an opening one or at a word joiner U+2060,
// at line breaks), aligned inside it. Pixels throughout; the measurer says how wide a piece of
// text is and how tall a line is at a pixel size.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace platform::sdl {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual float width(std::string_view utf8, int px) = 0;
  virtual float line_height(int px) = 0;
};

struct PlacedText {
  std::string text;  // one styled piece of one line
  glm::vec4 color;
  int px = 0;          // font size in pixels
  glm::vec2 position;  // top-left of the piece, relative to the box's top-left (y down)
  float width = 0;
  float line_height = 0;
  int line = 0;
};

struct TextLayout {
  std::vector<PlacedText> pieces;
  glm::vec2 size{0, 0};  // the laid-out block
  int lines = 0;
};

// Lays `runs` out in a box `box_px` wide and high. `scale` turns the runs' font sizes (canvas
// units) into pixels. Text wider than the box wraps; taller text is not cut but runs out of
// the box at the bottom (at both ends when centred, at the top when aligned low).
TextLayout layout_text(const std::vector<engine::ui::TextRun>& runs, float scale, glm::vec2 box_px,
                       engine::ui::Alignment alignment, TextMeasurer& measurer);

// The x offset in pixels of the caret before character `caret` of a single line.
float caret_offset(std::string_view utf8, int caret, int px, TextMeasurer& measurer);

}  // namespace platform::sdl
