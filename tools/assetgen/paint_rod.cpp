// Rod pictures, drawn from the rod's row: its class (type 1 a spinning rod with the reel
// hanging under it, 2 a casting rod with a low reel on top, 3 a heavy boat rod with a drum
// reel and roller tip), its length (rod lift), a tapered blank with guides, and finish that
// rises with the price: cork, foam or wood grips, more and richer thread bands, gold trim.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "pictures.h"

namespace assetgen {

namespace {

struct RodColour {
  std::string_view name;
  Rgb blank;
};
constexpr RodColour kRodColours[] = {
    {"starter", {0.86, 0.78, 0.5}},     {"harbour", {0.2, 0.5, 0.32}},     {"breakwater", {0.42, 0.5, 0.6}},
    {"rock_shore", {0.42, 0.26, 0.16}}, {"surf_caster", {0.9, 0.9, 0.88}}, {"reef_master", {0.1, 0.52, 0.56}},
    {"deep_blue", {0.1, 0.22, 0.6}},    {"storm_rider", {0.2, 0.2, 0.24}}, {"ocean_king", {0.36, 0.16, 0.5}},
    {"leviathan", {0.06, 0.06, 0.08}},
};

double cell(const PictureRequest& r, std::size_t i, double fallback) {
  if (r.row.size() <= i) return fallback;
  try {
    return std::stod(r.row[i]);
  } catch (const std::exception&) {
    return fallback;
  }
}

struct Rod {
  int type = 1;
  double tier = 0;    // 0 cheapest .. 1 dearest
  double length = 1;  // drawing units (the blank is about 1000 long)
  Rgb blank, trim, band;
};

// A band of thread wrapping round the blank at x, width w, at radius rad.
void wrap(cairo_t* cr, double x, double w, double rad, Rgb c) {
  cairo_rectangle(cr, x - w / 2, -rad - 1, w, 2 * rad + 2);
  linear(cr, 0, -rad, 0, rad, {{0, mix(c, {1, 1, 1}, 0.35)}, {0.4, c}, {1, mix(c, {0, 0, 0}, 0.4)}});
  cairo_fill(cr);
}

double radius_at(const Rod& rod, double x) {
  const double butt = rod.type == 3 ? 34 : 26, tip = rod.type == 3 ? 8 : 5;
  const double t = std::clamp(x / rod.length, 0.0, 1.0);
  return butt + (tip - butt) * std::pow(t, 0.8);
}

void blank(cairo_t* cr, const Rod& rod) {
  const double start = rod.length * 0.26;  // the blank starts above the grip
  cairo_move_to(cr, start, -radius_at(rod, start));
  for (int i = 0; i <= 40; ++i) {
    const double x = start + (rod.length - start) * i / 40.0;
    cairo_line_to(cr, x, -radius_at(rod, x) * 0.6);
  }
  for (int i = 40; i >= 0; --i) {
    const double x = start + (rod.length - start) * i / 40.0;
    cairo_line_to(cr, x, radius_at(rod, x) * 0.6);
  }
  cairo_close_path(cr);
  const double r = radius_at(rod, start) * 0.6;
  linear(cr, 0, -r, 0, r,
         {{0, mix(rod.blank, {1, 1, 1}, 0.45)}, {0.35, rod.blank}, {1, mix(rod.blank, {0, 0, 0}, 0.55)}});
  cairo_fill(cr);
}

void grip(cairo_t* cr, const Rod& rod) {
  const double r = radius_at(rod, 0) * 1.05;
  // Cork for the cheap rods, black foam in the middle, dark wood with gold for the best.
  const Rgb material = rod.tier < 0.35  ? Rgb{0.8, 0.62, 0.4}
                       : rod.tier < 0.7 ? Rgb{0.12, 0.12, 0.13}
                                        : Rgb{0.36, 0.18, 0.08};
  auto section = [&](double x0, double x1, double rad) {
    rounded_rect(cr, x0, -rad, x1 - x0, 2 * rad, rad * 0.6);
    linear(cr, 0, -rad, 0, rad,
           {{0, mix(material, {1, 1, 1}, 0.35)}, {0.4, material}, {1, mix(material, {0, 0, 0}, 0.5)}});
    cairo_fill(cr);
    if (rod.tier < 0.35) {  // cork rings
      set(cr, {0.5, 0.36, 0.2}, 0.5);
      cairo_set_line_width(cr, 1.5);
      for (double x = x0 + 8; x < x1 - 4; x += 9) {
        cairo_move_to(cr, x, -rad + 2);
        cairo_line_to(cr, x, rad - 2);
      }
      cairo_stroke(cr);
    } else if (rod.tier >= 0.7) {  // wood grain
      set(cr, {0.2, 0.08, 0.02}, 0.5);
      cairo_set_line_width(cr, 1.2);
      for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, x0 + 4, i * rad * 0.3);
        cairo_curve_to(cr, (x0 + x1) / 2, i * rad * 0.3 + 4, (x0 + x1) / 2, i * rad * 0.3 - 4, x1 - 4,
                       i * rad * 0.3);
      }
      cairo_stroke(cr);
    }
  };
  if (rod.type == 3) {
    section(0, rod.length * 0.12, r * 1.1);
    // Gimbal butt cap.
    rounded_rect(cr, -18, -r * 0.9, 22, r * 1.8, 5);
    linear(cr, 0, -r, 0, r, {{0, {0.85, 0.85, 0.88}}, {1, {0.35, 0.35, 0.4}}});
    cairo_fill(cr);
  } else {
    section(0, rod.length * 0.1, r);
    section(rod.length * 0.17, rod.length * 0.25, r * 0.85);
  }
  // Reel seat: metal, gold on the best rods.
  const double sx = rod.length * (rod.type == 3 ? 0.13 : 0.1),
               sw = rod.length * (rod.type == 3 ? 0.12 : 0.07);
  const Rgb metal = rod.tier >= 0.6 ? Rgb{0.9, 0.72, 0.28} : Rgb{0.72, 0.74, 0.78};
  rounded_rect(cr, sx, -r * 0.8, sw, r * 1.6, 4);
  linear(cr, 0, -r, 0, r, {{0, mix(metal, {1, 1, 1}, 0.5)}, {0.4, metal}, {1, mix(metal, {0, 0, 0}, 0.5)}});
  cairo_fill(cr);
  // Thread bands above the grip: more and richer with the price.
  const int bands = 1 + static_cast<int>(rod.tier * 5);
  for (int i = 0; i < bands; ++i) {
    const double x = rod.length * 0.265 + i * 9;
    wrap(cr, x, 6, radius_at(rod, x) * 0.65, i % 2 && rod.tier >= 0.6 ? rod.trim : rod.band);
  }
}

