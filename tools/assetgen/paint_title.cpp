// The title screen's art: the backdrop (a sunrise over the sea with an angler on the rocks
// casting far out), the banner behind the game's name, the plate under the subtitle and the
// gold start button whose dark label stands out from it.
#include <algorithm>
#include <cmath>

#include "pictures.h"

namespace assetgen {

namespace {

// The title's clouds fade a little sooner than the skies'.
constexpr BlobMid kTitleBlobMid{0.55, 0.7};

constexpr double kHorizon = 0.47;  // share of the height where sky meets sea

void sky(cairo_t* cr, double w, double h) {
  const double hy = h * kHorizon;
  linear(cr, 0, 0, 0, hy,
         {{0, {0.03, 0.08, 0.24}},
          {0.3, {0.09, 0.2, 0.44}},
          {0.6, {0.36, 0.36, 0.58}},
          {0.82, {0.86, 0.52, 0.45}},
          {0.94, {0.99, 0.72, 0.42}},
          {1, {1.0, 0.86, 0.6}}});
  cairo_rectangle(cr, 0, 0, w, hy + 1);
  cairo_fill(cr);
}

void stars(cairo_t* cr, Rng& rng, double w, double h) {
  for (int i = 0; i < 90; ++i) {
    const double y = rng.range(0, h * 0.2);
    set(cr, {1, 1, 0.95}, rng.range(0.2, 0.8) * (1 - y / (h * 0.2)));
    cairo_arc(cr, rng.range(0, w), y, rng.range(0.8, 2.2), 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

void sun(cairo_t* cr, double w, double h) {
  const double sx = w * 0.64, sy = h * kHorizon;
  radial(cr, sx, sy, 0, w * 0.55,
         {{0, {1, 0.9, 0.6}, 0.85}, {0.2, {1, 0.75, 0.45}, 0.4}, {1, {1, 0.6, 0.4}, 0}});
  cairo_rectangle(cr, 0, 0, w, sy);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, w, sy);
  cairo_clip(cr);
  radial(cr, sx, sy, 0, w * 0.075, {{0, {1, 1, 0.92}}, {0.85, {1, 0.93, 0.7}}, {1, {1, 0.85, 0.55}, 0}});
  cairo_arc(cr, sx, sy, w * 0.075, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Long strands of cloud lit from below by the low sun.
void clouds(cairo_t* cr, Rng& rng, double w, double h) {
  for (int band = 0; band < 8; ++band) {
    const double y = h * rng.range(0.1, 0.42), x = rng.range(-0.3, 0.85) * w;
    const double len = w * rng.range(0.35, 0.8), thick = h * rng.range(0.008, 0.018);
    const double lit = std::clamp((y / h - 0.1) / 0.33, 0.0, 1.0);
    const Rgb under = mix({0.6, 0.48, 0.7}, {1, 0.7, 0.55}, lit),
              over = mix({0.16, 0.2, 0.4}, {0.62, 0.44, 0.58}, lit);
    for (int k = 0; k < 24; ++k) {
      const double t = k / 23.0, taper = 1 - std::pow(std::abs(t - 0.5) * 2, 2);
      const double cx = x + len * t, cy = y + std::sin(t * 4 + band) * thick * 0.8;
      const double rx = len * 0.09, ry = thick * (0.4 + taper);
      soft_blob(cr, cx, cy - ry * 0.3, rx, ry, over, 0.35, kTitleBlobMid);
      soft_blob(cr, cx, cy + ry * 0.35, rx * 0.85, ry * 0.5, under, 0.45, kTitleBlobMid);
    }
  }
}

void islands(cairo_t* cr, Rng& rng, double w, double h) {
  const double hy = h * kHorizon;
  const Rgb far{0.42, 0.34, 0.5}, near{0.26, 0.22, 0.38};
  auto hill = [&](double x0, double x1, double top, Rgb c) {
    cairo_move_to(cr, x0, hy + 1);
    const int steps = 40;
    for (int i = 0; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      const double bump = std::pow(std::sin(t * M_PI), 0.7) * (0.8 + 0.2 * std::sin(t * 13 + x0));
      cairo_line_to(cr, x0 + (x1 - x0) * t, hy - top * bump);
    }
    cairo_close_path(cr);
    set(cr, c);
    cairo_fill(cr);
  };
  hill(-w * 0.05, w * 0.32, h * 0.035, far);
  hill(w * 0.08, w * 0.22, h * 0.05, near);
  hill(w * 0.82, w * 1.05, h * 0.028, far);
  // A lighthouse on the far right headland.
  const double lx = w * 0.9, ly = hy - h * 0.026;
  set(cr, near);
  cairo_move_to(cr, lx - 6, ly);
  cairo_line_to(cr, lx - 3.5, ly - h * 0.03);
  cairo_line_to(cr, lx + 3.5, ly - h * 0.03);
  cairo_line_to(cr, lx + 6, ly);
  cairo_fill(cr);
  radial(cr, lx, ly - h * 0.032, 0, 18, {{0, {1, 0.95, 0.7}, 0.95}, {1, {1, 0.9, 0.5}, 0}});
  cairo_arc(cr, lx, ly - h * 0.032, 18, 0, 2 * M_PI);
  cairo_fill(cr);
  (void)rng;
}

void sea(cairo_t* cr, Rng& rng, double w, double h) {
  const double hy = h * kHorizon;
  linear(cr, 0, hy, 0, h,
         {{0, {0.78, 0.56, 0.55}},
          {0.08, {0.36, 0.36, 0.52}},
          {0.35, {0.08, 0.2, 0.38}},
          {1, {0.01, 0.06, 0.14}}});
  cairo_rectangle(cr, 0, hy, w, h - hy);
  cairo_fill(cr);
  // Swell lines: thin, dense and pale near the horizon, wide and dark near the viewer.
  for (int i = 0; i < 140; ++i) {
    const double t = std::pow(rng.next(), 1.8);
    const double y = hy + 4 + t * (h - hy);
    const double len = w * (0.04 + 0.3 * t) * rng.range(0.5, 1.3), x = rng.range(-0.1, 1.0) * w;
    cairo_set_line_width(cr, 1 + 4 * t);
    set(cr, mix({0.85, 0.7, 0.7}, {0.1, 0.25, 0.42}, std::min(1.0, t * 2.5)), 0.35);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + len * 0.3, y - 3 - 6 * t, x + len * 0.7, y - 3 - 6 * t, x + len, y);
    cairo_stroke(cr);
  }
  // The sun's path of glitter on the water.
  const double sx = w * 0.64;
  for (int i = 0; i < 420; ++i) {
    const double t = std::pow(rng.next(), 1.4);
    const double y = hy + 2 + t * (h - hy) * 0.75;
    const double spread = w * (0.03 + 0.28 * t);
    const double x = sx + rng.range(-1, 1) * spread * rng.next();
    const double len = (6 + 60 * t) * rng.range(0.4, 1.2);
    set(cr, mix({1, 0.95, 0.75}, {1, 0.7, 0.45}, t), (1 - t) * 0.85 + 0.05);
    cairo_set_line_width(cr, 1.2 + 3 * t);
    cairo_move_to(cr, x - len / 2, y);
    cairo_line_to(cr, x + len / 2, y);
    cairo_stroke(cr);
  }
}

// The angler on the rocks at the lower left, casting a long line out to a float.
void angler(cairo_t* cr, Rng& rng, double w, double h) {
  const Rgb rock{0.03, 0.05, 0.09};
  cairo_move_to(cr, 0, h * 0.862);
  const double pts[][2] = {{0.05, 0.858}, {0.1, 0.866}, {0.16, 0.87}, {0.21, 0.9}, {0.26, 0.95}, {0.29, 1.0}};
  for (const auto& p : pts) cairo_line_to(cr, w * p[0] + rng.range(-4, 4), h * p[1]);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  set(cr, rock);
  cairo_fill(cr);
  // Figure: legs, body, head with a cap, arms up to the rod.
  const double fx = w * 0.12, fy = h * 0.868, s = h * 0.00062;
  set(cr, rock);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 16 * s);
  cairo_move_to(cr, fx - 14 * s, fy);
  cairo_line_to(cr, fx - 4 * s, fy - 52 * s);
  cairo_move_to(cr, fx + 16 * s, fy);
  cairo_line_to(cr, fx + 4 * s, fy - 52 * s);
  cairo_stroke(cr);
  ellipse(cr, fx, fy - 82 * s, 17 * s, 36 * s, 0.12);
  cairo_fill(cr);
  cairo_arc(cr, fx + 5 * s, fy - 128 * s, 13 * s, 0, 2 * M_PI);
  cairo_fill(cr);
  ellipse(cr, fx + 10 * s, fy - 136 * s, 17 * s, 5 * s, 0.1);  // the cap's peak
  cairo_fill(cr);
  cairo_set_line_width(cr, 9 * s);
  cairo_move_to(cr, fx + 4 * s, fy - 104 * s);
  cairo_line_to(cr, fx + 30 * s, fy - 118 * s);
  cairo_line_to(cr, fx + 40 * s, fy - 150 * s);
  cairo_stroke(cr);
  // Rod and line.
  const double rx0 = fx + 30 * s, ry0 = fy - 110 * s, tipx = fx + 170 * s, tipy = fy - 330 * s;
  cairo_set_line_width(cr, 5 * s);
  cairo_move_to(cr, rx0, ry0);
  cairo_line_to(cr, tipx, tipy);
  cairo_stroke(cr);
  const double flx = w * 0.5, fly = h * 0.64;
  set(cr, {0.95, 0.9, 0.8}, 0.5);
  cairo_set_line_width(cr, 1.6);
  cairo_move_to(cr, tipx, tipy);
  cairo_curve_to(cr, tipx + w * 0.14, tipy - h * 0.04, flx - w * 0.05, fly - h * 0.1, flx, fly);
  cairo_stroke(cr);
  // The float and its ring on the water.
  set(cr, {0.95, 0.25, 0.15});
  ellipse(cr, flx, fly - 3, 4, 6);
  cairo_fill(cr);
  set(cr, {1, 0.85, 0.7}, 0.6);
  cairo_set_line_width(cr, 1.5);
  ellipse(cr, flx, fly + 2, 16, 3);
  cairo_stroke(cr);
}

void gulls(cairo_t* cr, Rng& rng, double w, double h) {
  set(cr, {0.08, 0.1, 0.18}, 0.85);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 5; ++i) {
    const double x = w * rng.range(0.55, 0.92), y = h * rng.range(0.08, 0.2), s = rng.range(10, 22);
    cairo_set_line_width(cr, s * 0.16);
    cairo_move_to(cr, x - s, y - s * 0.25);
    cairo_curve_to(cr, x - s * 0.6, y - s * 0.55, x - s * 0.2, y - s * 0.4, x, y);
    cairo_curve_to(cr, x + s * 0.2, y - s * 0.4, x + s * 0.6, y - s * 0.55, x + s, y - s * 0.25);
    cairo_stroke(cr);
  }
}

}  // namespace

void paint_title_backdrop(Canvas& c, Rng& rng, const PictureRequest&) {
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  sky(cr, w, h);
  stars(cr, rng, w, h);
  sun(cr, w, h);
  clouds(cr, rng, w, h);
  islands(cr, rng, w, h);
  sea(cr, rng, w, h);
  gulls(cr, rng, w, h);
  angler(cr, rng, w, h);
  // A darker foot so the start button and the loading text sit on calm deep water.
  linear(cr, 0, h * 0.7, 0, h, {{0, {0, 0.02, 0.06}, 0}, {1, {0, 0.02, 0.06}, 0.55}});
  cairo_rectangle(cr, 0, h * 0.7, w, h * 0.3);
  cairo_fill(cr);
}

// A navy ribbon with gold edging and swallowtail ends, behind the game's name.
void paint_title_banner(Canvas& c, Rng&, const PictureRequest&) {
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height, m = 4;
  const double tail = w * 0.09, notch = w * 0.035, top = h * 0.16, bottom = h * 0.84;
  auto shape = [&](double inset) {
    cairo_new_path(cr);
    cairo_move_to(cr, m + inset * 2, top + inset);
    cairo_curve_to(cr, w * 0.35, top - h * 0.1 + inset, w * 0.65, top - h * 0.1 + inset, w - m - inset * 2,
                   top + inset);
    cairo_line_to(cr, w - m - notch - inset, (top + bottom) / 2);
    cairo_line_to(cr, w - m - inset * 2, bottom - inset);
    cairo_curve_to(cr, w * 0.65, bottom - h * 0.1 - inset, w * 0.35, bottom - h * 0.1 - inset, m + inset * 2,
                   bottom - inset);
    cairo_line_to(cr, m + notch + inset, (top + bottom) / 2);
    cairo_close_path(cr);
  };
  (void)tail;
  // Shadow, gold rim, navy face, a thin inner gold line.
  cairo_save(cr);
  cairo_translate(cr, 0, h * 0.04);
  shape(0);
  set(cr, {0, 0, 0.05}, 0.35);
  cairo_fill(cr);
  cairo_restore(cr);
  shape(0);
  linear(cr, 0, 0, 0, h, {{0, {1, 0.88, 0.5}}, {0.5, {0.85, 0.6, 0.2}}, {1, {0.6, 0.4, 0.12}}});
  cairo_fill(cr);
  shape(7);
  linear(cr, 0, 0, 0, h, {{0, {0.1, 0.22, 0.45}}, {0.55, {0.05, 0.12, 0.3}}, {1, {0.03, 0.08, 0.2}}});
  cairo_fill(cr);
  shape(13);
  set(cr, {1, 0.85, 0.45}, 0.55);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// A dark, soft-edged plate that keeps the subtitle readable over the bright horizon.
void paint_title_subplate(Canvas& c, Rng&, const PictureRequest&) {
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  rounded_rect(cr, 3, 3, w - 6, h - 6, h / 2 - 3);
  set(cr, {0.03, 0.08, 0.2}, 0.72);
  cairo_fill_preserve(cr);
  set(cr, {1, 0.85, 0.45}, 0.7);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

// The start button: a glossy gold pill with a dark rim; its label is drawn dark navy.
void paint_title_start(Canvas& c, Rng&, const PictureRequest&) {
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height, m = 5, r = (h - 2 * m) / 2;
  cairo_save(cr);
  cairo_translate(cr, 0, 4);
  rounded_rect(cr, m, m, w - 2 * m, h - 2 * m - 4, r);
  set(cr, {0.12, 0.06, 0}, 0.45);
  cairo_fill(cr);
  cairo_restore(cr);
  rounded_rect(cr, m, m, w - 2 * m, h - 2 * m - 4, r);
  set(cr, {0.42, 0.24, 0.04});
  cairo_fill(cr);
  rounded_rect(cr, m + 4, m + 4, w - 2 * m - 8, h - 2 * m - 12, r - 4);
  linear(cr, 0, m, 0, h - m,
         {{0, {1, 0.93, 0.62}}, {0.45, {1, 0.8, 0.3}}, {0.55, {0.98, 0.72, 0.2}}, {1, {0.95, 0.62, 0.14}}});
  cairo_fill(cr);
  // Gloss on the upper half, inside the face.
  cairo_save(cr);
  rounded_rect(cr, m + 4, m + 4, w - 2 * m - 8, h - 2 * m - 12, r - 4);
  cairo_clip(cr);
  rounded_rect(cr, m + 18, m + 8, w - 2 * m - 36, (h - 2 * m) * 0.4, r * 0.4);
  linear(cr, 0, m + 8, 0, m + 8 + (h - 2 * m) * 0.4, {{0, {1, 1, 1}, 0.6}, {1, {1, 1, 1}, 0.05}});
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace assetgen
