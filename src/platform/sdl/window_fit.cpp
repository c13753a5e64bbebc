// Fitting the default window into the screen's usable area.
#include "platform/sdl/window_fit.h"

#include <algorithm>

namespace platform::sdl {

glm::ivec2 fit_window_size(glm::ivec2 usable, glm::ivec2 frame) {
  constexpr glm::ivec2 preferred = kDefaultWindowSize;
  if (usable.x <= 0 || usable.y <= 0) return preferred;
  const glm::ivec2 room = glm::max(usable - glm::max(frame, glm::ivec2(0)), glm::ivec2(0));
  if (room.x >= preferred.x && room.y >= preferred.y) return preferred;
  // Whole multiples of 9 x 16 keep the shape exact; the largest one that fits both ways.
  const int steps = std::max(1, std::min(room.x / 9, room.y / 16));
  return {9 * steps, 16 * steps};
}

}  // namespace platform::sdl
