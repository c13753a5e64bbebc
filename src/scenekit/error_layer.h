// The error layer every scene carries ("error_layer" under "Canvas", its message in
// "error_text"): shown over the screen when a request fails or part of the game cannot load.
#pragma once

#include <string_view>

namespace engine {
class Engine;
}

namespace game::scenekit {

// Raises is_popup and shows the layer with `message`; the one text is set each time, so the
// layer never keeps the message of an earlier error. Its button is go_out (scenekit/quit.h).
void show_error_layer(engine::Engine& engine, std::string_view message);

}  // namespace game::scenekit
