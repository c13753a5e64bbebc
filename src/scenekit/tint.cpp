// Image tints.
#include "scenekit/tint.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace game::scenekit {

// Recolours an object's Image and does nothing for a null object or one without an Image; color255
// builds such colours from byte channels.
void set_image_color(engine::Object* object, engine::ui::Color color) {
  if (!object) return;
  if (auto* image = object->get_component<engine::ui::Image>()) image->set_color(color);
}

engine::ui::Color color255(int r, int g, int b, float opacity) {
  // 185 becomes about 0.725; opacity passes through unscaled, and channels outside 0 to 255 are
  // not clamped.
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
          opacity};
}

}  // namespace game::scenekit
