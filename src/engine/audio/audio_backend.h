// What a sound backend does: start a clip (a sound resource path) as a voice, stop it, set
// its volume and its pitch, tell whether it still plays, and apply the global volume. The null backend keeps
// no sound, only the state (headless runs and tests).
#pragma once

#include <map>
#include <string>

namespace engine {
class Engine;
}

namespace engine::audio {

using VoiceId = unsigned long;  // 0 = no voice

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts `clip` from its beginning; 0 when it cannot be played (a warning says why).
  virtual VoiceId play(const std::string& clip, float volume, bool loop) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual void set_volume(VoiceId voice, float volume) = 0;
  // The playback rate: 1 as recorded, 2 an octave higher and twice as fast.
  virtual void set_pitch(VoiceId voice, float pitch) = 0;
  virtual bool playing(VoiceId voice) const = 0;
  // The global volume 0..1 multiplies every voice.
  virtual void set_global_volume(float volume) = 0;
};

class NullAudioBackend : public AudioBackend {
 public:
  struct Voice {
    std::string clip;
    float volume;
    bool loop;
    float pitch = 1;
  };
  VoiceId play(const std::string& clip, float volume, bool loop) override;
  void stop(VoiceId voice) override { voices_.erase(voice); }
  void set_volume(VoiceId voice, float volume) override;
  void set_pitch(VoiceId voice, float pitch) override;
  bool playing(VoiceId voice) const override { return voices_.contains(voice); }
  void set_global_volume(float volume) override { global_ = volume; }

  const std::map<VoiceId, Voice>& voices() const { return voices_; }
  float global_volume() const { return global_; }
  // How many times each clip was started.
  const std::map<std::string, int>& starts() const { return starts_; }

 private:
  std::map<VoiceId, Voice> voices_;
  std::map<std::string, int> starts_;
  VoiceId next_ = 1;
  float global_ = 1.0f;
};

// The backend the audio sources of `engine` use: the engine's own NullAudioBackend until one
// is set. The caller keeps the backend alive while it is set; set_backend(engine, nullptr)
// goes back to the null backend.
AudioBackend& backend(Engine& engine);
void set_backend(Engine& engine, AudioBackend* backend);

// The global volume (0..1) of `engine`, kept across backend changes.
float global_volume(const Engine& engine);
void set_global_volume(Engine& engine, float volume);

}  // namespace engine::audio
