// Horizons: the far coast behind the sea of each ground, in the haze of distance, standing on
// the picture's bottom edge (the far waterline): dunes, a port town with cranes, headlands,
// islets with palms, an atoll's thin line, mountains, or an empty sea with a far ship.
#include <algorithm>
#include <cmath>
#include <string>

#include "pictures.h"

namespace assetgen {

namespace {

// Paints one distant skyline chosen by a word in the request's name: paint_horizon takes the first
// word that matches and layers ridges, mountains, buildings, palms or ships from back to front.
// Positions across are shares of the width and may pass 0 or 1, letting the picture's edge cut a
// shape off. Heights are measured up from y = h, as cairo's y grows downwards. No background is
// painted, so the canvas keeps what it held around the shapes.
constexpr Rgb kFar{0.56, 0.63, 0.73}, kNear{0.42, 0.5, 0.6};

// A soft ridge from x0 to x1 rising to `top` (share of the height) with `bumps` swells.
void ridge(cairo_t* cr, Rng& rng, double w, double h, double x0, double x1, double top, int bumps, Rgb c,
           double alpha, double sharp = 0.6) {
  const double p1 = rng.range(0, 6.3), p2 = rng.range(0, 6.3);
  cairo_move_to(cr, x0 * w, h);
  for (int i = 0; i <= 120; ++i) {
    const double t = i / 120.0;
    // Zero at both ends, so the ridge meets the waterline there. A smaller sharp gives steeper
    // ends and a flatter top: at t = 0.1, 0.4 yields 0.63 and 0.9 yields 0.35. Keep t within 0 to
    // 1, as a negative sine has no fractional power.
    const double env = std::pow(std::sin(t * M_PI), sharp);
    // Stays between 0.5 and 1, so top is the highest the ridge can reach. The factor 3.7 keeps the
    // small ripple out of step with the swells.
    const double wav = 0.75 + 0.18 * std::sin(t * bumps * M_PI + p1) + 0.07 * std::sin(t * bumps * 3.7 + p2);
    cairo_line_to(cr, (x0 + (x1 - x0) * t) * w, h - top * h * env * wav);
  }
  cairo_close_path(cr);
  set(cr, c, alpha);
  cairo_fill(cr);
}

// Each peak gets an equal slot: a low point at its left side, at most 0.35 of top, then a summit
// of at least 0.65. Half a slot must exceed 0.04 for the jitter to keep the points in
// left-to-right order; six peaks over 0.85 leave 0.071.
void mountains(cairo_t* cr, Rng& rng, double w, double h, double x0, double x1, double top, int peaks, Rgb c,
               double a) {
  cairo_move_to(cr, x0 * w, h);
  for (int i = 0; i < peaks; ++i) {
    const double px = x0 + (x1 - x0) * (i + 0.5) / peaks + rng.range(-0.02, 0.02);
    const double py = top * rng.range(0.65, 1.0);
    cairo_line_to(cr, (px - (x1 - x0) * 0.5 / peaks) * w, h - top * 0.35 * h * rng.range(0.6, 1));
    cairo_line_to(cr, px * w, h - py * h);
  }
  cairo_line_to(cr, x1 * w, h);
  cairo_close_path(cr);
  set(cr, c, a);
  cairo_fill(cr);
}

// A block is at least 14 pixels wide, so x always advances and the loop ends; the last one may
// overrun x1 by up to 34. The cranes, at 0.45 of the height, top the tallest block's 0.3.
void town(cairo_t* cr, Rng& rng, double w, double h, double x0, double x1) {
  for (double x = x0 * w; x < x1 * w;) {
    const double bw = rng.range(14, 34), bh = h * rng.range(0.08, 0.3);
    set(cr, mix(kNear, kFar, rng.range(0, 0.5)), 0.9);
    cairo_rectangle(cr, x, h - bh, bw, bh);
    cairo_fill(cr);
    x += bw + rng.range(0, 6);
  }
  // Two harbour cranes.
  for (int i = 0; i < 2; ++i) {
    const double cx = (x0 + (x1 - x0) * (0.3 + 0.4 * i)) * w, ch = h * 0.45;
    set(cr, kNear, 0.9);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, cx, h);
    cairo_line_to(cr, cx, h - ch);
    cairo_line_to(cr, cx + 70, h - ch * 0.9);
    cairo_move_to(cr, cx - 20, h - ch * 0.95);
    cairo_line_to(cr, cx + 70, h - ch * 0.9);
    cairo_stroke(cr);
  }
}

// Here base and size are pixels while x is a share of the width. The frond angles run from 0.1 to
// 0.9 of pi, spreading the tips from left to right, a little below the crown.
void palms(cairo_t* cr, double w, double h, double x, double base, double size, Rgb c, double a) {
  set(cr, c, a);
  cairo_set_line_width(cr, size * 0.08);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double tx = x * w + size * 0.15, ty = h - base - size;
  cairo_move_to(cr, x * w, h - base);
  cairo_curve_to(cr, x * w, h - base - size * 0.5, tx - size * 0.05, ty + size * 0.3, tx, ty);
  cairo_stroke(cr);
  for (int i = 0; i < 6; ++i) {
    const double ang = M_PI * (0.1 + 0.16 * i);
    cairo_move_to(cr, tx, ty);
    cairo_curve_to(cr, tx - std::cos(ang) * size * 0.3, ty - size * 0.2, tx - std::cos(ang) * size * 0.5,
                   ty - size * 0.1, tx - std::cos(ang) * size * 0.6, ty + size * 0.15);
    cairo_stroke(cr);
  }
}

// The size is half the deck's length in pixels, and the hull narrows down to the waterline.
void ship(cairo_t* cr, double w, double h, double x, double size) {
  set(cr, kNear, 0.9);
  cairo_move_to(cr, x * w - size, h - size * 0.25);
  cairo_line_to(cr, x * w + size, h - size * 0.25);
  cairo_line_to(cr, x * w + size * 0.8, h);
  cairo_line_to(cr, x * w - size * 0.85, h);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_rectangle(cr, x * w + size * 0.1, h - size * 0.6, size * 0.5, size * 0.36);
  cairo_rectangle(cr, x * w + size * 0.3, h - size * 0.9, size * 0.12, size * 0.3);
  cairo_fill(cr);
}

}  // namespace

