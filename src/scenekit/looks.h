// Null-tolerant appearance setters of the list screens: an Image's colour (rows, menu
// buttons, marks) and an object's rectangle size.
#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/geometry.h"

namespace engine {
class Object;
}

namespace game::scenekit {

// The colour of the object's Image; nothing for a null object or one without an Image.
void set_color(engine::Object* object, engine::ui::Color color);
// The object's rectangle size in canvas units, keeping its anchors and pivot.
void set_rect_size(engine::Object* object, glm::vec2 size);

}  // namespace game::scenekit
