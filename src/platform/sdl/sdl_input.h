// SDL events to the engine's input: the left mouse button (and touch, which SDL reports as the
// mouse) as pointer 0 in framebuffer pixels, the wheel, Escape and the Android back key as the
// back key (once per press, not on key repeat), typed text, editing keys; window close as quit.
#pragma once

#include <SDL2/SDL.h>
#include <glm/vec2.hpp>

#include "engine/core/input.h"

namespace platform::sdl {

// Applies one event. `pixels_per_point` turns window points into framebuffer pixels.
// Returns true when the event asks the game to quit.
bool translate_event(const SDL_Event& event, engine::Input& input, glm::vec2 pixels_per_point,
                     glm::vec2& last_pointer);

}  // namespace platform::sdl
