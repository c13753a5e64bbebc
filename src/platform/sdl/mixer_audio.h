// Sound through SDL2_mixer: each voice is a mixer channel playing a loaded clip; clips are
// loaded once by resource path. A pitched voice plays a copy of its clip resampled to the
// nearest semitone (made once per clip and semitone), restarted on its channel when the step
// changes; what no channel plays is freed when a screen is left. A long looping clip (the music) is streamed
// from its file instead of decoded whole: one at a time, a new one taking over. Without a sound card the
// mixer runs on SDL's dummy driver (SDL_AUDIODRIVER=dummy).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "engine/audio/audio_backend.h"
#include "engine/core/resources.h"

namespace platform::sdl {

class MixerAudio : public engine::audio::AudioBackend {
 public:
  static constexpr int kChannels = 32;
  // A looping clip whose file is larger than this is streamed (about 12 s of the generated
  // 44.1 kHz mono sound).
  static constexpr std::uintmax_t kStreamedLoopBytes = 1u << 20;

  // Throws std::runtime_error when no audio device can be opened.
  explicit MixerAudio(const engine::Resources& resources);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  engine::audio::VoiceId play(const std::string& clip, float volume, bool loop) override;
  void stop(engine::audio::VoiceId voice) override;
  void set_volume(engine::audio::VoiceId voice, float volume) override;
  void set_pitch(engine::audio::VoiceId voice, float pitch) override;
  bool playing(engine::audio::VoiceId voice) const override;
  void set_global_volume(float volume) override;

  // Frees every decoded clip (and pitched copy) no channel is playing: a screen just left keeps
  // none of its sounds. They load again when played.
  void forget_idle_clips();
  // Clips held decoded, pitched copies included.
  std::size_t decoded_clips() const;

 private:
  struct Voice {
    int channel;
    float volume;
    std::string clip;
    bool loop = false;
    int semitones = 0;  // the pitch it plays at
  };
  struct Pitched {
    std::vector<Uint8> samples;  // the resampled copy; the chunk points into it
    Mix_Chunk* chunk = nullptr;
  };
  Mix_Chunk* chunk(const std::string& clip);
  // `clip` resampled `semitones` up (down when negative); the clip itself at 0.
  Mix_Chunk* pitched(const std::string& clip, int semitones);
  // Starts `file` as the streamed music; false when it cannot be read.
  bool play_streamed(const std::string& clip, const std::string& file, float volume);
  void apply_music_volume() const;
  int channel_of(engine::audio::VoiceId voice) const;
  void apply_volume(int channel, float volume) const;

  const engine::Resources& resources_;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<std::pair<std::string, int>, Pitched> pitched_;
  std::map<engine::audio::VoiceId, Voice> voices_;
  Mix_Music* music_ = nullptr;
  engine::audio::VoiceId music_voice_ = 0;
  float music_volume_ = 1.0f;
  engine::audio::VoiceId channel_owner_[kChannels] = {};
  engine::audio::VoiceId next_ = 1;
  float global_ = 1.0f;
};

}  // namespace platform::sdl
