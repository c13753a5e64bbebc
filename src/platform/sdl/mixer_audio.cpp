// SDL2_mixer voices for audio sources.
#include "platform/sdl/mixer_audio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace platform::sdl {

// Plays clips on SDL2_mixer channels and hands out voice ids for them. play() streams a large loop
// as the one piece of music and decodes anything else into a cached chunk on a free channel.
// channel_owner_ records which voice last took a channel, and the other calls check it, so an old
// id cannot touch a newer sound. Volumes are stored unscaled and multiplied by global_ when
// applied. forget_idle_clips() frees decoded sound that no channel is playing.
MixerAudio::MixerAudio(const engine::Resources& resources) : resources_(resources) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    throw std::runtime_error(std::string("cannot start sound: ") + SDL_GetError() +
                             " (without a sound card, set SDL_AUDIODRIVER=dummy)");
  if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 512) != 0) {
    // Copied first, because shutting the subsystem down may replace the error text.
    const std::string err = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw std::runtime_error("cannot open the sound device: " + err +
                             " (set SDL_AUDIODRIVER=dummy to run silent)");
  }
  Mix_AllocateChannels(kChannels);
}

MixerAudio::~MixerAudio() {
  // Everything is silenced before its memory is freed, and the chunks go before Mix_CloseAudio().
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& [key, p] : pitched_)
    if (p.chunk) Mix_FreeChunk(p.chunk);
  for (auto& [clip, c] : chunks_) Mix_FreeChunk(c);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunk(const std::string& clip) {
  if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
  Mix_Chunk* c = nullptr;
  if (auto file = resources_.find_sound(clip)) c = Mix_LoadWAV(file->c_str());
  if (!c) engine::Log::warn("sound \"" + clip + "\" is not among the assets or cannot be read");
  chunks_[clip] = c;  // a failure is remembered, so it is reported once
  return c;
}

// Returns the clip shifted by whole semitones, made on first use and cached. Where no shifted copy
// can be made, the caller gets the unshifted clip.
Mix_Chunk* MixerAudio::pitched(const std::string& clip, int semitones) {
  Mix_Chunk* source = chunk(clip);
  if (!source || semitones == 0) return source;
  Pitched& p = pitched_[{clip, semitones}];
  if (p.chunk) return p.chunk;
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&rate, &format, &channels) || SDL_AUDIO_BITSIZE(format) != 16 || channels < 1)
    return source;
  // Linear resampling of the device's 16-bit frames, `step` source frames per output frame.
  const double step = std::pow(2.0, semitones / 12.0);
  const auto* in = reinterpret_cast<const Sint16*>(source->abuf);
  const std::size_t ch = static_cast<std::size_t>(channels);
  // `alen` counts bytes and a sample has two: 4000 bytes of stereo are 1000 frames.
  const std::size_t frames = source->alen / (2 * ch);
  const auto out_frames = static_cast<std::size_t>(static_cast<double>(frames) / step);
  if (frames < 2 || out_frames < 1) return source;
  p.samples.resize(out_frames * ch * 2);
  auto* out = reinterpret_cast<Sint16*>(p.samples.data());
  for (std::size_t f = 0; f < out_frames; ++f) {
    const double at = static_cast<double>(f) * step;
    // Stopping at frames - 2 keeps i + 1 inside the source. With step 0.5, output frame 3 lies at
    // 1.5 and mixes frames 1 and 2 equally; past the last frame, t is held at 1 and that frame
    // repeats.
    const std::size_t i = std::min(static_cast<std::size_t>(at), frames - 2);
    const double t = std::min(at - static_cast<double>(i), 1.0);
    for (std::size_t c = 0; c < ch; ++c)
      out[f * ch + c] = static_cast<Sint16>(std::lround((1 - t) * in[i * ch + c] + t * in[(i + 1) * ch + c]));
  }
  // The chunk points into p.samples without copying, so that buffer must stay unchanged for as
  // long as the chunk lives.
  p.chunk = Mix_QuickLoad_RAW(p.samples.data(), static_cast<Uint32>(p.samples.size()));
  return p.chunk ? p.chunk : source;
}

// A voice that has finished still owns its channel until another takes it, so a result of 0 or
// more does not mean it is sounding.
int MixerAudio::channel_of(engine::audio::VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return -1;
  const int ch = it->second.channel;
  return channel_owner_[ch] == voice ? ch : -1;  // the channel may have been taken by a newer voice
}

