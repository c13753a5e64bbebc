// Joins a window backend to a run of the game: the window takes part in the session's frames,
// draws the overlay's immediate labels, and draws Han characters in the face of the player's
// language. The desktop window and the browser page share it.
#pragma once

#include "app/game/session.h"
#include "platform/sdl/sdl_platform.h"

namespace app::game {

void hook_window(platform::sdl::SdlPlatform& window, GameSession& session);

}  // namespace app::game
