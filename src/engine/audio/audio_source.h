// An audio source: plays its clip from the start whenever its object becomes shown (when
// play_on_show is set), stops when the object is hidden, so hiding and showing restarts it.
// Loops where set; its volume is multiplied by the global volume in the backend; its pitch
// (playback rate) is kept for every start.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_backend.h"
#include "engine/core/component.h"

namespace engine::audio {

class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;
  std::string_view type_name() const override { return "AudioSource"; }
  // Settings: {"clip": "sound/reel", "volume": 0..1, "pitch": 0.5..2, "loop": bool,
  // "play_on_show": bool}.
  void configure(const nlohmann::json& settings) override;

  void on_enable() override;
  void on_disable() override;

  void play();
  void stop();
  bool is_playing() const;

  const std::string& clip() const { return clip_; }
  void set_clip(std::string clip) { clip_ = std::move(clip); }
  float volume() const { return volume_; }
  void set_volume(float volume);
  // Clamped to kMinPitch..kMaxPitch; a playing voice changes at once.
  static constexpr float kMinPitch = 0.5f, kMaxPitch = 2.0f;
  float pitch() const { return pitch_; }
  void set_pitch(float pitch);
  bool loop() const { return loop_; }
  void set_loop(bool loop) { loop_ = loop; }
  bool play_on_show() const { return play_on_show_; }
  void set_play_on_show(bool on) { play_on_show_ = on; }

 private:
  std::string clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool play_on_show_ = true;
  VoiceId voice_ = 0;
};

// Registers "AudioSource".
void register_components(ComponentRegistry& registry);

}  // namespace engine::audio