void MixerAudio::apply_volume(int channel, float volume) const {
  Mix_Volume(channel,
             static_cast<int>(std::lround(std::clamp(volume * global_, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

bool MixerAudio::play_streamed(const std::string& clip, const std::string& file, float volume) {
  // Loaded before the old music is halted, so a file that cannot be read leaves the old one
  // playing.
  Mix_Music* m = Mix_LoadMUS(file.c_str());
  if (!m) {
    engine::Log::warn("sound \"" + clip + "\" cannot be streamed: " + Mix_GetError());
    return false;
  }
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  music_ = m;
  music_volume_ = volume;
  apply_music_volume();
  return Mix_PlayMusic(music_, -1) == 0;
}

void MixerAudio::apply_music_volume() const {
  Mix_VolumeMusic(
      static_cast<int>(std::lround(std::clamp(music_volume_ * global_, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

engine::audio::VoiceId MixerAudio::play(const std::string& clip, float volume, bool loop) {
  // A loop that is already decoded plays from memory instead of being streamed.
  if (loop && !chunks_.contains(clip)) {
    std::error_code ec;
    const auto file = resources_.find_sound(clip);
    // On an error file_size() returns the largest value, which passes the comparison, so `ec` has
    // to be tested after it.
    if (file && std::filesystem::file_size(*file, ec) > kStreamedLoopBytes && !ec &&
        play_streamed(clip, file->string(), volume))
      return music_voice_ = next_++;
  }
  Mix_Chunk* c = chunk(clip);
  if (!c) return 0;
  // -1 asks for a free channel; when all are busy the sound is dropped and play() returns 0.
  const int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (ch < 0 || ch >= kChannels) return 0;
  const engine::audio::VoiceId id = next_++;
  // The owner must be set before the clean-up below, which would otherwise erase the new voice
  // too.
  channel_owner_[ch] = id;
  voices_[id] = {ch, volume, clip, loop, 0};
  apply_volume(ch, volume);
  // Forget voices whose channel went to someone else.
  std::erase_if(voices_, [&](const auto& kv) { return channel_owner_[kv.second.channel] != kv.first; });
  return id;
}

void MixerAudio::stop(engine::audio::VoiceId voice) {
  // music_voice_ is 0 while nothing streams, so voice 0 must be ruled out first. The halted music
  // stays loaded until another stream replaces it or the mixer is destroyed.
  if (voice != 0 && voice == music_voice_) {
    Mix_HaltMusic();
    music_voice_ = 0;
    return;
  }
  const int ch = channel_of(voice);
  if (ch >= 0) {
    Mix_HaltChannel(ch);
    channel_owner_[ch] = 0;
  }
  voices_.erase(voice);
}

void MixerAudio::set_volume(engine::audio::VoiceId voice, float volume) {
  if (voice != 0 && voice == music_voice_) {
    music_volume_ = volume;
    apply_music_volume();
    return;
  }
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.volume = volume;
  if (const int ch = channel_of(voice); ch >= 0) apply_volume(ch, volume);
}

void MixerAudio::set_pitch(engine::audio::VoiceId voice, float pitch) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || !(pitch > 0)) return;  // the streamed music keeps its pitch
  // Rounded to whole semitones: 1.5 gives 7.02, so 7, while 1.02 gives 0.34, so 0. Small changes
  // therefore reuse one copy and do not restart the sound.
  const int semitones = static_cast<int>(std::lround(12 * std::log2(pitch)));
  const int ch = channel_of(voice);
  // A finished voice is left alone, as playing its channel again would sound the clip a second
  // time.
  if (semitones == it->second.semitones || ch < 0 || !Mix_Playing(ch)) return;
  Mix_Chunk* c = pitched(it->second.clip, semitones);
  // Playing on the same channel replaces the sound, so the clip starts again from its beginning at
  // the new pitch.
  if (!c || Mix_PlayChannel(ch, c, it->second.loop ? -1 : 0) != ch) return;
  it->second.semitones = semitones;
  apply_volume(ch, it->second.volume);
}

bool MixerAudio::playing(engine::audio::VoiceId voice) const {
  if (voice != 0 && voice == music_voice_) return Mix_PlayingMusic() != 0;
  const int ch = channel_of(voice);
  return ch >= 0 && Mix_Playing(ch);
}

void MixerAudio::set_global_volume(float volume) {
  global_ = volume;
  apply_music_volume();
  for (const auto& [id, v] : voices_)
    if (channel_owner_[v.channel] == id) apply_volume(v.channel, v.volume);
}

void MixerAudio::forget_idle_clips() {
  std::vector<const Mix_Chunk*> in_use;
  for (int ch = 0; ch < kChannels; ++ch)
    if (Mix_Playing(ch)) in_use.push_back(Mix_GetChunk(ch));
  const auto idle = [&](const Mix_Chunk* c) {
    return c && std::find(in_use.begin(), in_use.end(), c) == in_use.end();
  };
  std::erase_if(pitched_, [&](auto& kv) {
    if (!idle(kv.second.chunk)) return false;
    // The chunk is freed before erasing the entry releases the samples it points into.
    Mix_FreeChunk(kv.second.chunk);
    return true;
  });
  // A clip that could not be read stays remembered (as nothing), so it is reported once.
  std::erase_if(chunks_, [&](auto& kv) {
    if (!idle(kv.second)) return false;
    Mix_FreeChunk(kv.second);
    return true;
  });
}

// Counts each shifted copy besides its source, so a clip held with two shifts counts as three;
// remembered failures and streamed music are left out.
std::size_t MixerAudio::decoded_clips() const {
  const auto held = [](const auto& kv) { return kv.second != nullptr; };
  return static_cast<std::size_t>(std::count_if(chunks_.begin(), chunks_.end(), held)) +
         static_cast<std::size_t>(std::count_if(pitched_.begin(), pitched_.end(),
                                                [](const auto& kv) { return kv.second.chunk != nullptr; }));
}

}  // namespace platform::sdl
