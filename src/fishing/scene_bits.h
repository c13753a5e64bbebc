// Small null-tolerant object actions the fishing screens need beside the scene kit's: play a
// one-shot sound object, an image's colour, an object's scale and a sound's volume.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {
class Object;
}

namespace game::fishing {

// Hides and shows the sound object, which restarts its sound.
void play(engine::Object* sound);
void set_image_color(engine::Object* object, glm::vec4 color);
void set_scale(engine::Object* object, glm::vec3 scale);
void set_volume(engine::Object* sound, float volume);
void set_pitch(engine::Object* sound, float pitch);

}  // namespace game::fishing