// Test order decides when a name holds two words: with both coral and reef it gets the coral
// scene. A name that matches nothing gets one ridge running past both edges.
void paint_horizon(Canvas& c, Rng& rng, const PictureRequest& req) {
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  std::string g = leaf_of(req.path);
  if (g.starts_with("horizon_")) g = g.substr(8);
  auto is = [&](const char* word) { return g.find(word) != std::string::npos; };
  if (is("sandy")) {
    ridge(cr, rng, w, h, -0.1, 0.45, 0.12, 3, kFar, 0.7, 0.4);
    ridge(cr, rng, w, h, 0.7, 1.15, 0.22, 2, kFar, 0.75);
  } else if (is("harbour")) {
    ridge(cr, rng, w, h, 0.3, 1.2, 0.42, 3, kFar, 0.7);
    town(cr, rng, w, h, 0.45, 0.95);
  } else if (is("lighthouse") || is("breakwater")) {
    ridge(cr, rng, w, h, -0.2, 0.5, 0.35, 2, kFar, 0.7);
    ridge(cr, rng, w, h, 0.55, 1.1, 0.2, 3, kFar, 0.65);
  } else if (is("pebble")) {
    ridge(cr, rng, w, h, -0.1, 0.6, 0.3, 4, kFar, 0.7);
    ridge(cr, rng, w, h, 0.5, 1.1, 0.45, 3, kFar, 0.65);
    ridge(cr, rng, w, h, 0.6, 1.05, 0.22, 3, kNear, 0.7);
  } else if (is("kelp")) {
    for (int i = 0; i < 5; ++i) {
      const double x = rng.range(0.05, 0.9);
      ridge(cr, rng, w, h, x, x + rng.range(0.05, 0.14), rng.range(0.12, 0.3), 2, kFar, 0.75, 0.8);
    }
  } else if (is("coral")) {
    ridge(cr, rng, w, h, 0.62, 0.86, 0.06, 2, kFar, 0.7, 0.3);
    for (int i = 0; i < 4; ++i) palms(cr, w, h, 0.65 + 0.05 * i, h * 0.04, h * 0.2, kFar, 0.75);
  } else if (is("reef")) {
    ridge(cr, rng, w, h, 0.15, 0.28, 0.16, 2, kFar, 0.75, 0.9);
    ridge(cr, rng, w, h, 0.7, 0.78, 0.1, 2, kFar, 0.7, 0.9);
  } else if (is("cliff")) {
    mountains(cr, rng, w, h, -0.05, 0.7, 0.7, 5, kFar, 0.6);
    ridge(cr, rng, w, h, 0.5, 1.1, 0.35, 3, kFar, 0.7);
  } else if (is("atoll")) {
    cairo_rectangle(cr, 0.1 * w, h - h * 0.03, 0.8 * w, h * 0.03);
    set(cr, kFar, 0.7);
    cairo_fill(cr);
    // The trunks start at 0.025 of the height, inside the 0.03 strip, and end by 0.87 across,
    // short of its end at 0.9.
    for (int i = 0; i < 9; ++i)
      palms(cr, w, h, 0.12 + 0.09 * i + rng.range(0, 0.03), h * 0.025, h * rng.range(0.1, 0.18), kFar, 0.7);
  } else if (is("cape")) {
    mountains(cr, rng, w, h, 0.2, 1.05, 0.8, 6, kFar, 0.55);
    ridge(cr, rng, w, h, -0.05, 0.55, 0.18, 3, kFar, 0.7, 0.4);
  } else if (is("open") || is("boat")) {
    ship(cr, w, h, 0.28, h * 0.1);
    ship(cr, w, h, 0.82, h * 0.06);
  } else {
    ridge(cr, rng, w, h, -0.1, 1.1, 0.3, 4, kFar, 0.7);
  }
}

}  // namespace assetgen
