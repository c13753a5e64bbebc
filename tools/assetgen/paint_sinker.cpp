// Sinker pictures.
#include <algorithm>
#include <cmath>

#include "pictures.h"

namespace assetgen {

void paint_sinker(Canvas& c, Rng& rng, const PictureRequest& req) {
  const int index = req.index;
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  const Rgb lead = mix({0.45, 0.47, 0.5}, hsv(index * 40.0, 0.5, 0.6), rng.range(0.0, 0.4));
  const int shape = index % 3;
  cairo_save(cr);
  cairo_translate(cr, w / 2, h * 0.55);
  if (shape == 0) {
    cairo_scale(cr, w * 0.22, h * 0.32);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  } else if (shape == 1) {
    cairo_scale(cr, w * 0.3, h * 0.3);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  } else {
    cairo_move_to(cr, 0, -h * 0.35);
    cairo_line_to(cr, w * 0.25, h * 0.3);
    cairo_line_to(cr, -w * 0.25, h * 0.3);
    cairo_close_path(cr);
  }
  cairo_restore(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(w * 0.4, h * 0.45, 1, w / 2, h * 0.55, w * 0.35);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.9, 0.9, 0.92);
  cairo_pattern_add_color_stop_rgb(g, 1, lead.r, lead.g, lead.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  set(cr, {0.3, 0.3, 0.3});
  cairo_set_line_width(cr, 2);
  cairo_arc(cr, w / 2, h * 0.14, w * 0.07, 0, 2 * M_PI);
  cairo_stroke(cr);
}

}  // namespace assetgen
