// Hook pictures.
#include <algorithm>
#include <cmath>
#include <string>

#include "pictures.h"

namespace assetgen {

void paint_hook(Canvas& c, Rng& rng, const PictureRequest& req) {
  const int index = req.index;
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  const Rgb metal = index == 0 ? Rgb{0.6, 0.62, 0.66} : hsv(index * 29.0 + rng.range(0, 20), 0.6, 0.85);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, std::max(2.0, w * 0.06));
  set(cr, metal);
  cairo_move_to(cr, w * 0.55, h * 0.12);
  cairo_line_to(cr, w * 0.55, h * 0.62);
  cairo_arc(cr, w * 0.4, h * 0.62, w * 0.15, 0, M_PI);
  cairo_line_to(cr, w * 0.25, h * 0.5);
  cairo_stroke(cr);
  cairo_move_to(cr, w * 0.25, h * 0.46);
  cairo_line_to(cr, w * 0.32, h * 0.56);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 2);
  cairo_arc(cr, w * 0.55, h * 0.1, w * 0.06, 0, 2 * M_PI);
  cairo_stroke(cr);
  if (index > 0) {  // special hooks carry their number
    const std::string num = std::to_string(index);
    set(cr, {0.1, 0.1, 0.1});
    centered_text(cr, num.c_str(), w * 0.8, h * 0.82, h * 0.22);
  }
}

}  // namespace assetgen
