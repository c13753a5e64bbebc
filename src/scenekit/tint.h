// Tinting pictures: the colour an Image is multiplied by, opacity included.
#pragma once

#include "engine/ui/geometry.h"

namespace engine {
class Object;
}

namespace game::scenekit {

// Sets the Image's colour when the object has an Image.
void set_image_color(engine::Object* object, engine::ui::Color color);
// The colour of 0..255 channels and an opacity of 0..1.
engine::ui::Color color255(int r, int g, int b, float opacity);

}  // namespace game::scenekit
