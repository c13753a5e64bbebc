// Announcer portraits: the pictures a player picks to stand by their catch notices.
#include <algorithm>
#include <cmath>
#include <string>

#include "pictures.h"

namespace assetgen {

namespace {
// A round face with hair, eyes and a smile.
void face(cairo_t* cr, Rng& rng, double cx, double cy, double r, Rgb hair, bool beard, bool cap) {
  const Rgb skin = mix({0.98, 0.85, 0.7}, {0.55, 0.38, 0.25}, rng.range(0, 0.8));
  set(cr, skin);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill(cr);
  set(cr, hair);
  // The cap takes the hair colour, and its brim sticks out to the left only. Eyes are painted
  // later, so they stay visible.
  if (cap) {
    cairo_arc(cr, cx, cy - r * 0.2, r * 1.02, M_PI, 2 * M_PI);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - r * 1.3, cy - r * 0.25, r * 1.6, r * 0.18);
    cairo_fill(cr);
  } else {
    // Filling closes the arc with a straight chord about 0.26 r above the centre, which leaves the
    // eyes clear.
    cairo_arc(cr, cx, cy - r * 0.1, r * 1.05, M_PI * 1.05, M_PI * 1.95);
    cairo_fill(cr);
  }
  if (beard) {
    set(cr, {0.93, 0.93, 0.93});
    // Painted before the mouth, which would otherwise be hidden.
    cairo_arc(cr, cx, cy + r * 0.25, r * 0.75, 0.1, M_PI - 0.1);
    cairo_fill(cr);
  }
  set(cr, {0.1, 0.1, 0.12});
  cairo_arc(cr, cx - r * 0.35, cy, r * 0.1, 0, 2 * M_PI);
  // A line joins the two eyes in this path, but it encloses no area, so the fill doesn't show it.
  cairo_arc(cr, cx + r * 0.35, cy, r * 0.1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_set_line_width(cr, r * 0.08);
  cairo_arc(cr, cx, cy + r * 0.2, r * 0.35, 0.3, M_PI - 0.3);
  cairo_stroke(cr);
}
}  // namespace

void paint_announcer(Canvas& c, Rng& rng, const PictureRequest& req) {
  // A leaf that doesn't start with a number gives 0, which is then also shown on the plate.
  const int number = std::atoi(leaf_of(req.path).c_str());
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  // Steps of 137.5 degrees keep the hues of neighbouring numbers far apart: 1 gives 137.5, 2 gives
  // 275.
  const Rgb bg = hsv(number * 137.5, 0.45, 0.9);
  rounded_rect(cr, 2, 2, w - 4, h - 4, w * 0.15);
  set(cr, bg);
  cairo_fill(cr);
  face(cr, rng, w / 2, h * 0.5, w * 0.3, hsv(rng.range(0, 360), rng.range(0, 0.7), rng.range(0.1, 0.6)),
       rng.next() < 0.2, rng.next() < 0.4);
  const std::string num = std::to_string(number);
  set(cr, {0, 0, 0}, 0.6);
  rounded_rect(cr, w * 0.62, h * 0.78, w * 0.34, h * 0.18, 6);
  cairo_fill(cr);
  set(cr, {1, 1, 1});
  // This is the exact middle of the plate drawn above; move both together.
  centered_text(cr, num.c_str(), w * 0.79, h * 0.87, h * 0.13);
}

}  // namespace assetgen
