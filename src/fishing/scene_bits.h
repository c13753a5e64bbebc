// Small null-tolerant object actions the fishing screens need beside the scene kit's: play a
// one-shot sound object, an object's scale and a sound's volume (an image's colour is the
// scene kit's set_image_color).
#pragma once

#include <glm/vec3.hpp>

#include "scenekit/tint.h"

namespace engine {
class Object;
}

namespace game::fishing {

using scenekit::set_image_color;

// Hides and shows the sound object, which restarts its sound.
void play(engine::Object* sound);
void set_scale(engine::Object* object, glm::vec3 scale);
void set_volume(engine::Object* sound, float volume);
void set_pitch(engine::Object* sound, float pitch);

}  // namespace game::fishing
