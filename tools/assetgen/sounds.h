// Sound synthesis: every sound is made from oscillators, noise and envelopes, chosen by the
// words in its name (reel, splash, bird, bgm, point1..4, ...), and written as a 16-bit mono WAV.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

inline constexpr int kSampleRateHz = 44100;

// What a sound is made as, chosen from the words of its name: the scenes' names ("groggy" is
// the stun, "down_float" the float's splash, "draw_rod" the rod's jerk) and plain ones.
enum class SoundKind {
  Music,
  Sea,
  Bird,
  Fanfare,
  Catch,
  Landed,
  Cast,
  Splash,
  Reel,
  Drag,
  Swish,
  Strike,
  Hit,
  Stun,
  Net,
  Coin,
  Notice,
  Fail,
  Miss,
  Tap
};
SoundKind sound_kind(const std::string& path);

// Samples in -1..1 for the sound named `path` ("sound/reel").
std::vector<float> synthesize(const std::string& path);
// Writes 16-bit PCM mono at kSampleRateHz; throws std::runtime_error when it cannot.
void write_wav(const std::vector<float>& samples, const std::filesystem::path& file);

}  // namespace assetgen