void guides(cairo_t* cr, const Rod& rod, double side) {
  const int n = 5 + static_cast<int>(rod.tier * 3) + (rod.type == 2 ? 1 : 0);
  const Rgb ring = rod.tier >= 0.6 ? Rgb{0.85, 0.68, 0.25} : Rgb{0.7, 0.72, 0.76};
  for (int i = 0; i < n; ++i) {
    // Guides close up towards the tip.
    const double t = 1 - std::pow(1 - (i + 1.0) / (n + 0.3), 1.35);
    const double x = rod.length * (0.34 + 0.64 * t);
    const double rad = radius_at(rod, x) * 0.6;
    const double size = (rod.type == 1 ? 26 : 14) * (1 - 0.65 * t) + 5;
    wrap(cr, x, 10, rad + 0.5, rod.band);
    set(cr, mix(ring, {0, 0, 0}, 0.3));
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, x - 5, side * rad);
    cairo_line_to(cr, x, side * (rad + size * 0.7));
    cairo_line_to(cr, x + 5, side * rad);
    cairo_stroke(cr);
    if (rod.type == 3) {  // roller guides on the boat rod
      set(cr, ring);
      cairo_arc(cr, x, side * (rad + size * 0.7 + 6), 6, 0, 2 * M_PI);
      cairo_fill(cr);
      set(cr, {0.2, 0.2, 0.22});
      cairo_arc(cr, x, side * (rad + size * 0.7 + 6), 2, 0, 2 * M_PI);
      cairo_fill(cr);
    } else {
      set(cr, ring);
      cairo_set_line_width(cr, 3);
      ellipse(cr, x, side * (rad + size * 0.7 + size * 0.35), size * 0.18, size * 0.35);
      cairo_stroke(cr);
    }
  }
  // Tip top.
  set(cr, ring);
  cairo_arc(cr, rod.length + 2, 0, rod.type == 3 ? 7 : 4, 0, 2 * M_PI);
  cairo_fill(cr);
}

