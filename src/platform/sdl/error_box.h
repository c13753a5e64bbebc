// A message box for an error that ends the game before its window could open, so that a player
// who started it from a desktop sees why instead of nothing.
#pragma once

#include <string>

namespace platform::sdl {

// Shows `message` in a modal error box titled "Saltline"; does nothing where SDL has no way to.
void show_error_box(const std::string& message);

}  // namespace platform::sdl
