// The VIP screen's perk pictures ("screens/charm_...", "screens/perk_..."): two omamori charms
// (a shrine pouch of brocade with a knotted cord and an embroidered badge: a trophy cup for the
// trophy charm, a growing fish for the giant charm), the tile each perk picture stands on, the
// veil laid over a perk that has run out; and the veil of a busy card ("screens/card_veil").
#include <cmath>
#include <string>

#include "pictures.h"

namespace assetgen {

namespace {

constexpr Rgb kGold{0.98, 0.8, 0.3}, kGoldDark{0.7, 0.48, 0.1};

// The pouch's outline: a tall panel whose top corners are cut, as a shrine charm is folded.
void pouch_path(cairo_t* cr, double x, double y, double w, double h) {
  const double cut = w * 0.22, r = w * 0.1;
  cairo_new_path(cr);
  cairo_move_to(cr, x + cut, y);
  cairo_line_to(cr, x + w - cut, y);
  cairo_line_to(cr, x + w, y + cut);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_line_to(cr, x, y + cut);
  cairo_close_path(cr);
}

void trophy(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx - s * 0.5, cy - s * 0.55);  // the cup
  cairo_line_to(cr, cx + s * 0.5, cy - s * 0.55);
  cairo_curve_to(cr, cx + s * 0.5, cy + s * 0.05, cx + s * 0.25, cy + s * 0.2, cx, cy + s * 0.22);
  cairo_curve_to(cr, cx - s * 0.25, cy + s * 0.2, cx - s * 0.5, cy + s * 0.05, cx - s * 0.5, cy - s * 0.55);
  cairo_close_path(cr);
  cairo_rectangle(cr, cx - s * 0.08, cy + s * 0.2, s * 0.16, s * 0.2);    // stem
  cairo_rectangle(cr, cx - s * 0.32, cy + s * 0.38, s * 0.64, s * 0.14);  // foot
  set(cr, kGold);
  cairo_fill(cr);
  for (int side = -1; side <= 1; side += 2) {  // handles
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + side * s * 0.5, cy - s * 0.3, s * 0.2, side < 0 ? M_PI / 2 : -M_PI / 2,
              side < 0 ? 3 * M_PI / 2 : M_PI / 2);
    set(cr, kGold);
    cairo_set_line_width(cr, s * 0.09);
    cairo_stroke(cr);
  }
  star_path(cr, cx, cy - s * 0.22, s * 0.2, s * 0.09);
  set(cr, {0.85, 0.2, 0.2});
  cairo_fill(cr);
}

