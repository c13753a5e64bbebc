// The error layer: showing it with a message, and its button, whose `go_out` answers the error
// the layer shows (scenekit/quit.h).
#include "scenekit/error_layer.h"

#include <string>

#include "scenekit/objects.h"
#include "scenekit/quit.h"
#include "state/variables.h"

namespace game::scenekit {

error_layer::error_layer() {
  expose("go_out", [this] { go_out(engine()); });
}

void show_error_layer(engine::Engine& engine, std::string_view message) {
  variables.is_popup = true;
  engine::Object* layer = child_of(engine, "Canvas", "error_layer");
  show(layer);
  set_text(child_of(layer, "error_text"), std::string(message));
}

}  // namespace game::scenekit
