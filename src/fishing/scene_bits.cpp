// Null-tolerant sound and scale actions.
#include "fishing/scene_bits.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"

namespace game::fishing {

// Each action does nothing when given null, so show_rod_jerk and others can pass view members
// straight from bind_objects, found or not; volume and pitch also skip an object that has no
// AudioSource.
void play(engine::Object* sound) {
  if (!sound) return;
  sound->hide();
  sound->show();
}

void set_scale(engine::Object* object, glm::vec3 scale) {
  if (object) object->transform().set_local_scale(scale);
}

void set_volume(engine::Object* sound, float volume) {
  if (!sound) return;
  if (auto* source = sound->get_component<engine::audio::AudioSource>()) source->set_volume(volume);
}

void set_pitch(engine::Object* sound, float pitch) {
  if (!sound) return;
  if (auto* source = sound->get_component<engine::audio::AudioSource>()) source->set_pitch(pitch);
}

}  // namespace game::fishing
