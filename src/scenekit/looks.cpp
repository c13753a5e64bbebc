// Image colour and rectangle size setters.
#include "scenekit/looks.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game::scenekit {

void set_color(engine::Object* object, engine::ui::Color color) {
  if (auto* image = object ? object->get_component<engine::ui::Image>() : nullptr) image->set_color(color);
}

void set_rect_size(engine::Object* object, glm::vec2 size) {
  if (object && object->get_component<engine::ui::RectTransform>()) engine::ui::set_rect_size(*object, size);
}

}  // namespace game::scenekit
