// Rectangle size setter.
#include "scenekit/looks.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace game::scenekit {

// Checks for a RectTransform before calling the engine's function of the same name, which takes a
// reference and so needs an object.
void set_rect_size(engine::Object* object, glm::vec2 size) {
  if (object && object->get_component<engine::ui::RectTransform>()) engine::ui::set_rect_size(*object, size);
}

}  // namespace game::scenekit
