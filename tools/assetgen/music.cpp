// The game's music: a 70-second piece in C major at 96 beats a minute (28 bars in four
// sections), with a melody over plucked arpeggios, a soft string pad, a bass line and a light
// shaker. Notes that ring past the end are folded onto the start, so it loops seamlessly.
#include "music.h"

#include <cmath>
#include <vector>

#include "paint.h"

namespace assetgen {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kBeatS = 60.0 / 96.0;  // seconds per beat
constexpr double kStepS = kBeatS / 2;   // the melody's grid: eighth notes
constexpr int kStepsPerBar = 8;

double freq(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

struct Note {
  int midi, step, steps;  // pitch, start and length in eighth notes within its bar
};

// Chords (root, third, fifth as MIDI numbers in the octave below middle C) bar by bar.
struct Chord {
  int root, third, fifth;
};
constexpr Chord C{48, 52, 55}, Am{45, 48, 52}, F{41, 45, 48}, G{43, 47, 50}, Dm{50, 53, 57}, Em{52, 55, 59};
const Chord kChords[] = {
    C,  Am, F,  G,  C,  Am, Dm, G,  // A
    F,  G,  Em, Am, Dm, G,  C,  C,  // B
    C,  Am, F,  G,  C,  Am, F,  G,  // A'
    Am, F,  G,  G,                  // bridge back to the top
};

const std::vector<Note> kMelody[] = {
    {{76, 0, 2}, {79, 2, 2}, {76, 4, 1}, {74, 5, 1}, {72, 6, 2}},
    {{69, 0, 2}, {72, 2, 2}, {76, 4, 3}},
    {{77, 0, 2}, {76, 2, 1}, {74, 3, 1}, {72, 4, 2}, {69, 6, 2}},
    {{71, 0, 2}, {74, 2, 2}, {79, 4, 4}},
    {{76, 0, 2}, {79, 2, 2}, {84, 4, 2}, {83, 6, 1}, {81, 7, 1}},
    {{79, 0, 2}, {76, 2, 2}, {72, 4, 4}},
    {{74, 0, 2}, {77, 2, 2}, {81, 4, 2}, {79, 6, 2}},
    {{77, 0, 1}, {76, 1, 1}, {74, 2, 2}, {67, 4, 4}},
    {{81, 0, 3}, {79, 3, 1}, {77, 4, 2}, {72, 6, 2}},
    {{74, 0, 2}, {79, 2, 2}, {83, 4, 2}, {81, 6, 1}, {79, 7, 1}},
    {{79, 0, 3}, {76, 3, 1}, {71, 4, 2}, {76, 6, 2}},
    {{72, 0, 2}, {76, 2, 2}, {81, 4, 4}},
    {{77, 0, 2}, {76, 2, 1}, {74, 3, 1}, {69, 4, 2}, {74, 6, 2}},
    {{71, 0, 2}, {74, 2, 1}, {77, 3, 1}, {79, 4, 2}, {77, 6, 2}},
    {{76, 0, 4}, {79, 4, 2}, {76, 6, 2}},
    {{72, 0, 6}},
    {{76, 0, 2}, {79, 2, 2}, {76, 4, 1}, {74, 5, 1}, {72, 6, 2}},
    {{69, 0, 2}, {72, 2, 2}, {76, 4, 2}, {77, 6, 1}, {76, 7, 1}},
    {{77, 0, 2}, {76, 2, 1}, {74, 3, 1}, {72, 4, 2}, {69, 6, 2}},
    {{71, 0, 2}, {74, 2, 2}, {79, 4, 4}},
    {{76, 0, 1}, {77, 1, 1}, {79, 2, 2}, {84, 4, 2}, {83, 6, 1}, {81, 7, 1}},
    {{79, 0, 2}, {76, 2, 2}, {72, 4, 4}},
    {{81, 0, 2}, {79, 2, 2}, {77, 4, 2}, {76, 6, 2}},
    {{74, 0, 2}, {71, 2, 2}, {74, 4, 2}, {79, 6, 2}},
    {{84, 0, 4}, {83, 4, 2}, {81, 6, 2}},
    {{81, 0, 2}, {77, 2, 2}, {72, 4, 4}},
    {{74, 0, 2}, {76, 2, 2}, {77, 4, 2}, {74, 6, 2}},
    {{71, 0, 4}, {74, 4, 4}},
};
constexpr int kBars = static_cast<int>(std::size(kChords));
static_assert(std::size(kMelody) == std::size(kChords), "one bar of melody per chord");

class Mixer {
 public:
  Mixer(std::vector<float>& out, int rate) : out_(out), rate_(rate) {}
  // Adds a sample at time t (seconds), folding anything past the end onto the start.
  void add(double t, double v) {
    const std::size_t n = out_.size();
    const auto i = static_cast<std::size_t>(t * rate_) % n;
    out_[i] += static_cast<float>(v);
  }
  int rate() const { return rate_; }

 private:
  std::vector<float>& out_;
  int rate_;
};

// A plucked string (Karplus-Strong): a burst of noise through a tuned, damped delay line.
void pluck(Mixer& m, Rng& rng, double t0, double f, double dur, double amp, double bright = 0.5) {
  const int period = std::max(2, static_cast<int>(m.rate() / f));
  std::vector<double> line(static_cast<std::size_t>(period));
  for (double& v : line) v = rng.next() * 2 - 1;
  const int samples = static_cast<int>(dur * m.rate());
  const double damp = 0.994 + 0.005 * bright;
  for (int i = 0; i < samples; ++i) {
    const std::size_t k = static_cast<std::size_t>(i % period);
    const double cur = line[k];
    line[k] = damp * 0.5 * (cur + line[(k + 1) % line.size()]);
    const double fade = i > samples - 600 ? (samples - i) / 600.0 : 1.0;
    m.add(t0 + static_cast<double>(i) / m.rate(), amp * cur * fade);
  }
}

// A soft flute-like lead: a sine with a touch of second harmonic, breathy attack and vibrato.
void lead(Mixer& m, Rng& rng, double t0, double f, double dur, double amp) {
  double phase = 0;
  const int samples = static_cast<int>((dur + 0.15) * m.rate());
  for (int i = 0; i < samples; ++i) {
    const double t = static_cast<double>(i) / m.rate();
    const double vib = 1 + 0.004 * std::sin(kTwoPi * 5.2 * t) * std::min(1.0, t / 0.3);
    phase += kTwoPi * f * vib / m.rate();
    const double env =
        std::min(1.0, t / 0.04) * (t < dur ? 1.0 - 0.25 * t / dur : 0.75 * std::exp(-(t - dur) * 30));
    const double breath = (rng.next() * 2 - 1) * 0.03 * std::exp(-t * 20);
    m.add(t0 + t,
          amp * env * (std::sin(phase) + 0.18 * std::sin(2 * phase) + 0.05 * std::sin(3 * phase) + breath));
  }
}

// A string pad: three detuned sines per note with slow swell.
void pad(Mixer& m, double t0, double f, double dur, double amp) {
  const int samples = static_cast<int>((dur + 0.6) * m.rate());
  double p[3] = {0, 0.3, 0.7};
  const double detune[3] = {0.997, 1.0, 1.003};
  for (int i = 0; i < samples; ++i) {
    const double t = static_cast<double>(i) / m.rate();
    const double env = std::min(1.0, t / 0.5) * (t < dur ? 1.0 : std::exp(-(t - dur) * 6));
    double v = 0;
    for (int k = 0; k < 3; ++k) {
      p[k] += kTwoPi * f * detune[k] / m.rate();
      v += std::sin(p[k]) + 0.25 * std::sin(2 * p[k]);
    }
    m.add(t0 + t, amp * env * v / 3);
  }
}

void bass(Mixer& m, double t0, double f, double dur, double amp) {
  double phase = 0;
  const int samples = static_cast<int>(dur * m.rate());
  for (int i = 0; i < samples; ++i) {
    const double t = static_cast<double>(i) / m.rate();
    phase += kTwoPi * f / m.rate();
    const double env =
        std::min(1.0, t / 0.01) * std::exp(-t * 2.2) * (i > samples - 400 ? (samples - i) / 400.0 : 1);
    m.add(t0 + t, amp * env * (std::sin(phase) + 0.3 * std::sin(2 * phase)));
  }
}

void shaker(Mixer& m, Rng& rng, double t0, double amp) {
  double hp = 0, last = 0;
  const int samples = static_cast<int>(0.06 * m.rate());
  for (int i = 0; i < samples; ++i) {
    const double t = static_cast<double>(i) / m.rate();
    const double n = rng.next() * 2 - 1;
    hp = 0.9 * (hp + n - last);
    last = n;
    m.add(t0 + t, amp * hp * std::exp(-t * 60) * std::min(1.0, t / 0.004));
  }
}

}  // namespace

double music_length_s() { return kBars * kStepsPerBar * kStepS; }

std::vector<float> compose_music(int rate, const std::string& seed) {
  std::vector<float> out(static_cast<std::size_t>(music_length_s() * rate), 0.0f);
  Mixer m(out, rate);
  Rng rng(seed);
  const double bar_s = kStepsPerBar * kStepS;
  for (int bar = 0; bar < kBars; ++bar) {
    const double t0 = bar * bar_s;
    const Chord ch = kChords[bar];
    const bool quiet = bar < 2;  // the piece opens on pad and guitar before the tune
    for (int n : {ch.root + 12, ch.third + 12, ch.fifth + 12}) pad(m, t0, freq(n), bar_s, 0.035);
    bass(m, t0, freq(ch.root - 12), kBeatS * 1.9, 0.16);
    bass(m, t0 + 2 * kBeatS, freq(bar % 2 ? ch.fifth - 12 : ch.root - 12), kBeatS * 1.9, 0.13);
    // Guitar: root, fifth, tenth, fifth ... in eighths.
    const int pattern[8] = {ch.root,      ch.fifth, ch.third + 12, ch.fifth,
                            ch.root + 12, ch.fifth, ch.third + 12, ch.fifth};
    for (int s = 0; s < 8; ++s)
      pluck(m, rng, t0 + s * kStepS, freq(pattern[s] + 12), 1.2, s % 2 ? 0.07 : 0.09, 0.45);
    for (int s = 1; s < 8; s += 2) shaker(m, rng, t0 + s * kStepS, bar < 8 ? 0.03 : 0.045);
    if (quiet && bar == 0) continue;
    for (const Note& n : kMelody[bar])
      lead(m, rng, t0 + n.step * kStepS, freq(n.midi), n.steps * kStepS * 0.92, quiet ? 0.08 : 0.12);
  }
  return out;
}

}  // namespace assetgen