void growing_fish(cairo_t* cr, double cx, double cy, double s) {
  // A small fish and a big one, with an arrow from one to the other.
  auto fish = [&](double x, double y, double k, double alpha) {
    cairo_move_to(cr, x - k * 0.5, y);
    cairo_curve_to(cr, x - k * 0.25, y - k * 0.32, x + k * 0.25, y - k * 0.32, x + k * 0.38, y);
    cairo_curve_to(cr, x + k * 0.25, y + k * 0.32, x - k * 0.25, y + k * 0.32, x - k * 0.5, y);
    cairo_move_to(cr, x + k * 0.32, y);
    cairo_line_to(cr, x + k * 0.62, y - k * 0.22);
    cairo_line_to(cr, x + k * 0.62, y + k * 0.22);
    cairo_close_path(cr);
    set(cr, kGold, alpha);
    cairo_fill(cr);
    cairo_arc(cr, x - k * 0.28, y - k * 0.05, k * 0.05, 0, 2 * M_PI);
    set(cr, {0.15, 0.15, 0.3}, alpha);
    cairo_fill(cr);
  };
  fish(cx - s * 0.28, cy + s * 0.32, s * 0.42, 0.75);
  fish(cx + s * 0.05, cy - s * 0.12, s * 0.9, 1);
  cairo_move_to(cr, cx + s * 0.32, cy + s * 0.42);
  cairo_line_to(cr, cx + s * 0.5, cy + s * 0.18);
  set(cr, {1, 1, 1});
  cairo_set_line_width(cr, s * 0.08);
  cairo_stroke(cr);
  cairo_move_to(cr, cx + s * 0.58, cy + s * 0.06);
  cairo_line_to(cr, cx + s * 0.36, cy + s * 0.14);
  cairo_line_to(cr, cx + s * 0.56, cy + s * 0.3);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void charm(cairo_t* cr, double w, double h, Rgb cloth, bool giant) {
  const double x = w * 0.22, y = h * 0.22, pw = w * 0.56, ph = h * 0.72;
  // Soft shadow.
  pouch_path(cr, x + w * 0.02, y + h * 0.03, pw, ph);
  set(cr, {0, 0, 0}, 0.2);
  cairo_fill(cr);
  pouch_path(cr, x, y, pw, ph);
  linear(cr, x, 0, x + pw, 0,
         {{0, mix(cloth, {1, 1, 1}, 0.2)}, {0.55, cloth}, {1, mix(cloth, {0, 0, 0}, 0.3)}});
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // Brocade: a lattice of small diamonds in a lighter thread.
  set(cr, mix(cloth, {1, 1, 1}, 0.35), 0.5);
  const double step = w * 0.09;
  for (double gy = y; gy < y + ph + step; gy += step)
    for (double gx = x + (static_cast<int>((gy - y) / step) % 2) * step / 2; gx < x + pw + step; gx += step) {
      cairo_move_to(cr, gx, gy - step * 0.18);
      cairo_line_to(cr, gx + step * 0.18, gy);
      cairo_line_to(cr, gx, gy + step * 0.18);
      cairo_line_to(cr, gx - step * 0.18, gy);
      cairo_close_path(cr);
    }
  cairo_fill(cr);
  cairo_restore(cr);
  set(cr, mix(cloth, {0, 0, 0}, 0.45));
  cairo_set_line_width(cr, w * 0.025);
  cairo_stroke(cr);
  // Gold border stitched inside the edge.
  pouch_path(cr, x + w * 0.035, y + h * 0.035, pw - w * 0.07, ph - h * 0.07);
  set(cr, kGold, 0.9);
  cairo_set_line_width(cr, w * 0.012);
  const double dash[] = {w * 0.03, w * 0.02};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  // The badge: a cream panel with the emblem.
  const double bx = w * 0.32, by = h * 0.42, bw = w * 0.36, bh = h * 0.36;
  rounded_rect(cr, bx, by, bw, bh, w * 0.05);
  set(cr, mix(cloth, {0, 0, 0}, 0.35));
  cairo_fill_preserve(cr);
  set(cr, kGold);
  cairo_set_line_width(cr, w * 0.015);
  cairo_stroke(cr);
  if (giant)
    growing_fish(cr, bx + bw / 2, by + bh / 2, bw * 0.8);
  else
    trophy(cr, bx + bw / 2, by + bh * 0.5, bw * 0.62);
  // The cord: two loops and a knot above the pouch, the ends hanging.
  const double kx = w * 0.5, ky = y + h * 0.02;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, kx, ky);
    cairo_curve_to(cr, kx + side * w * 0.16, ky - h * 0.2, kx + side * w * 0.02, ky - h * 0.22, kx, ky);
  }
  set(cr, kGoldDark);
  cairo_set_line_width(cr, w * 0.05);
  cairo_stroke_preserve(cr);
  set(cr, kGold);
  cairo_set_line_width(cr, w * 0.03);
  cairo_stroke(cr);
  cairo_arc(cr, kx, ky, w * 0.04, 0, 2 * M_PI);
  set(cr, kGold);
  cairo_fill_preserve(cr);
  set(cr, kGoldDark);
  cairo_set_line_width(cr, w * 0.012);
  cairo_stroke(cr);
}

// The tile a perk picture stands on: a rounded square of deep sea blue with a light glow in the
// middle and a thin gold rim.
void perk_tile(cairo_t* cr, double w, double h) {
  rounded_rect(cr, 3, 3, w - 6, h - 6, w * 0.18);
  radial(cr, w / 2, h * 0.45, 2, w * 0.62,
         {{0, {0.36, 0.62, 0.86}}, {0.6, {0.12, 0.32, 0.58}}, {1, {0.06, 0.18, 0.38}}});
  cairo_fill_preserve(cr);
  set(cr, kGold);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// The veil over a card that is busy (an assist that is out): the shape of "ui/panel", so its
// rounded corners stay round.
void card_veil(cairo_t* cr, double w, double h) {
  rounded_rect(cr, 3, 3, w - 6, h - 6, 24);
  set(cr, {0.1, 0.12, 0.18}, 0.55);
  cairo_fill(cr);
}

// A perk that has run out: the tile's shape in a dark veil, so the picture shows dimmed.
void perk_off(cairo_t* cr, double w, double h) {
  rounded_rect(cr, 3, 3, w - 6, h - 6, w * 0.18);
  set(cr, {0.05, 0.07, 0.12}, 0.58);
  cairo_fill(cr);
}

}  // namespace

void paint_vip(Canvas& c, Rng&, const PictureRequest& req) {
  const std::string leaf = leaf_of(req.path);
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  if (leaf == "charm_trophy")
    charm(cr, w, h, {0.78, 0.14, 0.2}, false);
  else if (leaf == "charm_giant")
    charm(cr, w, h, {0.16, 0.3, 0.72}, true);
  else if (leaf == "perk_tile")
    perk_tile(cr, w, h);
  else if (leaf == "card_veil")
    card_veil(cr, w, h);
  else
    perk_off(cr, w, h);
}

}  // namespace assetgen
