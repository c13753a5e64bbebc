// Float pictures and the texture of the float's body on the water.
#include <algorithm>
#include <cmath>

#include "pictures.h"

namespace assetgen {

void paint_float(Canvas& c, Rng& rng, const PictureRequest& req) {
  const int index = req.index;
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height, cx = w / 2;
  const Rgb top = hsv(index * 53.0 + rng.range(0, 20), 0.85, 0.95);
  const double bw = w * rng.range(0.2, 0.34), bh = h * rng.range(0.3, 0.45);
  set(cr, {0.1, 0.1, 0.1});
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, cx, h * 0.05);
  cairo_line_to(cr, cx, h * 0.95);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, h * 0.5);
  cairo_scale(cr, bw, bh);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  set(cr, {0.97, 0.97, 0.95});
  cairo_fill(cr);
  set(cr, top);
  cairo_rectangle(cr, 0, 0, w, h * 0.5);
  cairo_fill(cr);
  cairo_restore(cr);
  set(cr, top);
  cairo_rectangle(cr, cx - 3, h * 0.05, 6, h * 0.2);
  cairo_fill(cr);
}

void paint_float_texture(Canvas& c, Rng& rng, const PictureRequest&) {
  cairo_t* cr = c.cr;
  const Rgb a = hsv(rng.range(0, 360), 0.85, 0.95);
  set(cr, {0.97, 0.97, 0.95});
  cairo_paint(cr);
  set(cr, a);
  cairo_rectangle(cr, 0, 0, c.width, c.height * 0.5);
  cairo_fill(cr);
  set(cr, {0.1, 0.1, 0.1});
  cairo_rectangle(cr, 0, c.height * 0.48, c.width, c.height * 0.04);
  cairo_fill(cr);
}

}  // namespace assetgen
