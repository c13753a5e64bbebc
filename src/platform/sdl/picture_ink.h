// Where a picture has ink: the rectangle outside which every pixel is fully transparent, and
// whether it is opaque throughout. The UI draws a picture's quad over that rectangle only (a
// land strip or a rod fills a fraction of its picture) and an opaque one without blending.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace platform::sdl {

struct PictureInk {
  glm::ivec4 box{0, 0, 0, 0};  // x0, y0 (first inked column and row), x1, y1 (one past the last)
  bool opaque = false;         // every pixel has opacity 255
  bool empty() const { return box.z <= box.x || box.w <= box.y; }
};

// `rgba` holds width x height pixels, 4 bytes each, rows from the top.
PictureInk ink_of(const std::vector<std::uint8_t>& rgba, int width, int height);

// The part of a picture of `size` pixels to draw, as fractions (u0, v0, u1, v1) of it: its ink
// box grown by `margin` pixels (what filtering reads beyond it) and kept inside the picture.
glm::vec4 ink_fractions(const PictureInk& ink, glm::ivec2 size, glm::vec2 margin);

}  // namespace platform::sdl
