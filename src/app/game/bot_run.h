// `saltline --headless --bot TRIPS`: the bot plays TRIPS trips on the virtual clock, printing a
// line per trip and, last, its summary as one JSON object.
#pragma once

#include "app/game/options.h"

namespace app::game {

// Returns the process exit code: 0 when the trips were played, 1 when the bot got stuck.
int run_bot(const GameOptions& options);

}  // namespace app::game
