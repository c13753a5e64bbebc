// The game's logo: a round emblem with the sea, a leaping fish and the name.
#include <algorithm>
#include <cmath>

#include "pictures.h"

namespace assetgen {

void paint_logo(Canvas& c, Rng&, const PictureRequest&) {
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.46;
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.55, 0.8, 0.95);
  cairo_pattern_add_color_stop_rgb(g, 0.55, 0.1, 0.45, 0.75);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.03, 0.2, 0.4);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set(cr, {1, 1, 1});
  cairo_set_line_width(cr, r * 0.05);
  cairo_stroke(cr);
  cairo_save(cr);  // the fish arcs over the waves
  cairo_translate(cr, cx, cy - r * 0.12);
  cairo_rotate(cr, -0.45);
  cairo_scale(cr, r * 0.5, r * 0.2);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  set(cr, {0.98, 0.62, 0.2});
  cairo_fill(cr);
  cairo_move_to(cr, cx + r * 0.38, cy - r * 0.32);
  cairo_line_to(cr, cx + r * 0.62, cy - r * 0.58);
  cairo_line_to(cr, cx + r * 0.66, cy - r * 0.3);
  cairo_close_path(cr);
  cairo_fill(cr);
  set(cr, {0.1, 0.1, 0.15});
  cairo_arc(cr, cx - r * 0.33, cy + r * 0.02, r * 0.045, 0, 2 * M_PI);
  cairo_fill(cr);
  set(cr, {1, 1, 1});
  cairo_set_line_width(cr, r * 0.045);
  for (int k = 0; k < 2; ++k) {
    const double y = cy + r * (0.22 + 0.14 * k);
    cairo_move_to(cr, cx - r * 0.8, y);
    for (int i = 1; i <= 8; ++i)
      cairo_curve_to(cr, cx - r * 0.8 + r * 0.2 * (i - 0.5), y - r * 0.07, cx - r * 0.8 + r * 0.2 * (i - 0.5),
                     y + r * 0.07, cx - r * 0.8 + r * 0.2 * i, y);
    cairo_stroke(cr);
  }
  centered_text(cr, "SALTLINE", cx, cy + r * 0.62, r * 0.2);
}

}  // namespace assetgen
