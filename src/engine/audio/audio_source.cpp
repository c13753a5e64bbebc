// Audio sources tied to their object's shown state.
#include "engine/audio/audio_source.h"
#include "engine/core/component_settings.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine::audio {

// Plays one clip through the engine's current backend and keeps at most one voice, voice_, where 0
// means none. Showing and hiding the object, or calling Play and Stop by name, all end in play()
// and stop(). Volume and pitch are stored clamped and also reach the backend while a voice is
// held.
AudioSource::AudioSource() {
  expose("Play", [this] { play(); });
  expose("Stop", [this] { stop(); });
}

AudioSource::~AudioSource() { stop(); }

void AudioSource::configure(const nlohmann::json& s) {
  static const ComponentSettings<AudioSource> kSettings({
      setting("clip", &AudioSource::clip_),
      setting("volume", &AudioSource::set_volume),
      setting("pitch", &AudioSource::set_pitch),
      setting("loop", &AudioSource::loop_),
      setting("play_on_show", &AudioSource::play_on_show_),
  });
  kSettings.apply(*this, s);
}

void AudioSource::on_enable() {
  if (play_on_show_) play();
}

void AudioSource::on_disable() { stop(); }

void AudioSource::play() {
  // Must come first: voice_ is overwritten below, and a looping voice whose id was lost could no
  // longer be stopped.
  stop();
  if (clip_.empty()) return;
  voice_ = backend(engine()).play(clip_, volume_, loop_);
  if (voice_ != 0 && pitch_ != 1.0f) backend(engine()).set_pitch(voice_, pitch_);
}

void AudioSource::stop() {
  if (voice_ != 0) backend(engine()).stop(voice_);
  voice_ = 0;
}

// voice_ stays nonzero after a clip ends by itself, so the backend is asked too.
bool AudioSource::is_playing() const { return voice_ != 0 && backend(engine()).playing(voice_); }

void AudioSource::set_volume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (voice_ != 0) backend(engine()).set_volume(voice_, volume_);
}

void AudioSource::set_pitch(float pitch) {
  const float was = pitch_;
  pitch_ = std::clamp(pitch, kMinPitch, kMaxPitch);
  // Compares clamped values: at pitch 2, a request for 3 sends nothing.
  if (voice_ != 0 && pitch_ != was) backend(engine()).set_pitch(voice_, pitch_);
}

void register_components(ComponentRegistry& registry) { registry.add<AudioSource>("AudioSource"); }

}  // namespace engine::audio
