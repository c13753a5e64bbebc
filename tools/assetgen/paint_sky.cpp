// Skies, one per time of day named by the sky's picture (night, night_late, dawn, morning,
// noon, afternoon, sunset, dusk): the colours of that hour from zenith to horizon, the sun
// or the moon where they stand then, clouds lit by them, and stars at night.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "pictures.h"

namespace assetgen {

namespace {

struct SkyColours {
  double hour;
  Rgb top, mid, bottom;
};
// Key hours of the day; the sky of any hour lies between its two neighbours.
constexpr SkyColours kKeys[] = {
    {0, {0.01, 0.02, 0.08}, {0.03, 0.06, 0.16}, {0.08, 0.12, 0.26}},
    {4, {0.02, 0.03, 0.11}, {0.06, 0.08, 0.22}, {0.2, 0.18, 0.36}},
    {6, {0.15, 0.2, 0.45}, {0.62, 0.46, 0.6}, {1.0, 0.66, 0.42}},
    {9, {0.24, 0.5, 0.86}, {0.5, 0.7, 0.93}, {0.84, 0.9, 0.96}},
    {12, {0.12, 0.4, 0.86}, {0.36, 0.62, 0.95}, {0.76, 0.88, 0.98}},
    {15, {0.18, 0.42, 0.8}, {0.45, 0.65, 0.9}, {0.92, 0.88, 0.78}},
    {18.5, {0.2, 0.2, 0.5}, {0.86, 0.46, 0.4}, {1.0, 0.62, 0.26}},
    {19.5, {0.08, 0.08, 0.26}, {0.36, 0.2, 0.4}, {0.76, 0.36, 0.36}},
    {21.5, {0.01, 0.02, 0.08}, {0.03, 0.06, 0.16}, {0.08, 0.12, 0.26}},
    {24, {0.01, 0.02, 0.08}, {0.03, 0.06, 0.16}, {0.08, 0.12, 0.26}},
};

SkyColours colours_at(double hour) {
  for (std::size_t i = 1; i < std::size(kKeys); ++i)
    if (hour <= kKeys[i].hour) {
      const SkyColours& a = kKeys[i - 1];
      const SkyColours& b = kKeys[i];
      const double t = (hour - a.hour) / (b.hour - a.hour);
      return {hour, mix(a.top, b.top, t), mix(a.mid, b.mid, t), mix(a.bottom, b.bottom, t)};
    }
  return kKeys[0];
}

// The hour a sky stands for: from a time word in its name (the first found, so "afternoon"
// before "noon"), else from its row (row k of 12 is hour 2k).
double sky_hour(const std::string& name, int slot, int slots) {
  const std::pair<const char*, double> words[] = {
      {"night_late", 4}, {"midnight", 0}, {"night", 23},       {"dawn", 6},
      {"sunrise", 6.5},  {"morning", 9},  {"afternoon", 15.5}, {"noon", 12},
      {"sunset", 18.5},  {"dusk", 19.6},  {"evening", 20},
  };
  for (const auto& [word, hour] : words)
    if (name.find(word) != std::string::npos) return hour;
  return slots > 0 ? 24.0 * slot / std::max(slots, 12) : 12.0;
}

bool is_night(double hour) { return hour < 5.2 || hour > 20.2; }

// A heaped cloud: bright rounded tops on one flat base, shaded towards the base inside its own
// outline (drawn as a group, the shade painted only where the cloud is), so no darker rim shows
// round its edge and the base reads as one line rather than a row of puffs.
void cumulus(cairo_t* cr, Rng& rng, double x, double y, double size, Rgb lit, Rgb shade, double alpha) {
  const int puffs = 5 + rng.pick(4);
  cairo_push_group(cr);
  for (int i = 0; i < puffs; ++i) {
    const double t = (i + 0.5) / puffs - 0.5;
    const double r = size * (0.42 - std::abs(t) * 0.5) * rng.range(0.8, 1.2);
    soft_blob(cr, x + t * size * 1.7, y - r * 0.75, r * 1.05, r * 0.9, lit, 1, {0.6, 1});
  }
  soft_blob(cr, x, y - size * 0.14, size * 0.95, size * 0.2, lit, 1, {0.6, 1});
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  linear(cr, 0, y - size * 0.55, 0, y, {{0, shade, 0}, {1, shade, 0.7}});
  cairo_paint(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

// A long thin cloud strand: many blobs, each much longer than the step between them, drawn as
// one group at the strand's opacity, so it reads as a streak rather than a string of beads.
void stratus(cairo_t* cr, Rng& rng, double x, double y, double len, double thick, Rgb c, double alpha) {
  constexpr int kBlobs = 90;
  cairo_push_group(cr);
  for (int k = 0; k < kBlobs; ++k) {
    const double t = k / (kBlobs - 1.0), taper = 1 - std::pow(std::abs(t - 0.5) * 2, 2);
    soft_blob(cr, x + len * t, y + std::sin(t * 5 + x) * thick * 0.4, len * 0.09, thick * (0.3 + taper), c,
              0.1 * rng.range(0.85, 1.0));
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

}  // namespace

void paint_sky(Canvas& c, Rng& rng, const PictureRequest& req) {
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  const double hour = sky_hour(leaf_of(req.path), req.index, req.count);
  const SkyColours k = colours_at(hour);
  const bool night = is_night(hour);
  linear(cr, 0, 0, 0, h, {{0, k.top}, {0.55, k.mid}, {1, k.bottom}});
  cairo_paint(cr);
  if (night) {
    for (int i = 0; i < 260; ++i) {
      const double y = std::pow(rng.next(), 1.3) * h * 0.9;
      const double bright = rng.range(0.25, 1) * (1 - y / h);
      set(cr, mix({1, 1, 1}, {0.8, 0.85, 1}, rng.next()), bright);
      cairo_arc(cr, rng.range(0, w), y, rng.range(0.6, 2.0), 0, 2 * M_PI);
      cairo_fill(cr);
    }
    // The moon with its glow and a few darker seas, low enough to clear the fishing screen's
    // top panels (the wind panel covers the picture's top third on the right).
    const double mx = w * 0.74, my = h * (hour < 12 ? 0.68 : 0.62), mr = h * 0.07;
    radial(cr, mx, my, mr, mr * 5, {{0, {0.75, 0.8, 0.95}, 0.35}, {1, {0.75, 0.8, 0.95}, 0}});
    cairo_paint(cr);
    radial(cr, mx - mr * 0.3, my - mr * 0.3, 0, mr * 1.3, {{0, {1, 1, 0.96}}, {1, {0.85, 0.86, 0.8}}});
    cairo_arc(cr, mx, my, mr, 0, 2 * M_PI);
    cairo_fill(cr);
    set(cr, {0.7, 0.72, 0.7}, 0.45);
    for (int i = 0; i < 5; ++i) {
      cairo_arc(cr, mx + rng.range(-0.5, 0.5) * mr, my + rng.range(-0.5, 0.5) * mr, mr * rng.range(0.1, 0.25),
                0, 2 * M_PI);
      cairo_fill(cr);
    }
    for (int i = 0; i < 4; ++i)
      stratus(cr, rng, rng.range(-0.2, 0.8) * w, h * rng.range(0.35, 0.85), w * rng.range(0.3, 0.5), h * 0.03,
              mix(k.mid, {0, 0, 0}, 0.3), 0.5);
    return;
  }
  // The sun climbs from the left at dawn to the right at sunset.
  const double day = std::clamp((hour - 5.8) / 13.0, 0.0, 1.0);
  const double sx = w * (0.08 + 0.84 * day), sy = h * (1.02 - 0.85 * std::sin(day * M_PI));
  const double low = 1 - std::sin(day * M_PI);  // 1 at the horizon, 0 at noon
  const Rgb sun_colour = mix({1, 1, 0.95}, {1, 0.62, 0.3}, low);
  radial(cr, sx, sy, 0, w * (0.35 + 0.2 * low),
         {{0, sun_colour, 0.7}, {0.25, sun_colour, 0.3}, {1, sun_colour, 0}});
  cairo_paint(cr);
  radial(cr, sx, sy, 0, h * 0.06,
         {{0, {1, 1, 0.97}}, {0.8, mix({1, 1, 0.92}, sun_colour, 0.5)}, {1, sun_colour, 0}});
  cairo_arc(cr, sx, sy, h * 0.06, 0, 2 * M_PI);
  cairo_fill(cr);
  // Clouds lit from the sun's side: heaped by day, long strands at dawn and dusk.
  const Rgb lit = mix({1, 1, 1}, {1, 0.75, 0.6}, low * 0.9),
            shade = mix(mix(k.mid, {0.55, 0.58, 0.68}, 0.5), k.top, 0.2);
  if (low > 0.7) {
    for (int i = 0; i < 9; ++i)
      stratus(cr, rng, rng.range(-0.25, 0.85) * w, h * rng.range(0.15, 0.8), w * rng.range(0.25, 0.6),
              h * rng.range(0.02, 0.05), mix(lit, shade, rng.range(0, 0.6)), 0.6);
  } else {
    for (int i = 0; i < 7; ++i) {
      const double x = rng.range(0.02, 0.98) * w, y = h * rng.range(0.3, 0.92),
                   size = h * rng.range(0.12, 0.28) * (0.6 + y / h);
      cumulus(cr, rng, x, y, size, lit, shade, 0.85);
    }
    for (int i = 0; i < 3; ++i)
      stratus(cr, rng, rng.range(-0.2, 0.8) * w, h * rng.range(0.1, 0.3), w * rng.range(0.3, 0.5), h * 0.02,
              lit, 0.35);
  }
  // Haze at the horizon.
  linear(cr, 0, h * 0.75, 0, h, {{0, k.bottom, 0}, {1, mix(k.bottom, {1, 1, 1}, 0.2), 0.6}});
  cairo_rectangle(cr, 0, h * 0.75, w, h * 0.25);
  cairo_fill(cr);
}

}  // namespace assetgen
