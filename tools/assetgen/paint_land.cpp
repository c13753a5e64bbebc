// Land of each ground as its name says, standing on the picture's bottom edge (the waterline):
// a sandy cove, a harbour pier, a breakwater with its lighthouse, a pebble beach, a kelp-hung
// rocky point, a palm islet in a coral lagoon, a reef islet, sea cliffs, atoll islets, a far
// cape, or for the open sea only distant boats. Its reflection is the same land mirrored
// under the waterline, rippled and fading into the water.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "pictures.h"

namespace assetgen {

namespace {

// Carries the drawing context, the random source and the picture size to the painters below.
// Positions are mostly fractions: x is a share of w, and a height v above the waterline becomes
// the pixel row h - v * h, because cairo counts rows downwards. rng is a reference, so even
// through a const Scene each random draw advances the caller's sequence, and adding or reordering
// draws changes what is painted after them.
struct Scene {
  cairo_t* cr;
  Rng& rng;
  double w, h;
};

// A filled outline from (x0, bottom) through the heights at evenly spaced points to (x1, bottom).
void profile(const Scene& s, double x0, double x1, const std::vector<double>& heights, double jitter = 0) {
  // Only builds the path; the caller sets the colour and fills it. The outline starts and ends one
  // pixel below the picture so that antialiasing leaves no pale seam along the waterline.
  cairo_move_to(s.cr, x0 * s.w, s.h + 1);
  for (std::size_t i = 0; i < heights.size(); ++i) {
    // Nine heights from -0.02 to 0.58 lie 0.6 / 8 = 0.075 apart, so the third is at x = 0.13. A
    // single height would divide by zero, hence t = 0, and an empty list never enters the loop.
    const double t = heights.size() > 1 ? static_cast<double>(i) / (heights.size() - 1) : 0;
    cairo_line_to(s.cr, (x0 + (x1 - x0) * t) * s.w,
                  s.h - heights[i] * s.h + s.rng.range(-jitter, jitter) * s.h);
  }
  cairo_line_to(s.cr, x1 * s.w, s.h + 1);
  cairo_close_path(s.cr);
}

// Sets the gradient for the fill that follows. Unlike the land heights, y0 is measured down from
// the top: 0.4 starts the shading level with land that is 0.6 high.
void vertical(const Scene& s, Rgb top, Rgb bottom, double y0 = 0) {
  linear(s.cr, 0, y0 * s.h, 0, s.h, {{0, top}, {1, bottom}});
}

void rocks(const Scene& s, double x0, double x1, int n, Rgb c, double size) {
  for (int i = 0; i < n; ++i) {
    const double x = s.rng.range(x0, x1) * s.w, r = s.h * size * s.rng.range(0.5, 1.2);
    cairo_move_to(s.cr, x - r, s.h + 1);
    // The control points reach 1.1 r, but the curve itself rises only to about 0.72 r, a little
    // left of the centre. The gradient below is centred near that crown, so light seems to fall
    // from the upper left.
    cairo_curve_to(s.cr, x - r * 0.9, s.h - r * 0.8, x + r * 0.2, s.h - r * 1.1, x + r, s.h + 1);
    cairo_close_path(s.cr);
    radial(s.cr, x - r * 0.3, s.h - r * 0.7, 0, r * 1.4,
           {{0, mix(c, {1, 1, 1}, 0.3)}, {1, mix(c, {0, 0, 0}, 0.35)}});
    cairo_fill(s.cr);
  }
}

// top takes the same fractional x as x0 and x1 and returns the ground height there as a share of
// h. Blade sizes are in pixels and do not scale with the picture.
void grass_tufts(const Scene& s, double x0, double x1, double (*top)(double), Rgb c, int n) {
  set(s.cr, c);
  cairo_set_line_width(s.cr, 2);
  for (int i = 0; i < n; ++i) {
    const double t = s.rng.range(x0, x1), x = t * s.w, y = s.h - top(t) * s.h;
    // Five blades fan out from one root, which lies 2 pixels below the surface so that no gap
    // shows. The single stroke after the loop draws all five.
    for (int k = -2; k <= 2; ++k) {
      cairo_move_to(s.cr, x, y + 2);
      cairo_line_to(s.cr, x + k * 4 + s.rng.range(-2, 2), y - s.rng.range(8, 18));
    }
    cairo_stroke(s.cr);
  }
}

void pine(const Scene& s, double x, double base, double size, Rgb c) {
  const double px = x * s.w, py = s.h - base * s.h;
  set(s.cr, {0.3, 0.2, 0.12});
  cairo_rectangle(s.cr, px - size * 0.05, py - size * 0.4, size * 0.1, size * 0.4);
  cairo_fill(s.cr);
  for (int i = 0; i < 3; ++i) {
    // size is in pixels, though x and base are fractions. For size 100 the tiers start 30, 55 and
    // 80 pixels above the base with half-widths of 45, 35 and 25, and the last tip ends at 125, so
    // a pine stands a quarter taller than its size. Working upwards lets each tier cover the tip
    // of the one beneath.
    const double y = py - size * (0.3 + 0.25 * i), wd = size * (0.45 - 0.1 * i);
    cairo_move_to(s.cr, px - wd, y);
    cairo_line_to(s.cr, px, y - size * 0.45);
    cairo_line_to(s.cr, px + wd, y);
    cairo_close_path(s.cr);
    set(s.cr, mix(c, {0, 0, 0}, 0.1 * i));
    cairo_fill(s.cr);
  }
}

void palm(const Scene& s, double x, double base, double size, double lean) {
  const double px = x * s.w, py = s.h - base * s.h;
  // The crown shifts sideways by lean times the size: lean 0.3 and size 100 put it 30 pixels right
  // of the foot.
  const double tx = px + lean * size, ty = py - size;
  cairo_set_line_cap(s.cr, CAIRO_LINE_CAP_ROUND);
  set(s.cr, {0.45, 0.33, 0.2});
  cairo_set_line_width(s.cr, size * 0.07);
  cairo_move_to(s.cr, px, py);
  cairo_curve_to(s.cr, px + lean * size * 0.1, py - size * 0.5, tx - lean * size * 0.2, ty + size * 0.2, tx,
                 ty);
  cairo_stroke(s.cr);
  for (int i = 0; i < 7; ++i) {
    // Seven fronds sweep from nearly straight left, through up, to straight right. The middle one
    // ends about 0.07 of the size above the crown, while the fixed 0.18 in ey makes the outer ones
    // droop to 0.14 and 0.18 below it.
    const double a = -M_PI * 0.95 + i * M_PI * 0.95 / 6;
    const double ex = tx + std::cos(a) * size * 0.55, ey = ty + std::sin(a) * size * 0.25 + size * 0.18;
    cairo_move_to(s.cr, tx, ty);
    cairo_curve_to(s.cr, tx + std::cos(a) * size * 0.25, ty - size * 0.15, ex - std::cos(a) * size * 0.1,
                   ey - size * 0.12, ex, ey);
    set(s.cr, i % 2 ? Rgb{0.16, 0.5, 0.2} : Rgb{0.12, 0.42, 0.16});
    cairo_set_line_width(s.cr, size * 0.07);
    cairo_stroke(s.cr);
  }
  set(s.cr, {0.35, 0.25, 0.12});
  cairo_arc(s.cr, tx, ty + 3, size * 0.05, 0, 2 * M_PI);
  cairo_fill(s.cr);
}

void lighthouse(const Scene& s, double x, double base, double height) {
  // bw is half the width of the tower's foot. Lantern and roof come on top of the given height and
  // end at 1.22 of it, so base 0.24 and height 0.55 reach 0.24 + 0.67 = 0.91 of the picture.
  const double px = x * s.w, py = s.h - base * s.h, hh = height * s.h, bw = hh * 0.16;
  cairo_move_to(s.cr, px - bw, py);
  cairo_line_to(s.cr, px - bw * 0.62, py - hh);
  cairo_line_to(s.cr, px + bw * 0.62, py - hh);
  cairo_line_to(s.cr, px + bw, py);
  cairo_close_path(s.cr);
  cairo_save(s.cr);
  // The tower's outline becomes the clip, and preserving the path lets the white fill reuse it.
  // Stripes and shading can then be plain full-width shapes, cut to the tapering sides.
  cairo_clip_preserve(s.cr);
  set(s.cr, {0.96, 0.96, 0.94});
  cairo_fill(s.cr);
  set(s.cr, {0.82, 0.14, 0.12});
  for (int i = 0; i < 3; ++i) {
    cairo_rectangle(s.cr, px - bw, py - hh * (0.22 + 0.27 * i), 2 * bw, hh * 0.13);
    cairo_fill(s.cr);
  }
  linear(s.cr, px - bw, 0, px + bw, 0, {{0, {1, 1, 1}, 0.2}, {0.6, {0, 0, 0}, 0}, {1, {0, 0, 0}, 0.3}});
  cairo_paint(s.cr);
  // The clip must be gone before the gallery, lantern and roof are drawn, as they reach outside
  // the tower's outline.
  cairo_restore(s.cr);
  // Gallery, lantern and roof.
  set(s.cr, {0.15, 0.15, 0.18});
  cairo_rectangle(s.cr, px - bw * 0.85, py - hh - 4, bw * 1.7, 6);
  cairo_fill(s.cr);
  set(s.cr, {1, 0.92, 0.6});
  cairo_rectangle(s.cr, px - bw * 0.45, py - hh - hh * 0.12, bw * 0.9, hh * 0.1);
  cairo_fill(s.cr);
  set(s.cr, {0.8, 0.12, 0.1});
  cairo_move_to(s.cr, px - bw * 0.6, py - hh - hh * 0.12);
  cairo_line_to(s.cr, px, py - hh - hh * 0.22);
  cairo_line_to(s.cr, px + bw * 0.6, py - hh - hh * 0.12);
  cairo_fill(s.cr);
}

// x is the left wall here, not the middle as for trees and boats. The roof adds 0.45 of the wall
// height, so base 0.2 and ht 0.34 reach 0.2 + 0.34 * 1.45 = 0.69 of the picture.
void house(const Scene& s, double x, double base, double wd, double ht, Rgb wall, Rgb roof) {
  const double px = x * s.w, py = s.h - base * s.h, ww = wd * s.w, hh = ht * s.h;
  cairo_rectangle(s.cr, px, py - hh, ww, hh);
  set(s.cr, wall);
  cairo_fill(s.cr);
  cairo_move_to(s.cr, px - ww * 0.08, py - hh);
  cairo_line_to(s.cr, px + ww / 2, py - hh - hh * 0.45);
  cairo_line_to(s.cr, px + ww * 1.08, py - hh);
  cairo_close_path(s.cr);
  set(s.cr, roof);
  cairo_fill(s.cr);
  set(s.cr, {0.25, 0.35, 0.45});
  for (int i = 0; i < 2; ++i) {
    cairo_rectangle(s.cr, px + ww * (0.18 + 0.42 * i), py - hh * 0.7, ww * 0.22, hh * 0.3);
    cairo_fill(s.cr);
  }
}

void boat(const Scene& s, double x, double base, double size, Rgb hull) {
  const double px = x * s.w, py = s.h - base * s.h;
  cairo_move_to(s.cr, px - size, py - size * 0.3);
  cairo_line_to(s.cr, px + size * 1.1, py - size * 0.38);
  cairo_curve_to(s.cr, px + size * 0.9, py, px + size * 0.5, py, px - size * 0.8, py);
  cairo_close_path(s.cr);
  set(s.cr, hull);
  cairo_fill(s.cr);
  set(s.cr, {0.96, 0.96, 0.94});
  cairo_rectangle(s.cr, px - size * 0.3, py - size * 0.75, size * 0.55, size * 0.42);
  cairo_fill(s.cr);
  set(s.cr, {0.3, 0.4, 0.5});
  cairo_rectangle(s.cr, px - size * 0.2, py - size * 0.66, size * 0.35, size * 0.15);
  cairo_fill(s.cr);
  set(s.cr, {0.2, 0.2, 0.22});
  cairo_set_line_width(s.cr, 2);
  cairo_move_to(s.cr, px + size * 0.4, py - size * 0.36);
  cairo_line_to(s.cr, px + size * 0.4, py - size * 1.3);
  cairo_stroke(s.cr);
}

// Ground height for the grass tufts: 0.40 at the left edge, about 0.19 at t = 0.275 and 0.05 from
// t = 0.55 on. The max keeps the base of pow from going negative, where a fractional power gives
// NaN. Nothing ties this curve to the cove's profile heights, so a change to those needs a
// matching change here.
double dune_top(double t) { return 0.05 + 0.35 * std::pow(std::max(0.0, 1 - t / 0.55), 1.3); }

void sandy_cove(const Scene& s) {
  profile(s, -0.02, 0.58, {0.46, 0.5, 0.42, 0.36, 0.3, 0.22, 0.14, 0.07, 0.02}, 0.01);
  vertical(s, {0.55, 0.62, 0.3}, {0.45, 0.52, 0.25}, 0.4);  // dune grass
  cairo_fill(s.cr);
  profile(s, -0.02, 0.62, {0.3, 0.32, 0.28, 0.24, 0.19, 0.14, 0.08, 0.03, 0.0});
  vertical(s, {0.98, 0.9, 0.7}, {0.88, 0.76, 0.52}, 0.6);
  cairo_fill(s.cr);
  grass_tufts(s, 0.0, 0.45, dune_top, {0.4, 0.5, 0.2}, 18);
  house(s, 0.06, 0.3, 0.06, 0.13, {0.95, 0.88, 0.78}, {0.2, 0.5, 0.7});
  // Beach umbrellas.
  for (int i = 0; i < 2; ++i) {
    const double x = (0.24 + 0.12 * i) * s.w, y = s.h - (0.18 - 0.05 * i) * s.h;
    set(s.cr, {0.3, 0.3, 0.3});
    cairo_set_line_width(s.cr, 2);
    cairo_move_to(s.cr, x, y);
    cairo_line_to(s.cr, x, y - 34);
    cairo_stroke(s.cr);
    // Angles from pi to two pi trace the upper half of the circle, as y grows downwards, which
    // puts a dome on the pole.
    cairo_arc(s.cr, x, y - 34, 22, M_PI, 2 * M_PI);
    set(s.cr, i ? Rgb{0.95, 0.3, 0.25} : Rgb{0.2, 0.55, 0.85});
    cairo_fill(s.cr);
  }
  rocks(s, 0.5, 0.62, 4, {0.5, 0.46, 0.42}, 0.04);
}

void harbour_pier(const Scene& s) {
  // Quay and warehouses on the right, a wooden pier on piles reaching out to the left.
  cairo_rectangle(s.cr, 0.62 * s.w, s.h - 0.2 * s.h, 0.4 * s.w, 0.2 * s.h + 1);
  vertical(s, {0.72, 0.72, 0.7}, {0.5, 0.5, 0.5}, 0.8);
  cairo_fill(s.cr);
  house(s, 0.66, 0.2, 0.12, 0.26, {0.75, 0.5, 0.35}, {0.35, 0.35, 0.4});
  house(s, 0.8, 0.2, 0.16, 0.34, {0.65, 0.7, 0.72}, {0.6, 0.2, 0.18});
  // A harbour crane.
  set(s.cr, {0.9, 0.55, 0.1});
  cairo_set_line_width(s.cr, 6);
  const double cx = 0.97 * s.w, top = s.h * 0.12;
  cairo_move_to(s.cr, cx, s.h * 0.8);
  cairo_line_to(s.cr, cx, top);
  cairo_line_to(s.cr, cx - 0.16 * s.w, top + 0.05 * s.h);
  cairo_stroke(s.cr);
  // Pier deck and piles.
  const double deck = s.h * 0.76;
  set(s.cr, {0.3, 0.22, 0.15});
  // The piles start at the deck row, and the deck, drawn after them, reaches 2 pixels below it, so
  // their tops are hidden.
  for (double x = 0.3; x < 0.64; x += 0.035) {
    cairo_rectangle(s.cr, x * s.w, deck, 7, s.h - deck + 1);
    cairo_fill(s.cr);
  }
  cairo_rectangle(s.cr, 0.28 * s.w, deck - 12, 0.36 * s.w, 14);
  vertical(s, {0.62, 0.48, 0.32}, {0.45, 0.33, 0.2}, 0.7);
  cairo_fill(s.cr);
  set(s.cr, {0.2, 0.2, 0.22});
  for (double x = 0.3; x < 0.62; x += 0.08) {  // railing posts and lamp
    cairo_rectangle(s.cr, x * s.w, deck - 34, 3, 22);
    cairo_fill(s.cr);
  }
  cairo_rectangle(s.cr, 0.28 * s.w, deck - 34, 0.34 * s.w, 3);
  cairo_fill(s.cr);
  cairo_rectangle(s.cr, 0.3 * s.w, deck - 80, 4, 68);
  cairo_fill(s.cr);
  set(s.cr, {1, 0.9, 0.6});
  cairo_arc(s.cr, 0.3 * s.w + 2, deck - 82, 7, 0, 2 * M_PI);
  cairo_fill(s.cr);
  boat(s, 0.5, 0.0, s.h * 0.09, {0.15, 0.35, 0.6});
}

void breakwater(const Scene& s) {
  // A concrete wall from the left, tetrapods piled at its foot, the lighthouse at its end.
  cairo_move_to(s.cr, -2, s.h * 0.72);
  // The wall's top slopes from 0.72 to 0.76 of h counted from above, so it is 0.24 high at its
  // end. That is the base the lighthouse near it gets.
  cairo_line_to(s.cr, 0.5 * s.w, s.h * 0.76);
  cairo_line_to(s.cr, 0.52 * s.w, s.h + 1);
  cairo_line_to(s.cr, -2, s.h + 1);
  cairo_close_path(s.cr);
  vertical(s, {0.8, 0.8, 0.78}, {0.55, 0.56, 0.56}, 0.7);
  cairo_fill(s.cr);
  for (int i = 0; i < 26; ++i) {  // tetrapods
    const double x = s.rng.range(0.0, 0.56) * s.w, y = s.h - s.rng.range(0, 0.12) * s.h, r = s.h * 0.04;
    set(s.cr, mix({0.68, 0.68, 0.66}, {0.45, 0.46, 0.46}, s.rng.next()));
    for (int k = 0; k < 3; ++k) {
      const double a = -M_PI / 2 + k * 2 * M_PI / 3 + s.rng.range(-0.3, 0.3);
      cairo_move_to(s.cr, x, y);
      cairo_line_to(s.cr, x + std::cos(a) * r, y + std::sin(a) * r);
    }
    cairo_set_line_width(s.cr, r * 0.55);
    cairo_set_line_cap(s.cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(s.cr);
  }
  lighthouse(s, 0.46, 0.24, 0.55);
}

double pebble_top(double t) { return 0.1 + 0.2 * std::max(0.0, (t - 0.45) / 0.55); }

void pebble_beach(const Scene& s) {
  profile(s, 0.38, 1.02, {0.0, 0.12, 0.3, 0.44, 0.52, 0.56, 0.58}, 0.015);
  vertical(s, {0.35, 0.5, 0.28}, {0.28, 0.38, 0.2}, 0.4);
  cairo_fill(s.cr);
  profile(s, 0.4, 1.02, {0.0, 0.06, 0.12, 0.17, 0.2, 0.22});
  vertical(s, {0.68, 0.66, 0.62}, {0.5, 0.48, 0.46}, 0.75);
  cairo_fill(s.cr);
  for (int i = 0; i < 160; ++i) {  // pebbles
    // The upper limit rises in a straight line from 0 at t = 0.4 to 0.22 at t = 1, close to the
    // beach profile, so pebbles stay on the beach: at t = 0.7 they reach at most 0.11 of the
    // height.
    const double t = s.rng.range(0.42, 1.0), top = 0.0 + 0.22 * (t - 0.4) / 0.6;
    const double x = t * s.w, y = s.h - s.rng.range(0, top) * s.h;
    set(s.cr, mix({0.8, 0.78, 0.74}, {0.4, 0.38, 0.36}, s.rng.next()));
    ellipse(s.cr, x, y, s.rng.range(3, 7), s.rng.range(2, 4));
    cairo_fill(s.cr);
  }
  house(s, 0.72, 0.22, 0.08, 0.14, {0.55, 0.4, 0.3}, {0.3, 0.3, 0.32});
  boat(s, 0.58, 0.05, s.h * 0.07, {0.75, 0.2, 0.15});
  (void)pebble_top;
}

void kelp_point(const Scene& s) {
  profile(s, -0.02, 0.5, {0.5, 0.56, 0.52, 0.46, 0.38, 0.28, 0.16, 0.05}, 0.02);
  vertical(s, {0.42, 0.4, 0.36}, {0.26, 0.25, 0.24}, 0.4);
  cairo_fill(s.cr);
  profile(s, -0.02, 0.36, {0.62, 0.66, 0.6, 0.54, 0.46, 0.36}, 0.015);
  vertical(s, {0.2, 0.42, 0.22}, {0.16, 0.32, 0.18}, 0.3);
  cairo_fill(s.cr);
  // The bases step down by 0.03 per tree, from 0.58 to 0.40, staying a little under the wooded
  // outline so that the trunks grow out of the green.
  for (int i = 0; i < 7; ++i) pine(s, 0.03 + 0.045 * i, 0.58 - 0.03 * i, s.h * 0.2, {0.1, 0.3, 0.15});
  rocks(s, 0.25, 0.6, 8, {0.4, 0.38, 0.35}, 0.06);
  // Kelp hanging at the waterline.
  cairo_set_line_width(s.cr, 4);
  for (int i = 0; i < 24; ++i) {
    const double x = s.rng.range(0.2, 0.58) * s.w;
    set(s.cr, mix({0.45, 0.4, 0.12}, {0.3, 0.28, 0.08}, s.rng.next()));
    cairo_move_to(s.cr, x, s.h - s.rng.range(0.02, 0.06) * s.h);
    cairo_curve_to(s.cr, x + 5, s.h - 4, x - 5, s.h - 2, x + s.rng.range(-6, 6), s.h + 1);
    cairo_stroke(s.cr);
  }
}

void coral_lagoon(const Scene& s) {
  // A low white-sand islet with palms, its turquoise shallows at the waterline.
  cairo_move_to(s.cr, 0.5 * s.w, s.h + 1);
  cairo_curve_to(s.cr, 0.56 * s.w, s.h - 0.03 * s.h, 0.64 * s.w, s.h - 0.05 * s.h, 0.72 * s.w,
                 s.h - 0.06 * s.h);
  cairo_curve_to(s.cr, 0.85 * s.w, s.h - 0.07 * s.h, 0.98 * s.w, s.h - 0.04 * s.h, 1.02 * s.w,
                 s.h - 0.02 * s.h);
  cairo_line_to(s.cr, 1.02 * s.w, s.h + 1);
  cairo_close_path(s.cr);
  set(s.cr, {0.35, 0.85, 0.82}, 0.8);
  cairo_fill(s.cr);
  profile(s, 0.56, 1.02, {0.0, 0.06, 0.1, 0.12, 0.12, 0.1}, 0.004);
  vertical(s, {1.0, 0.97, 0.88}, {0.92, 0.86, 0.72}, 0.85);
  cairo_fill(s.cr);
  profile(s, 0.66, 0.98, {0.1, 0.2, 0.24, 0.22, 0.12}, 0.01);
  vertical(s, {0.2, 0.55, 0.22}, {0.14, 0.4, 0.16}, 0.7);
  cairo_fill(s.cr);
  // With the base at 0.1 and a size of up to 0.6 of h, the tallest crown stands about 0.7 of the
  // picture high.
  for (int i = 0; i < 6; ++i)
    palm(s, 0.62 + 0.065 * i, 0.1, s.h * s.rng.range(0.4, 0.6), s.rng.range(-0.3, 0.3));
}

void reef_islet(const Scene& s) {
  profile(s, 0.14, 0.46, {0.0, 0.2, 0.32, 0.36, 0.3, 0.18, 0.0}, 0.02);
  vertical(s, {0.5, 0.45, 0.38}, {0.32, 0.3, 0.28}, 0.6);
  cairo_fill(s.cr);
  profile(s, 0.2, 0.4, {0.25, 0.38, 0.42, 0.36, 0.26}, 0.01);
  vertical(s, {0.25, 0.5, 0.25}, {0.18, 0.38, 0.18}, 0.55);
  cairo_fill(s.cr);
  for (int i = 0; i < 3; ++i) palm(s, 0.24 + 0.06 * i, 0.38, s.h * 0.3, s.rng.range(-0.2, 0.3));
  rocks(s, 0.08, 0.56, 8, {0.45, 0.42, 0.38}, 0.04);
  set(s.cr, {1, 1, 1}, 0.85);  // surf breaking on the reef
  for (int i = 0; i < 12; ++i) {
    const double x = s.rng.range(0.06, 0.58) * s.w;
    ellipse(s.cr, x, s.h - 3, s.rng.range(10, 24), 4);
    cairo_fill(s.cr);
  }
}

void cliff_shore(const Scene& s) {
  profile(s, -0.02, 0.46, {0.9, 0.92, 0.88, 0.86, 0.82, 0.7, 0.4, 0.0}, 0.01);
  vertical(s, {0.62, 0.5, 0.4}, {0.4, 0.32, 0.26}, 0.1);
  cairo_fill(s.cr);
  set(s.cr, {0.3, 0.24, 0.2}, 0.45);  // rock strata
  cairo_set_line_width(s.cr, 3);
  for (int i = 1; i < 8; ++i) {
    const double y = s.h * (0.12 + 0.1 * i);
    cairo_move_to(s.cr, 0, y);
    cairo_curve_to(s.cr, 0.15 * s.w, y + 8, 0.3 * s.w, y - 6, (0.44 - 0.03 * i) * s.w, y + 4);
    cairo_stroke(s.cr);
  }
  profile(s, -0.02, 0.4, {0.93, 0.96, 0.92, 0.9, 0.86, 0.8}, 0.006);
  set(s.cr, {0.3, 0.5, 0.25});
  // The profile serves as a clip here, not as a fill. The rectangle ends at 0.17 of h, so turf
  // appears only where the outline is higher than 0.83, and it runs out near x = 0.36, where the
  // profile falls below that height.
  cairo_save(s.cr);
  cairo_clip(s.cr);
  cairo_rectangle(s.cr, 0, 0, s.w, s.h * 0.17);
  cairo_fill(s.cr);
  cairo_restore(s.cr);
  // A sea stack offshore.
  profile(s, 0.52, 0.6, {0.0, 0.4, 0.46, 0.44, 0.0}, 0.01);
  vertical(s, {0.58, 0.47, 0.38}, {0.38, 0.3, 0.25}, 0.5);
  cairo_fill(s.cr);
  rocks(s, 0.3, 0.62, 6, {0.42, 0.36, 0.3}, 0.05);
}

void turtle_atoll(const Scene& s) {
  for (int side = 0; side < 2; ++side) {
    // Palms stand at 20, 40, 60 and 80 percent of each span; the first on the right is at 0.66 +
    // 0.36 * 0.2 = 0.732.
    const double x0 = side ? 0.66 : -0.02, x1 = side ? 1.02 : 0.3;
    profile(s, x0, x1, {0.0, 0.06, 0.08, 0.08, 0.06, 0.0}, 0.003);
    vertical(s, {1.0, 0.96, 0.86}, {0.9, 0.84, 0.7}, 0.88);
    cairo_fill(s.cr);
    for (int i = 0; i < 4; ++i)
      palm(s, x0 + (x1 - x0) * (0.2 + 0.2 * i), 0.07, s.h * s.rng.range(0.32, 0.48), s.rng.range(-0.3, 0.3));
  }
  // A turtle-backed rock between them.
  cairo_move_to(s.cr, 0.44 * s.w, s.h + 1);
  cairo_curve_to(s.cr, 0.45 * s.w, s.h * 0.86, 0.53 * s.w, s.h * 0.84, 0.55 * s.w, s.h + 1);
  cairo_close_path(s.cr);
  vertical(s, {0.45, 0.5, 0.4}, {0.3, 0.34, 0.28}, 0.84);
  cairo_fill(s.cr);
}

void far_cape(const Scene& s) {
  profile(s, 0.45, 1.02, {0.0, 0.05, 0.1, 0.18, 0.3, 0.42, 0.5, 0.52}, 0.015);
  vertical(s, {0.3, 0.45, 0.3}, {0.22, 0.32, 0.22}, 0.45);
  cairo_fill(s.cr);
  profile(s, 0.5, 1.02, {0.0, 0.03, 0.05, 0.08, 0.12, 0.16}, 0.005);
  vertical(s, {0.5, 0.46, 0.4}, {0.36, 0.33, 0.3}, 0.8);
  cairo_fill(s.cr);
  lighthouse(s, 0.9, 0.5, 0.32);
  for (int i = 0; i < 5; ++i) pine(s, 0.72 + 0.04 * i, 0.36 + 0.03 * i, s.h * 0.13, {0.12, 0.32, 0.16});
}

void open_sea(const Scene& s) {
  // No land: only distant fishing boats and a marker buoy.
  boat(s, 0.2, 0.0, s.h * 0.05, {0.2, 0.3, 0.45});
  boat(s, 0.86, 0.0, s.h * 0.035, {0.6, 0.2, 0.15});
  set(s.cr, {0.95, 0.45, 0.1});
  cairo_move_to(s.cr, 0.62 * s.w - 8, s.h + 1);
  cairo_line_to(s.cr, 0.62 * s.w - 4, s.h - 26);
  cairo_line_to(s.cr, 0.62 * s.w + 4, s.h - 26);
  cairo_line_to(s.cr, 0.62 * s.w + 8, s.h + 1);
  cairo_fill(s.cr);
}

void draw_land(cairo_t* cr, Rng& rng, double w, double h, const std::string& ground) {
  const Scene s{cr, rng, w, h};
  auto is = [&](const char* word) { return ground.find(word) != std::string::npos; };
  // The tests look for a word anywhere in the name and the first match wins, so their order
  // matters: "coral_reef" gives the lagoon because coral is tested before reef. A name that
  // matches nothing gets the kelp point.
  if (is("sandy"))
    sandy_cove(s);
  else if (is("harbour") || is("pier"))
    harbour_pier(s);
  else if (is("breakwater") || is("lighthouse"))
    breakwater(s);
  else if (is("pebble"))
    pebble_beach(s);
  else if (is("kelp"))
    kelp_point(s);
  else if (is("coral") || is("lagoon"))
    coral_lagoon(s);
  else if (is("reef") || is("islet"))
    reef_islet(s);
  else if (is("cliff"))
    cliff_shore(s);
  else if (is("atoll"))
    turtle_atoll(s);
  else if (is("cape"))
    far_cape(s);
  else if (is("open") || is("boat"))
    open_sea(s);
  else
    kelp_point(s);
}

// The ground's name from a land or reflection path ("map/sea_land_reef_islet" -> "reef_islet").
std::string ground_of(const std::string& leaf) {
  // Only a leading prefix is removed, so land_reef_islet and sea_land_reef_islet give the same
  // ground and, through it, the same random seed. A leaf without a prefix is returned whole.
  for (const char* prefix : {"sea_land_", "land_"})
    if (leaf.starts_with(prefix)) return leaf.substr(std::string(prefix).size());
  return leaf;
}

// Mirrors `land` under the waterline: row y of the reflection is row (h - 1 - y) of the land,
// shifted sideways by small ripples, tinted towards the sea and fading with depth.
void reflect(const Canvas& land, Canvas& out) {
  // Cairo must finish pending drawing before its pixels are read directly.
  cairo_surface_flush(land.surface);
  const int w = land.width, h = land.height;
  const int in_stride = cairo_image_surface_get_stride(land.surface);
  const int out_stride = cairo_image_surface_get_stride(out.surface);
  const unsigned char* src = cairo_image_surface_get_data(land.surface);
  unsigned char* dst = cairo_image_surface_get_data(out.surface);
  for (int y = 0; y < h; ++y) {
    const double depth = static_cast<double>(y) / h;
    // The strength is 0.85 at the waterline, about 0.28 halfway down and near 0 at the bottom.
    const double fade = std::pow(1 - depth, 1.6) * 0.85;
    // The sine repeats about every 11.4 rows, and its swing grows from 1 pixel at the waterline to
    // nearly 6 at the bottom.
    const int shift = static_cast<int>(std::lround(std::sin(y * 0.55) * (1 + depth * 5)));
    const int sy = h - 1 - y;
    for (int x = 0; x < w; ++x) {
      // Near the sides a shifted column would fall outside the row, so the edge column is repeated
      // instead.
      const int sx = std::clamp(x + shift, 0, w - 1);
      const unsigned char* p = src + sy * in_stride + sx * 4;  // premultiplied BGRA
      unsigned char* q = dst + y * out_stride + x * 4;
      // Darken slightly towards a sea blue, keeping premultiplied alpha consistent.
      const double a = p[3] * fade;
      const double k = 0.8;
      const double sea[3] = {0.35 * 255, 0.28 * 255, 0.12 * 255};  // b, g, r of the sea tint
      // The tint is weighted by the pixel's own alpha, so fully transparent pixels stay
      // transparent instead of turning blue.
      for (int ch = 0; ch < 3; ++ch)
        q[ch] = static_cast<unsigned char>(
            std::clamp((p[ch] * k + sea[ch] * (p[3] / 255.0) * (1 - k)) * fade, 0.0, a));
      q[3] = static_cast<unsigned char>(std::clamp(a, 0.0, 255.0));
    }
  }
  // Cairo has to be told about pixels written directly, or it may go on using what it had cached.
  cairo_surface_mark_dirty(out.surface);
}

}  // namespace

void paint_land(Canvas& c, Rng&, const PictureRequest& req) {
  const std::string ground = ground_of(leaf_of(req.path));
  // The land and its reflection draw the same land from the same numbers.
  Rng land_rng("map/land_" + ground);
  // Any kind but SeaLand is painted upright, straight onto the target.
  if (req.kind != PictureKind::SeaLand) {
    cairo_set_line_join(c.cr, CAIRO_LINE_JOIN_ROUND);
    draw_land(c.cr, land_rng, c.width, c.height, ground);
    return;
  }
  // The reflection reads from a finished picture, hence this temporary canvas. It takes the
  // target's size because reflect walks both images with the land's dimensions.
  Canvas land(c.width, c.height);
  cairo_set_line_join(land.cr, CAIRO_LINE_JOIN_ROUND);
  draw_land(land.cr, land_rng, land.width, land.height, ground);
  reflect(land, c);
}

}  // namespace assetgen
