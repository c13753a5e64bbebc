// Skies (one per time slot: night, dawn, day, dusk), horizons, lands and their reflections.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "pictures.h"

namespace assetgen {

namespace {
// Sky colours (zenith, horizon) by the hour the slot stands for.
void sky_colours(double hour, Rgb& top, Rgb& bottom, bool& night) {
  night = hour < 5 || hour >= 21;
  if (night) {
    top = {0.02, 0.03, 0.12};
    bottom = {0.1, 0.12, 0.3};
  } else if (hour < 8) {
    top = {0.25, 0.35, 0.65};
    bottom = {0.98, 0.62, 0.4};
  } else if (hour < 17) {
    top = {0.2, 0.45, 0.85};
    bottom = {0.7, 0.85, 0.97};
  } else {
    top = {0.3, 0.2, 0.5};
    bottom = {0.98, 0.5, 0.25};
  }
}
}  // namespace

namespace {
// The hour a sky stands for: from a time word in its name (dawn, noon, dusk, night, ...), else
// from its row (the time slot: row k of 12 is hour 2k).
double sky_hour(const std::string& name, int slot, int slots) {
  const std::pair<const char*, double> words[] = {
      {"midnight", 0}, {"night", 23},     {"dawn", 6},      {"sunrise", 6.5}, {"morning", 9},
      {"noon", 12},    {"afternoon", 15}, {"sunset", 18.5}, {"dusk", 19},     {"evening", 20}};
  for (const auto& [word, hour] : words)
    if (name.find(word) != std::string::npos) return hour;
  return slots > 0 ? 24.0 * slot / std::max(slots, 12) : 12.0;
}
}  // namespace

void paint_sky(Canvas& c, Rng& rng, const PictureRequest& req) {
  const int slot = req.index, slots = req.count;
  const std::string name = leaf_of(req.path);
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  const double hour = sky_hour(name, slot, slots);
  Rgb top, bottom;
  bool night;
  sky_colours(hour, top, bottom, night);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  if (night) {
    for (int i = 0; i < 120; ++i) {
      set(cr, {1, 1, 0.95}, rng.range(0.3, 1));
      cairo_arc(cr, rng.range(0, w), rng.range(0, h * 0.8), rng.range(0.5, 1.8), 0, 2 * M_PI);
      cairo_fill(cr);
    }
    set(cr, {0.95, 0.95, 0.85});
    cairo_arc(cr, w * 0.75, h * 0.2, w * 0.05, 0, 2 * M_PI);
    cairo_fill(cr);
  } else {
    // The sun climbs and sets across the slots.
    const double day = std::clamp((hour - 5) / 15.0, 0.0, 1.0);
    const double sx = w * (0.15 + 0.7 * day), sy = h * (0.85 - 0.7 * std::sin(day * M_PI));
    cairo_pattern_t* sun = cairo_pattern_create_radial(sx, sy, 0, sx, sy, w * 0.18);
    cairo_pattern_add_color_stop_rgba(sun, 0, 1, 0.98, 0.85, 1);
    cairo_pattern_add_color_stop_rgba(sun, 0.25, 1, 0.9, 0.6, 0.9);
    cairo_pattern_add_color_stop_rgba(sun, 1, 1, 0.85, 0.5, 0);
    cairo_set_source(cr, sun);
    cairo_paint(cr);
    cairo_pattern_destroy(sun);
    for (int i = 0; i < 6; ++i) {  // clouds
      const double x = rng.range(0, w), y = rng.range(h * 0.1, h * 0.6), s = rng.range(20, 50);
      set(cr, {1, 1, 1}, 0.55);
      for (int k = 0; k < 4; ++k) {
        cairo_arc(cr, x + k * s * 0.7, y + std::sin(k) * s * 0.2, s * (k == 1 || k == 2 ? 0.8 : 0.55), 0,
                  2 * M_PI);
        cairo_fill(cr);
      }
    }
  }
}

}  // namespace assetgen
