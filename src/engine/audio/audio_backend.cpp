// The null sound backend and each engine's current backend and global volume.
#include "engine/audio/audio_backend.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine::audio {

VoiceId NullAudioBackend::play(const std::string& clip, float volume, bool loop) {
  ++starts_[clip];
  voices_[next_] = {clip, volume, loop, 1};
  return next_++;
}

void NullAudioBackend::set_volume(VoiceId voice, float volume) {
  auto it = voices_.find(voice);
  if (it != voices_.end()) it->second.volume = volume;
}

void NullAudioBackend::set_pitch(VoiceId voice, float pitch) {
  auto it = voices_.find(voice);
  if (it != voices_.end()) it->second.pitch = pitch;
}

namespace {
// One engine's sound output: the lent backend, the null one in its place, the global volume.
struct Output {
  NullAudioBackend null;
  AudioBackend* lent = nullptr;
  float global = 1.0f;
  AudioBackend& current() { return lent ? *lent : null; }
};
Output& output(Engine& engine) { return engine.services().get<Output>(); }
}  // namespace

AudioBackend& backend(Engine& engine) { return output(engine).current(); }

void set_backend(Engine& engine, AudioBackend* b) {
  Output& out = output(engine);
  out.lent = b;
  out.current().set_global_volume(out.global);
}

float global_volume(const Engine& engine) {
  const Output* out = engine.services().find<Output>();
  return out ? out->global : 1.0f;
}

void set_global_volume(Engine& engine, float volume) {
  Output& out = output(engine);
  out.global = std::clamp(volume, 0.0f, 1.0f);
  out.current().set_global_volume(out.global);
}

}  // namespace engine::audio
