// Null-tolerant layout setter of the list screens: an object's rectangle size (menu buttons
// that grow when chosen).
#pragma once

#include <glm/vec2.hpp>

namespace engine {
class Object;
}

namespace game::scenekit {

// The object's rectangle size in canvas units, keeping its anchors and pivot.
void set_rect_size(engine::Object* object, glm::vec2 size);

}  // namespace game::scenekit
