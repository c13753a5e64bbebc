// Land of each ground and its reflection on the sea.
#include <algorithm>
#include <cmath>

#include "pictures.h"

namespace assetgen {

void paint_land(Canvas& c, Rng& rng, const PictureRequest& req) {
  const bool reflection = req.kind == PictureKind::SeaLand;
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  const Rgb green = hsv(rng.range(80, 140), 0.5, 0.45);
  const Rgb rock = hsv(rng.range(20, 40), 0.25, 0.5);
  if (reflection) {  // mirrored, paler, fading downwards
    cairo_translate(cr, 0, h);
    cairo_scale(cr, 1, -1);
  }
  // A headland from one side, with rocks at the waterline and a lighthouse or houses.
  const bool left = rng.next() < 0.5;
  const double reach = w * rng.range(0.35, 0.65);
  cairo_move_to(cr, left ? 0 : w, h);
  for (int i = 0; i <= 40; ++i) {
    const double t = i / 40.0;
    const double x = left ? t * reach : w - t * reach;
    const double y =
        h - h * 0.8 * std::pow(1 - t, 0.6) * (0.85 + 0.15 * std::sin(t * 17 + rng.range(0, 0.3)));
    cairo_line_to(cr, x, y);
  }
  cairo_line_to(cr, left ? reach : w - reach, h);
  cairo_close_path(cr);
  set(cr, green, reflection ? 0.35 : 1.0);
  cairo_fill(cr);
  set(cr, rock, reflection ? 0.3 : 1.0);
  for (int i = 0; i < 8; ++i) {
    const double x = left ? rng.range(0, reach) : w - rng.range(0, reach);
    cairo_arc(cr, x, h, rng.range(6, 18), M_PI, 2 * M_PI);
    cairo_fill(cr);
  }
  const double hx = left ? reach * 0.3 : w - reach * 0.3;
  set(cr, {0.95, 0.95, 0.92}, reflection ? 0.3 : 1.0);
  cairo_rectangle(cr, hx - 6, h * 0.25, 12, h * 0.3);
  cairo_fill(cr);
  set(cr, {0.85, 0.2, 0.15}, reflection ? 0.3 : 1.0);
  cairo_rectangle(cr, hx - 8, h * 0.2, 16, h * 0.06);
  cairo_fill(cr);
}

}  // namespace assetgen
