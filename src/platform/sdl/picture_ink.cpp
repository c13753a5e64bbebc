// The inked rectangle of a picture and its opacity.
#include "platform/sdl/picture_ink.h"

#include <algorithm>

namespace platform::sdl {

// Scans the rows for pixels with non-zero alpha and widens the box to each row's first and last
// one. ink_fractions then turns that box into the part of the picture to draw.
PictureInk ink_of(const std::vector<std::uint8_t>& rgba, int width, int height) {
  PictureInk ink;
  // Starts inside out, so the first inked row sets every edge.
  ink.box = {width, height, 0, 0};
  ink.opaque = width > 0 && height > 0;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = rgba.data() + static_cast<std::size_t>(y) * width * 4;
    int first = -1, last = -1;
    for (int x = 0; x < width; ++x) {
      const std::uint8_t a = row[x * 4 + 3];
      if (a != 255) ink.opaque = false;
      if (a == 0) continue;
      if (first < 0) first = x;
      last = x;
    }
    if (first < 0) continue;
    ink.box.x = std::min(ink.box.x, first);
    ink.box.z = std::max(ink.box.z, last + 1);
    ink.box.y = std::min(ink.box.y, y);
    ink.box.w = y + 1;
  }
  if (ink.empty()) ink.box = {0, 0, 0, 0};
  return ink;
}

// With ink from x 10 to 20 in a width of 100 and a margin of 1, u runs from 0.09 to 0.21.
glm::vec4 ink_fractions(const PictureInk& ink, glm::ivec2 size, glm::vec2 margin) {
  if (size.x <= 0 || size.y <= 0) return {0, 0, 1, 1};
  const glm::vec2 s(size);
  return {std::max(0.0f, (static_cast<float>(ink.box.x) - margin.x) / s.x),
          std::max(0.0f, (static_cast<float>(ink.box.y) - margin.y) / s.y),
          std::min(1.0f, (static_cast<float>(ink.box.z) + margin.x) / s.x),
          std::min(1.0f, (static_cast<float>(ink.box.w) + margin.y) / s.y)};
}

}  // namespace platform::sdl
