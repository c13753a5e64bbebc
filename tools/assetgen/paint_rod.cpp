// Rod pictures: the blank from butt to tip with its guides and reel.
#include <algorithm>
#include <cmath>

#include "pictures.h"

namespace assetgen {

void paint_rod(Canvas& c, Rng& rng, const PictureRequest& req) {
  const int index = req.index;
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  const Rgb body = hsv(index * 67.0 + rng.range(0, 30), 0.7, 0.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Blank from the butt (bottom left) to the tip (top right), tapering.
  for (int seg = 0; seg < 8; ++seg) {
    const double t0 = seg / 8.0, t1 = (seg + 1) / 8.0;
    set(cr, seg < 2 ? Rgb{0.15, 0.12, 0.1} : body);
    cairo_set_line_width(cr, 12 - seg * 1.2);
    cairo_move_to(cr, w * (0.1 + 0.8 * t0), h * (0.9 - 0.8 * t0));
    cairo_line_to(cr, w * (0.1 + 0.8 * t1), h * (0.9 - 0.8 * t1));
    cairo_stroke(cr);
  }
  // Guides and a reel.
  set(cr, {0.8, 0.8, 0.85});
  for (int g = 0; g < 5; ++g) {
    const double t = 0.3 + g * 0.14;
    cairo_arc(cr, w * (0.1 + 0.8 * t) + 4, h * (0.9 - 0.8 * t) + 4, 3, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  set(cr, mix(body, {1, 1, 1}, 0.4));
  cairo_arc(cr, w * 0.3, h * 0.78, w * 0.08, 0, 2 * M_PI);
  cairo_fill(cr);
  set(cr, {0.2, 0.2, 0.2});
  cairo_arc(cr, w * 0.3, h * 0.78, w * 0.03, 0, 2 * M_PI);
  cairo_fill(cr);
}

}  // namespace assetgen