void metal_fill(cairo_t* cr, Rgb c, double y0, double y1) {
  linear(cr, 0, y0, 0, y1, {{0, mix(c, {1, 1, 1}, 0.55)}, {0.45, c}, {1, mix(c, {0, 0, 0}, 0.55)}});
  cairo_fill(cr);
}

// Spinning reel hanging under the rod.
void spinning_reel(cairo_t* cr, const Rod& rod, Rgb body) {
  const double x = rod.length * 0.135, r = radius_at(rod, 0);
  rounded_rect(cr, x - 6, r * 0.6, 12, 46, 5);  // stem
  metal_fill(cr, body, r, r + 46);
  ellipse(cr, x, r + 70, 36, 30);  // body
  metal_fill(cr, body, r + 40, r + 100);
  rounded_rect(cr, x + 22, r + 48, 40, 46, 8);  // spool with line
  metal_fill(cr, {0.82, 0.84, 0.88}, r + 48, r + 94);
  set(cr, {0.55, 0.78, 0.6}, 0.9);  // green line wound on the spool
  cairo_rectangle(cr, x + 28, r + 54, 28, 34);
  cairo_fill(cr);
  set(cr, {0.3, 0.5, 0.35}, 0.6);
  cairo_set_line_width(cr, 1.5);
  for (double yy = r + 57; yy < r + 88; yy += 5) {
    cairo_move_to(cr, x + 28, yy);
    cairo_line_to(cr, x + 56, yy + 2);
  }
  cairo_stroke(cr);
  set(cr, mix(body, {0, 0, 0}, 0.4));
  cairo_set_line_width(cr, 5);
  cairo_move_to(cr, x - 20, r + 70);  // crank arm and knob
  cairo_line_to(cr, x - 50, r + 96);
  cairo_stroke(cr);
  cairo_arc(cr, x - 52, r + 98, 9, 0, 2 * M_PI);
  cairo_fill(cr);
}

// Low-profile casting reel on top of the rod.
void casting_reel(cairo_t* cr, const Rod& rod, Rgb body) {
  const double x = rod.length * 0.135, r = radius_at(rod, 0);
  ellipse(cr, x, -r - 24, 46, 24);
  metal_fill(cr, body, -r - 48, -r);
  set(cr, mix(body, {1, 1, 1}, 0.5));
  cairo_arc(cr, x, -r - 24, 12, 0, 2 * M_PI);
  cairo_fill(cr);
  set(cr, {0.15, 0.15, 0.17});
  cairo_set_line_width(cr, 6);
  cairo_move_to(cr, x, -r - 24);  // handle with two knobs
  cairo_line_to(cr, x - 26, -r - 44);
  cairo_move_to(cr, x, -r - 24);
  cairo_line_to(cr, x + 26, -r - 4);
  cairo_stroke(cr);
  for (double s : {-1.0, 1.0}) {
    ellipse(cr, x + s * 30, -r - 24 + s * 22, 9, 6);
    cairo_fill(cr);
  }
}

