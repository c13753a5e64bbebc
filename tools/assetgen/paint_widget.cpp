// Stretchable interface pieces: buttons, panels and gauges (drawn nine-slice by the screens).
#include <algorithm>
#include <cmath>
#include <string>

#include "pictures.h"

namespace assetgen {

namespace {
bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
}  // namespace

// The gauge words are tested first, then buttons, then panels, so "gauge_frame" is a gauge. A name
// with none of the words leaves the canvas transparent.
void paint_widget(Canvas& c, Rng& rng, const PictureRequest& req) {
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  const std::string& name = req.path;
  if (has(name, "gauge") || has(name, "bar") || has(name, "fill")) {
    const bool fill = has(name, "fill");
    // At the table's 256 x 32 the radius is 15 and the inset 1, so each round end fits exactly
    // into the 16 pixel border that is not stretched.
    rounded_rect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    const Rgb a = fill ? Rgb{0.4, 0.9, 0.3} : Rgb{0.25, 0.25, 0.3},
              b = fill ? Rgb{0.1, 0.55, 0.1} : Rgb{0.1, 0.1, 0.12};
    cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  } else if (has(name, "btn") || has(name, "button")) {
    const bool pressed = has(name, "press") || has(name, "down");
    const Rgb base = pressed ? Rgb{0.1, 0.35, 0.6} : hsv(205 + rng.range(-15, 15), 0.75, 0.85);
    // At a height of 96 the corner takes 2 + 28.8 = 30.8 pixels, just inside the 32 pixel border.
    // A larger radius would be distorted by stretching.
    rounded_rect(cr, 2, 2, w - 4, h - 4, h * 0.3);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, mix(base, {1, 1, 1}, 0.35).r, mix(base, {1, 1, 1}, 0.35).g,
                                     mix(base, {1, 1, 1}, 0.35).b);
    cairo_pattern_add_color_stop_rgb(g, 1, base.r, base.g, base.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    set(cr, mix(base, {0, 0, 0}, 0.45));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  } else if (has(name, "panel") || has(name, "popup") || has(name, "back") || has(name, "bg") ||
             has(name, "frame")) {
    // A dark panel holds light text (list rows whose texts carry white, green and gold).
    const bool dark = has(name, "dark");
    // Inset and radius add up to 27, which also stays within a 32 pixel border.
    rounded_rect(cr, 3, 3, w - 6, h - 6, 24);
    if (dark)
      linear(cr, 0, 0, 0, h, {{0, {0.1, 0.2, 0.34}}, {1, {0.05, 0.11, 0.22}}});
    else
      set(cr, {0.98, 0.96, 0.9});
    // Keeps the path for the outline. The colour set next replaces the fill's source, so it must
    // come after this call.
    cairo_fill_preserve(cr);
    set(cr, dark ? Rgb{0.36, 0.52, 0.7} : Rgb{0.35, 0.3, 0.25});
    cairo_set_line_width(cr, dark ? 4 : 5);
    cairo_stroke(cr);
  }
}

}  // namespace assetgen
