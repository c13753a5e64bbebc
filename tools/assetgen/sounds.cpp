// Synthesised sounds for the game: taps, chimes, splashes, reel clicks, line drag, fanfares,
// bird cries, and (from music.cpp and ambience.cpp) the music and the sea of each area.
#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "ambience.h"
#include "music.h"
#include "paint.h"

namespace assetgen {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// A mono buffer that starts silent. tone and noise add to it rather than overwrite, so calls that
// overlap in time are mixed. The sum may pass 1.0; write_wav limits it.
struct Synth {
  std::vector<float> out;
  Rng rng;
  explicit Synth(const std::string& seed, double seconds)
      : out(static_cast<std::size_t>(seconds * kSampleRateHz), 0.0f), rng(seed) {}
  // Turns seconds into a sample index, held to the buffer's end, so a note that runs too long is
  // cut off instead of writing past the buffer. Times must not be negative, as the cast is to an
  // unsigned type.
  std::size_t at(double t) const { return std::min(out.size(), static_cast<std::size_t>(t * kSampleRateHz)); }

  // A tone from t0 lasting dur with a frequency glide f0 -> f1, attack/decay envelope.
  void tone(double t0, double dur, double f0, double f1, double amp, double harmonics = 0.3) {
    // Phase is summed sample by sample because the frequency moves; computing sin(2 pi f t) from
    // the current f would bend the pitch wrongly during a glide.
    double phase = 0;
    const std::size_t a = at(t0), b = at(t0 + dur);
    for (std::size_t i = a; i < b; ++i) {
      const double t = static_cast<double>(i - a) / kSampleRateHz, u = t / dur;
      const double f = f0 + (f1 - f0) * u;
      phase += kTwoPi * f / kSampleRateHz;
      // A 5 ms rise avoids a click at the start, and the squared fall reaches a quarter of full
      // level halfway through and zero at dur.
      const double env = std::min(1.0, t / 0.005) * std::pow(1 - u, 2);
      // The second sine, at twice the phase, is the octave above; `harmonics` is its strength
      // relative to the base note.
      out[i] += static_cast<float>(amp * env * (std::sin(phase) + harmonics * std::sin(2 * phase)));
    }
  }
  // Low-passed noise with an envelope; `cutoff` 0..1 sets how bright it is.
  void noise(double t0, double dur, double amp, double cutoff, double attack = 0.01) {
    // The filter starts from rest on each call, so bursts don't carry over into one another.
    double lp = 0;
    const std::size_t a = at(t0), b = at(t0 + dur);
    for (std::size_t i = a; i < b; ++i) {
      const double t = static_cast<double>(i - a) / kSampleRateHz, u = t / dur;
      // One-pole low-pass: lp moves the share `cutoff` of the way to each new random value. At 1
      // the noise passes unchanged; small values make it duller and also quieter.
      lp += cutoff * ((rng.next() * 2 - 1) - lp);
      const double env = std::min(1.0, t / attack) * (1 - u);
      out[i] += static_cast<float>(amp * env * lp);
    }
  }
};

bool has(const std::string& s, const char* w) { return s.find(w) != std::string::npos; }

}  // namespace

// Judges only the last part of the path, so folder names have no influence.
SoundKind sound_kind(const std::string& path) {
  const std::string name = path.substr(path.rfind('/') + 1);
  struct Word {
    const char* word;
    SoundKind kind;
  };
  // In order: the first word found decides ("catch_big" before "catch", "draw_rod" before "drag").
  constexpr Word kWords[] = {
      {"bgm", SoundKind::Music},     {"music", SoundKind::Music},       {"sea", SoundKind::Sea},
      {"ambient", SoundKind::Sea},   {"bird", SoundKind::Bird},         {"big", SoundKind::Fanfare},
      {"fish_on", SoundKind::Catch}, {"catch_fish", SoundKind::Landed}, {"landed", SoundKind::Landed},
      {"catch", SoundKind::Catch},   {"cast", SoundKind::Cast},         {"splash", SoundKind::Splash},
      {"float", SoundKind::Splash},  {"reel", SoundKind::Reel},         {"draw_rod", SoundKind::Swish},
      {"jerk", SoundKind::Swish},    {"drag", SoundKind::Drag},         {"strike", SoundKind::Strike},
      {"hit", SoundKind::Hit},       {"stun", SoundKind::Stun},         {"groggy", SoundKind::Stun},
      {"net", SoundKind::Net},       {"buy", SoundKind::Coin},          {"purchase", SoundKind::Coin},
      {"coin", SoundKind::Coin},     {"notice", SoundKind::Notice},     {"fail", SoundKind::Fail},
      {"miss", SoundKind::Miss},     {"lose", SoundKind::Fail},
  };
  // Tested before the table, so a name starting with "point" is sea sound even if it also holds a
  // word such as "catch".
  if (name.starts_with("point")) return SoundKind::Sea;
  // Words match inside longer ones: a name "white" would become Hit. Check new names against the
  // whole table.
  for (const Word& w : kWords)
    if (has(name, w.word)) return w.kind;
  return SoundKind::Tap;  // touch and anything else
}