// Conventional drum reel of the boat rod.
void drum_reel(cairo_t* cr, const Rod& rod, Rgb body) {
  const double x = rod.length * 0.19, r = radius_at(rod, 0);
  rounded_rect(cr, x - 60, -r - 92, 120, 86, 30);
  metal_fill(cr, body, -r - 92, -r - 6);
  rounded_rect(cr, x - 40, -r - 84, 80, 70, 12);  // the line on the drum
  metal_fill(cr, {0.55, 0.62, 0.9}, -r - 84, -r - 14);
  set(cr, {0.25, 0.3, 0.55}, 0.6);
  cairo_set_line_width(cr, 2);
  for (double xx = x - 34; xx < x + 36; xx += 7) {
    cairo_move_to(cr, xx, -r - 82);
    cairo_line_to(cr, xx + 2, -r - 16);
  }
  cairo_stroke(cr);
  set(cr, mix(body, {1, 1, 1}, 0.4));
  for (double s : {-1.0, 1.0}) {
    cairo_rectangle(cr, x + s * 52 - 6, -r - 96, 12, 94);
    cairo_fill(cr);
  }
  set(cr, {0.12, 0.12, 0.14});
  cairo_set_line_width(cr, 8);
  cairo_move_to(cr, x + 58, -r - 50);
  cairo_line_to(cr, x + 96, -r - 80);
  cairo_stroke(cr);
  cairo_arc(cr, x + 98, -r - 84, 11, 0, 2 * M_PI);
  cairo_fill(cr);
}

}  // namespace

void paint_rod(Canvas& c, Rng& rng, const PictureRequest& req) {
  Rod rod;
  rod.type = std::clamp(static_cast<int>(cell(req, 11, 1 + req.index % 3)), 1, 3);
  const double price = std::max(1.0, cell(req, 7, 1000.0 * std::pow(2.0, req.index)));
  rod.tier = std::clamp((std::log10(price) - 3.0) / 3.3, 0.0, 1.0);
  const double lift = cell(req, 3, 150);
  rod.length = 780 + 1.4 * (lift - 120);  // longer rods lift more line
  const std::string name = leaf_of(req.path);
  rod.blank = hsv(rng.range(0, 360), 0.55, 0.5);
  for (const RodColour& rc : kRodColours)
    if (rc.name == name) rod.blank = rc.blank;
  rod.trim = {0.92, 0.74, 0.26};
  rod.band =
      rod.tier >= 0.6 ? mix(rod.blank, {0.9, 0.1, 0.12}, 0.6) : mix(rod.blank, {0.05, 0.05, 0.05}, 0.5);
  const Rgb reel = rod.tier >= 0.7    ? Rgb{0.78, 0.62, 0.3}
                   : rod.tier >= 0.35 ? Rgb{0.5, 0.52, 0.58}
                                      : Rgb{0.25, 0.27, 0.3};
  // Drawn along the x axis at one scale for every rod (so longer rods look longer), laid
  // diagonally from the butt at the lower left to the tip at the upper right.
  constexpr double kLongest = 1000;  // drawing units of the longest blank with its tip top
  const double reach = (c.width * 0.8) * std::sqrt(2.0);
  cairo_t* cr = c.cr;
  cairo_save(cr);
  cairo_translate(cr, c.width * 0.15, c.height * 0.85);
  cairo_rotate(cr, -M_PI / 4);
  cairo_scale(cr, reach / kLongest, reach / kLongest);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (rod.type == 1) guides(cr, rod, 1);
  blank(cr, rod);
  if (rod.type != 1) guides(cr, rod, -1);
  grip(cr, rod);
  const double reel_x = rod.length * (rod.type == 3 ? 0.19 : 0.135);
  cairo_translate(cr, reel_x, 0);
  cairo_scale(cr, 1.3, 1.3);
  cairo_translate(cr, -reel_x, 0);
  if (rod.type == 1)
    spinning_reel(cr, rod, reel);
  else if (rod.type == 2)
    casting_reel(cr, rod, reel);
  else
    drum_reel(cr, rod, reel);
  cairo_restore(cr);
}

}  // namespace assetgen
