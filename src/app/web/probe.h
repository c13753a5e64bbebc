// What the page's tests read of the game: where a named object is on the canvas and whether it
// is shown, so that a test taps it as a player would (the game itself never calls it).
#pragma once

#include <string>

#include "engine/core/engine.h"

namespace app::web {

// {"found":true,"shown":true,"x":..,"y":..,"w":..,"h":..}: the rectangle of the object at
// `path` (as the scenario scripts name it, "Canvas/start_btn") in drawable pixels from the
// canvas's top-left corner; {"found":false} when there is none.
std::string probe_object(engine::Engine& engine, const std::string& path);

}  // namespace app::web
