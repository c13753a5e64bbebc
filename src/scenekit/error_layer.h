// The error layer every scene carries (assets/layers/error_layer.json: "error_layer" under
// "Canvas", its message in "error_text"): shown over the screen when a request fails or part
// of the game cannot load, and its behaviour, so the layer's button works in every scene.
#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace engine {
class Engine;
}

namespace game::scenekit {

class error_layer : public engine::Component {
 public:
  error_layer();
  std::string_view type_name() const override { return "error_layer"; }
};

// Raises is_popup and shows the layer with `message`; the one text is set each time, so the
// layer never keeps the message of an earlier error. Its button is go_out (scenekit/quit.h).
void show_error_layer(engine::Engine& engine, std::string_view message);

}  // namespace game::scenekit
