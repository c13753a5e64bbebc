// A run without a window: null backends, the virtual clock (or the wall clock with
// --realtime), and either a scenario script, a number of frames, or frames until the game quits.
#pragma once

#include "app/game/options.h"

namespace app::game {

// Returns the process exit code.
int run_headless(const GameOptions& options);

}  // namespace app::game
