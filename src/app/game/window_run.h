// A run in a window. Until the window backend is built in, it explains how to run headless.
#pragma once

#include <string>

#include "app/game/options.h"

namespace app::game {

// True when a display can be opened: DISPLAY or WAYLAND_DISPLAY is set, or SDL is asked for
// its offscreen driver.
bool has_display();

// Returns the process exit code.
int run_window(const GameOptions& options);

// Tells a player who started the window game why it ends before its window opened: in an error
// box where a display is, besides the line on stderr.
void tell_startup_error(const GameOptions& options, const std::string& message);

}  // namespace app::game
