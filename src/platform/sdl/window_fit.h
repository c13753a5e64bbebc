// The default window size: the game's 720 x 1280 portrait frame, scaled down to the screen's
// usable area (the desktop without task bars and docks) where it does not fit, keeping 9:16.
#pragma once

#include <glm/glm.hpp>

namespace platform::sdl {

inline constexpr glm::ivec2 kDefaultWindowSize{720, 1280};

// The largest 9:16 size no larger than 720 x 1280 that fits in `usable` less the window's frame
// (`frame`: the borders and title bar around the drawing area, summed per axis). Sizes are in
// screen points. An unknown usable area (zero or negative) gives 720 x 1280; one too small for
// any window still gives 9 x 16.
glm::ivec2 fit_window_size(glm::ivec2 usable, glm::ivec2 frame = {0, 0});

}  // namespace platform::sdl
