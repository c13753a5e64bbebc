// The null sound backend and the process's current backend and global volume.
#include "engine/audio/audio_backend.h"

#include <algorithm>

namespace engine::audio {

VoiceId NullAudioBackend::play(const std::string& clip, float volume, bool loop) {
  ++starts_[clip];
  voices_[next_] = {clip, volume, loop};
  return next_++;
}

void NullAudioBackend::set_volume(VoiceId voice, float volume) {
  auto it = voices_.find(voice);
  if (it != voices_.end()) it->second.volume = volume;
}

namespace {
NullAudioBackend& null_backend() {
  static NullAudioBackend b;
  return b;
}
AudioBackend* current = nullptr;
float global = 1.0f;
}  // namespace

AudioBackend& backend() { return current ? *current : null_backend(); }

void set_backend(AudioBackend* b) {
  current = b;
  backend().set_global_volume(global);
}

float global_volume() { return global; }

void set_global_volume(float volume) {
  global = std::clamp(volume, 0.0f, 1.0f);
  backend().set_global_volume(global);
}

}  // namespace engine::audio
