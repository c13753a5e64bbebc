// Bird frames of the lobby map.
#include <algorithm>
#include <cmath>

#include "pictures.h"

namespace assetgen {

void paint_bird(Canvas& c, Rng& rng, const PictureRequest& req) {
  const int frame = req.index, frames = req.count;
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height, cx = w / 2, cy = h / 2;
  const double phase = 2 * M_PI * (frame - 1) / std::max(frames, 1);
  const double lift = std::sin(phase) * h * 0.35;
  const Rgb body = mix({0.95, 0.95, 0.95}, {0.3, 0.3, 0.35}, rng.range(0, 0.6));
  set(cr, body);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, w * 0.16, h * 0.1);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_fill(cr);
  cairo_arc(cr, cx + w * 0.17, cy - h * 0.05, h * 0.08, 0, 2 * M_PI);
  cairo_fill(cr);
  set(cr, {0.95, 0.7, 0.1});
  cairo_move_to(cr, cx + w * 0.23, cy - h * 0.07);
  cairo_line_to(cr, cx + w * 0.3, cy - h * 0.03);
  cairo_line_to(cr, cx + w * 0.23, cy - h * 0.01);
  cairo_fill(cr);
  set(cr, mix(body, {0, 0, 0}, 0.3));
  cairo_set_line_width(cr, 3);
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, cx - w * 0.02, cy);
    cairo_curve_to(cr, cx - w * 0.1, cy - lift * side * 0.2 - h * 0.05, cx - w * 0.25, cy - lift - h * 0.1,
                   cx - w * 0.4, cy - lift * 0.8);
    cairo_line_to(cr, cx + w * 0.05, cy);
    cairo_close_path(cr);
    cairo_fill(cr);
    if (side > 0) break;
  }
}

}  // namespace assetgen
