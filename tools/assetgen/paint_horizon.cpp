// Horizons: the far coast behind the sea of each ground.
#include <algorithm>
#include <cmath>

#include "pictures.h"

namespace assetgen {

namespace {
// A ridge line of hills across the width: heights from `base` up by `amp`.
void ridge(cairo_t* cr, Rng& rng, double w, double h, double base, double amp, int bumps) {
  cairo_move_to(cr, 0, h);
  double phase = rng.range(0, 6.28), phase2 = rng.range(0, 6.28);
  for (int x = 0; x <= static_cast<int>(w); x += 4) {
    const double t = x / w;
    const double y = base - amp * (0.5 + 0.35 * std::sin(t * bumps * 3.1 + phase) +
                                   0.15 * std::sin(t * bumps * 7.3 + phase2));
    cairo_line_to(cr, x, y);
  }
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
}
}  // namespace

void paint_horizon(Canvas& c, Rng& rng, const PictureRequest&) {
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  const Rgb far = hsv(rng.range(190, 230), 0.25, 0.7);
  set(cr, far, 0.8);
  ridge(cr, rng, w, h, h, h * 0.6, 2 + rng.pick(3));
  cairo_fill(cr);
  set(cr, mix(far, {0.1, 0.2, 0.3}, 0.4), 0.9);
  ridge(cr, rng, w, h, h, h * 0.3, 4 + rng.pick(4));
  cairo_fill(cr);
}

}  // namespace assetgen
