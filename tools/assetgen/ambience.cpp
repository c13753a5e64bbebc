// The sea of each area as a 32-second loop: waves that swell and wash at the area's own pace
// and brightness, wind, and now and then its birds (gulls on the coast, terns far out). The
// last two seconds are cross-faded into the first, so the loop has no seam.
#include "ambience.h"

#include <algorithm>
#include <cmath>

#include "paint.h"

namespace assetgen {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kFadeS = 2.0;

struct Area {
  double wave_period_s;  // time between breaking waves
  double wave_gain, wash_brightness, wind_gain, wind_brightness;
  int birds;  // calls per loop
  double bird_pitch;
};

// Areas 1..4: a sheltered cove, a rocky shore, the open water, a far reef.
constexpr Area kAreas[] = {
    {6.4, 0.5, 0.05, 0.05, 0.01, 3, 1.0},
    {4.6, 0.75, 0.09, 0.08, 0.015, 2, 0.85},
    {8.0, 0.35, 0.03, 0.2, 0.006, 1, 1.25},
    {5.3, 0.45, 0.07, 0.06, 0.02, 4, 1.4},
};

// One gull's cry: a few falling, rough-edged calls.
void gull(std::vector<float>& out, int rate, Rng& rng, double t0, double pitch, double amp) {
  const int calls = 2 + rng.pick(3);
  for (int c = 0; c < calls; ++c) {
    const double start = t0 + c * 0.28, dur = 0.22;
    double phase = 0;
    for (int i = 0; i < static_cast<int>(dur * rate); ++i) {
      const double t = static_cast<double>(i) / rate, u = t / dur;
      const double f = pitch * (1500 + 700 * std::sin(u * M_PI) - 400 * u);
      phase += kTwoPi * f / rate;
      const double env = std::sin(u * M_PI);
      const double v = std::sin(phase + 0.8 * std::sin(phase * 0.5)) * 0.7 + 0.3 * std::sin(2 * phase);
      const auto k = static_cast<std::size_t>((start + t) * rate);
      if (k < out.size()) out[k] += static_cast<float>(amp * env * env * v);
    }
  }
}

}  // namespace

double ambience_length_s() { return 32.0; }

std::vector<float> sea_ambience(int area, int rate, const std::string& seed) {
  const Area a = kAreas[std::clamp(area, 0, 3)];
  Rng rng(seed);
  const double total = ambience_length_s() + kFadeS;
  std::vector<float> raw(static_cast<std::size_t>(total * rate), 0.0f);
  double lp1 = 0, lp2 = 0, wind_lp = 0, wind_lp2 = 0;
  const double k_wash = 1 - std::exp(-kTwoPi * (200 + 4000 * a.wash_brightness) / rate);
  const double k_body = 1 - std::exp(-kTwoPi * 120.0 / rate);
  const double k_wind = 1 - std::exp(-kTwoPi * (300 + 10000 * a.wind_brightness) / rate);
  const double wave_phase = rng.range(0, 1);
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double n = rng.next() * 2 - 1;
    lp1 += k_wash * (n - lp1);
    lp2 += k_body * (n - lp2);
    // Each wave rises, breaks and draws back; the next one is a little different.
    const double cycle = t / a.wave_period_s + wave_phase;
    const double u = cycle - std::floor(cycle);
    const double wave_no = std::floor(cycle);
    const double strength = 0.75 + 0.25 * std::sin(wave_no * 2.3);
    const double rise = u < 0.15 ? u / 0.15 : std::exp(-(u - 0.15) * 3.2);
    const double wash = strength * rise * a.wave_gain;
    const double body = 0.35 + 0.15 * std::sin(kTwoPi * t / 11.0);
    wind_lp += k_wind * (n - wind_lp);
    wind_lp2 += k_wind * (wind_lp - wind_lp2);
    const double gust = 0.6 + 0.4 * std::sin(kTwoPi * t / 7.3) * std::sin(kTwoPi * t / 3.1 + 1);
    raw[i] = static_cast<float>(wash * lp1 * 2.2 + body * lp2 * 3.0 + a.wind_gain * gust * wind_lp2 * 4.0);
  }
  for (int b = 0; b < a.birds; ++b)
    gull(raw, rate, rng, rng.range(1, ambience_length_s() - 2), a.bird_pitch * rng.range(0.9, 1.1), 0.05);
  // Fold the extra tail over the start with a cross-fade.
  std::vector<float> out(static_cast<std::size_t>(ambience_length_s() * rate));
  const std::size_t fade = static_cast<std::size_t>(kFadeS * rate);
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (i < fade) {
      const double w = static_cast<double>(i) / fade;
      out[i] = static_cast<float>(raw[i] * w + raw[i + out.size()] * (1 - w));
    } else {
      out[i] = raw[i];
    }
  }
  return out;
}

}  // namespace assetgen
