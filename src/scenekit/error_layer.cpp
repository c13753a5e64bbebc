// The error layer.
#include "scenekit/error_layer.h"

#include <string>

#include "scenekit/objects.h"
#include "state/variables.h"

namespace game::scenekit {

void show_error_layer(engine::Engine& engine, std::string_view message) {
  variables.is_popup = true;
  engine::Object* layer = child_of(engine, "Canvas", "error_layer");
  show(layer);
  set_text(child_of(layer, "error_text"), std::string(message));
}

}  // namespace game::scenekit
