// Audio sources tied to their object's shown state.
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine::audio {

AudioSource::AudioSource() {
  expose("Play", [this] { play(); });
  expose("Stop", [this] { stop(); });
}

AudioSource::~AudioSource() { stop(); }

void AudioSource::configure(const nlohmann::json& s) {
  if (!s.is_object()) return;
  for (auto it = s.begin(); it != s.end(); ++it) {
    const std::string& key = it.key();
    if (key == "clip")
      clip_ = it.value().get<std::string>();
    else if (key == "volume")
      set_volume(it.value().get<float>());
    else if (key == "pitch")
      set_pitch(it.value().get<float>());
    else if (key == "loop")
      loop_ = it.value().get<bool>();
    else if (key == "play_on_show")
      play_on_show_ = it.value().get<bool>();
    else
      throw std::invalid_argument("component \"AudioSource\" has no setting \"" + key + "\"");
  }
}

void AudioSource::on_enable() {
  if (play_on_show_) play();
}

void AudioSource::on_disable() { stop(); }

void AudioSource::play() {
  stop();
  if (clip_.empty()) return;
  voice_ = backend(engine()).play(clip_, volume_, loop_);
  if (voice_ != 0 && pitch_ != 1.0f) backend(engine()).set_pitch(voice_, pitch_);
}

void AudioSource::stop() {
  if (voice_ != 0) backend(engine()).stop(voice_);
  voice_ = 0;
}

bool AudioSource::is_playing() const { return voice_ != 0 && backend(engine()).playing(voice_); }

void AudioSource::set_volume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (voice_ != 0) backend(engine()).set_volume(voice_, volume_);
}

void AudioSource::set_pitch(float pitch) {
  const float was = pitch_;
  pitch_ = std::clamp(pitch, kMinPitch, kMaxPitch);
  if (voice_ != 0 && pitch_ != was) backend(engine()).set_pitch(voice_, pitch_);
}

void register_components(ComponentRegistry& registry) { registry.add<AudioSource>("AudioSource"); }

}  // namespace engine::audio
