// The line-depth picture of the shop and the rig screen: "ui/depth_card", a cut through the sea
// (sky, surface with a float, water darkening with depth, a sandy floor with weed) with a depth
// ruler down its left side, and "ui/depth_weight", the sinker and hook the screen hangs on the
// line at the chosen depth.
#include <cmath>
#include <string>

#include "pictures.h"

namespace assetgen {

namespace {

// Where the surface and the floor lie, as shares of the card's height from the top; the
// screen places the weight with the same shares (shop/depth_view.cpp).
constexpr double kSurface = 0.2, kFloor = 0.9;

void card(cairo_t* cr, double w, double h) {
  rounded_rect(cr, 2, 2, w - 4, h - 4, w * 0.08);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  // Sky.
  cairo_rectangle(cr, 0, 0, w, h * kSurface);
  linear(cr, 0, 0, 0, h * kSurface, {{0, {0.62, 0.84, 0.98}}, {1, {0.88, 0.95, 1.0}}});
  cairo_fill(cr);
  // Water, lighter near the surface, with faint light shafts.
  cairo_rectangle(cr, 0, h * kSurface, w, h * (1 - kSurface));
  linear(cr, 0, h * kSurface, 0, h,
         {{0, {0.2, 0.6, 0.82}}, {0.5, {0.08, 0.36, 0.6}}, {1, {0.03, 0.16, 0.34}}});
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    const double x = w * (0.3 + 0.18 * i);
    cairo_move_to(cr, x, h * kSurface);
    cairo_line_to(cr, x + w * 0.06, h * kSurface);
    cairo_line_to(cr, x - w * 0.08, h * 0.8);
    cairo_line_to(cr, x - w * 0.16, h * 0.8);
    cairo_close_path(cr);
    linear(cr, 0, h * kSurface, 0, h * 0.8, {{0, {1, 1, 1}, 0.12}, {1, {1, 1, 1}, 0}});
    cairo_fill(cr);
  }
  // The surface line with a small wave.
  cairo_move_to(cr, 0, h * kSurface);
  for (int i = 0; i <= 12; ++i) cairo_line_to(cr, w * i / 12.0, h * kSurface + std::sin(i * 1.3) * 1.5);
  set(cr, {1, 1, 1}, 0.85);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Sea floor: sand with weed.
  cairo_move_to(cr, 0, h * kFloor);
  cairo_curve_to(cr, w * 0.3, h * (kFloor - 0.03), w * 0.6, h * (kFloor + 0.02), w, h * (kFloor - 0.02));
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  linear(cr, 0, h * kFloor, 0, h, {{0, {0.86, 0.74, 0.5}}, {1, {0.62, 0.5, 0.3}}});
  cairo_fill(cr);
  set(cr, {0.2, 0.55, 0.3});
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 5; ++i) {
    const double x = w * (0.78 + 0.04 * i);
    cairo_move_to(cr, x, h * kFloor);
    cairo_curve_to(cr, x - 6, h * (kFloor - 0.06), x + 6, h * (kFloor - 0.1), x - 2,
                   h * (kFloor - 0.15 - 0.02 * i));
  }
  cairo_stroke(cr);
  // The depth ruler: a tick every metre-ish step, longer every fifth.
  const double top = h * kSurface, bottom = h * kFloor;
  set(cr, {1, 1, 1}, 0.75);
  for (int i = 0; i <= 20; ++i) {
    const double y = top + (bottom - top) * i / 20.0;
    cairo_move_to(cr, w * 0.04, y);
    cairo_line_to(cr, w * (i % 5 == 0 ? 0.14 : 0.09), y);
  }
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_move_to(cr, w * 0.04, top);
  cairo_line_to(cr, w * 0.04, bottom);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The float on the surface, the line going down from it (the screen draws its length).
  const double fx = w * 0.6, fy = h * kSurface;
  ellipse(cr, fx, fy - h * 0.025, w * 0.045, h * 0.05);
  set(cr, {0.95, 0.3, 0.15});
  cairo_fill(cr);
  ellipse(cr, fx, fy + h * 0.015, w * 0.045, h * 0.03);
  set(cr, {1, 1, 1});
  cairo_fill(cr);
  cairo_move_to(cr, fx, fy - h * 0.075);
  cairo_line_to(cr, fx, fy - h * 0.12);
  set(cr, {0.2, 0.2, 0.2});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
  rounded_rect(cr, 2, 2, w - 4, h - 4, w * 0.08);
  set(cr, {0.55, 0.42, 0.25});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// A round sinker and a hook below it, hanging from the top centre.
void weight(cairo_t* cr, double w, double h) {
  cairo_move_to(cr, w / 2, 0);
  cairo_line_to(cr, w / 2, h * 0.2);
  set(cr, {0.95, 0.95, 0.95});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  ellipse(cr, w / 2, h * 0.3, w * 0.26, h * 0.13);
  radial(cr, w * 0.42, h * 0.26, 1, w * 0.3, {{0, {0.85, 0.86, 0.9}}, {1, {0.35, 0.36, 0.42}}});
  cairo_fill(cr);
  cairo_move_to(cr, w / 2, h * 0.42);
  cairo_line_to(cr, w / 2, h * 0.75);
  cairo_arc_negative(cr, w * 0.38, h * 0.75, w * 0.12, 0, M_PI * 0.9);
  set(cr, {0.85, 0.85, 0.9});
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // Bait on the hook.
  ellipse(cr, w * 0.34, h * 0.8, w * 0.1, h * 0.05, 0.5);
  set(cr, {0.95, 0.55, 0.5});
  cairo_fill(cr);
}

}  // namespace

void paint_depth(Canvas& c, Rng&, const PictureRequest& req) {
  if (leaf_of(req.path) == "depth_weight")
    weight(c.cr, c.width, c.height);
  else
    card(c.cr, c.width, c.height);
}

}  // namespace assetgen