// Apart from music and sea, each case sizes its own buffer and mixes tones and noise into it, with
// the path as the seed.
std::vector<float> synthesize(const std::string& path) {
  const std::string name = path.substr(path.rfind('/') + 1);
  switch (sound_kind(path)) {
    case SoundKind::Music:
      return compose_music(kSampleRateHz, path);
    case SoundKind::Sea: {
      // The character after "point" picks the area: "point3" gives 2, "point9" is held to 3, and
      // other sea names use 0.
      const int area = name.starts_with("point") && name.size() > 5 ? std::clamp(name[5] - '1', 0, 3) : 0;
      return sea_ambience(area, kSampleRateHz, path);
    }
    case SoundKind::Bird: {
      // The last character is read as a digit that sets both pitch and number of cries: "bird2"
      // gives three, at 0, 0.22 and 0.44 s, each gliding from 2800 to 1900 Hz.
      const int kind = name.empty() ? 1 : std::max(1, name.back() - '0');
      Synth s(path, 0.9);
      for (int k = 0; k < 1 + kind; ++k)
        s.tone(k * 0.22, 0.18, 2200 + 300 * kind, 1500 + 200 * kind, 0.3, 0.1);
      return s.out;
    }
    case SoundKind::Fanfare: {
      Synth s(path, 1.6);
      const double notes[] = {523.3, 659.3, 784.0, 1046.5};
      // Notes start 0.14 s apart but last 0.3 s, so they overlap; the last one rings for 1 s and
      // ends at 1.42 s, inside the buffer.
      for (int i = 0; i < 4; ++i) s.tone(i * 0.14, i == 3 ? 1.0 : 0.3, notes[i], notes[i], 0.25, 0.5);
      return s.out;
    }
    case SoundKind::Catch: {  // the fish is on: two quick rising notes
      Synth s(path, 0.8);
      s.tone(0, 0.25, 659.3, 659.3, 0.3, 0.4);
      s.tone(0.15, 0.6, 987.8, 987.8, 0.3, 0.4);
      return s.out;
    }
    case SoundKind::Landed: {  // the fish is in: a splash and a bright three-note jingle
      Synth s(path, 1.3);
      s.noise(0, 0.35, 0.5, 0.3, 0.004);
      const double notes[] = {784.0, 987.8, 1318.5};
      // The last note would end at 1.32 s, so at() trims 0.02 s, where its envelope is already
      // close to zero.
      for (int i = 0; i < 3; ++i)
        s.tone(0.18 + i * 0.12, i == 2 ? 0.9 : 0.25, notes[i], notes[i], 0.26, 0.25);
      return s.out;
    }
    case SoundKind::Cast: {  // a rising whoosh
      Synth s(path, 0.7);
      // The rise comes from brightness, not pitch: six overlapping bursts whose cutoff climbs from
      // 0.05 to 0.3.
      for (int k = 0; k < 6; ++k) s.noise(k * 0.08, 0.3, 0.25, 0.05 + 0.05 * k, 0.1);
      return s.out;
    }
    case SoundKind::Splash: {
      Synth s(path, 0.6);
      s.noise(0, 0.5, 0.9, 0.35, 0.003);
      s.tone(0, 0.15, 300, 120, 0.2);
      return s.out;
    }
    case SoundKind::Reel: {  // ratchet clicks
      Synth s(path, 1.0);
      // Each click lasts 12 ms of a 35 ms step; the silence between them keeps the clicks
      // separate.
      for (double t = 0; t < 0.95; t += 0.035) s.noise(t, 0.012, 0.7, 0.8, 0.001);
      return s.out;
    }
    case SoundKind::Drag: {  // the line running out: a buzzing whirr
      Synth s(path, 1.0);
      // Bursts 12 ms apart, about 83 a second, are too dense to hear singly and merge into a buzz
      // over the low tone.
      for (double t = 0; t < 0.98; t += 0.012) s.noise(t, 0.008, 0.5, 0.6, 0.001);
      s.tone(0, 1.0, 180, 160, 0.08, 0.8);
      return s.out;
    }
    case SoundKind::Swish: {  // the rod jerked up: a short swish with a line twang
      Synth s(path, 0.4);
      for (int k = 0; k < 3; ++k) s.noise(k * 0.04, 0.15, 0.35, 0.2 + 0.15 * k, 0.02);
      s.tone(0.1, 0.25, 220, 260, 0.12, 0.7);
      return s.out;
    }
    case SoundKind::Strike: {
      Synth s(path, 0.4);
      s.noise(0, 0.1, 0.6, 0.5, 0.001);
      s.tone(0, 0.3, 880, 440, 0.3, 0.6);
      return s.out;
    }
    case SoundKind::Stun: {
      Synth s(path, 0.8);
      // Each tone glides down 300 Hz and starts 150 Hz below the one before: 1200, 1050, 900, 750.
      for (int k = 0; k < 4; ++k) s.tone(k * 0.15, 0.2, 1200 - 150 * k, 900 - 150 * k, 0.22);
      return s.out;
    }
    case SoundKind::Net: {
      Synth s(path, 0.6);
      s.noise(0, 0.4, 0.5, 0.15, 0.05);
      s.tone(0.25, 0.3, 440, 660, 0.2);
      return s.out;
    }
    case SoundKind::Coin: {  // a coin ding
      Synth s(path, 0.7);
      s.tone(0, 0.12, 1318.5, 1318.5, 0.3, 0.2);
      s.tone(0.1, 0.55, 1975.5, 1975.5, 0.3, 0.2);
      return s.out;
    }
    case SoundKind::Notice: {
      Synth s(path, 0.9);
      s.tone(0, 0.4, 784.0, 784.0, 0.3, 0.3);
      s.tone(0.3, 0.6, 587.3, 587.3, 0.3, 0.3);
      return s.out;
    }
    case SoundKind::Fail: {  // the line snaps: a twang, then falling tones
      Synth s(path, 1.1);
      s.tone(0, 0.12, 1200, 300, 0.3, 0.9);
      s.noise(0, 0.08, 0.5, 0.8, 0.001);
      s.tone(0.2, 0.3, 392.0, 370.0, 0.28, 0.6);
      s.tone(0.48, 0.6, 311.1, 261.6, 0.28, 0.6);
      return s.out;
    }
    case SoundKind::Miss: {  // the bite slipped away: a soft plop and a short low note
      Synth s(path, 0.6);
      s.tone(0, 0.12, 500, 180, 0.3, 0.1);
      s.noise(0, 0.1, 0.25, 0.2, 0.005);
      s.tone(0.16, 0.35, 330, 294, 0.16, 0.2);
      return s.out;
    }
    case SoundKind::Hit: {  // something takes the bait: a dull knock on the rod
      Synth s(path, 0.35);
      s.tone(0, 0.18, 160, 90, 0.5, 0.4);
      s.noise(0, 0.03, 0.3, 0.3, 0.001);
      return s.out;
    }
    // Leaves the switch for the tap below, which also serves names that match no word.
    case SoundKind::Tap:
      break;
  }
  // a short soft tap
  Synth s(path, 0.12);
  s.tone(0, 0.08, 1400, 900, 0.35, 0.2);
  s.noise(0, 0.02, 0.2, 0.7, 0.001);
  return s.out;
}

void write_wav(const std::vector<float>& samples, const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  if (!out) throw std::runtime_error("cannot write " + file.string());
  // Writes the low byte first, as WAV requires, whatever the byte order of the machine.
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto u16 = [&](std::uint16_t v) {
    out.put(static_cast<char>(v & 0xFF));
    out.put(static_cast<char>(v >> 8));
  };
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The size of all that follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
  // the data header, then the samples. For 1000 samples that is 2036.
  u32(36 + data_bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kSampleRateHz);
  // Bytes per second, then bytes per sample frame, then bits per sample; all three must change
  // together with the channel count or sample width.
  u32(kSampleRateHz * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(data_bytes);
  for (float s : samples) {
    // Mixed notes can add up beyond 1.0; without the clamp, loud peaks could exceed 16 bits and
    // wrap into harsh noise.
    const float c = std::clamp(s, -1.0f, 1.0f);
    // Full scale is 32000, a little under the 16-bit limit. The unsigned cast keeps the bit
    // pattern: -1.0 becomes -32000, stored as 0x8300.
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32000.0f))));
  }
  // put and write only mark the stream on failure, so this check reports errors from the writes
  // above.
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace assetgen
