// Rod pictures. Each of the ten rods is drawn as the kind of rod its name says it is: a short
// glass starter, slim float rods for the pier and the rocks with many small guides, a long surf
// caster with a big first guide and a long-cast reel, a heavy shore rod with a big spinning
// reel, and thick short boat rods with drum, electric or lever-drag reels, roller guides and
// gimbal or bent butts. The finish rises with the price: cork, foam or wood grips, more and
// richer thread bands, gold trim. Laid diagonally, butt at the lower left, tip at the upper
// right, at one scale for every rod, so a surf caster is long and a boat rod short and stout.
// Each picture's ".tip" sidecar says where its tip is, for the line to leave from.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "pictures.h"

namespace assetgen {

namespace {

enum class Reel { SpinSmall, SpinLever, SpinLongCast, SpinBig, Drum, Electric, LeverDrag };
enum class Grip { CorkFull, CorkSplit, Foam, Wood, Gimbal, BentButt };

struct RodClass {
  std::string_view name;
  double length;     // drawing units; the longest blank with its tip top is 1000
  double butt, tip;  // blank radius at the butt and at the tip
  Reel reel;
  double reel_scale;
  Grip grip;
  int guides;
  bool rollers;  // roller guides and tip of the big-game rods
  Rgb blank;
};

constexpr RodClass kRodClasses[] = {
    {"starter", 700, 20, 5, Reel::SpinSmall, 1.15, Grip::CorkFull, 5, false, {0.95, 0.75, 0.25}},
    {"harbour", 900, 18, 3, Reel::SpinSmall, 1.1, Grip::CorkSplit, 10, false, {0.2, 0.52, 0.32}},
    {"breakwater", 820, 22, 5, Reel::SpinSmall, 1.3, Grip::Foam, 7, false, {0.42, 0.52, 0.64}},
    {"rock_shore", 960, 19, 3, Reel::SpinLever, 1.25, Grip::CorkSplit, 11, false, {0.5, 0.3, 0.16}},
    {"surf_caster", 1000, 22, 4, Reel::SpinLongCast, 1.35, Grip::Foam, 5, false, {0.92, 0.92, 0.9}},
    {"reef_master", 600, 34, 10, Reel::Drum, 1.5, Grip::Gimbal, 6, false, {0.1, 0.55, 0.58}},
    {"deep_blue", 640, 36, 11, Reel::Electric, 1.55, Grip::Gimbal, 6, false, {0.12, 0.24, 0.66}},
    {"storm_rider", 860, 30, 7, Reel::SpinBig, 1.6, Grip::Foam, 7, false, {0.18, 0.18, 0.22}},
    {"ocean_king", 640, 40, 13, Reel::LeverDrag, 1.6, Grip::BentButt, 5, true, {0.38, 0.16, 0.52}},
    {"leviathan", 600, 44, 15, Reel::LeverDrag, 1.85, Grip::Gimbal, 5, true, {0.06, 0.06, 0.08}},
};

struct Rod {
  RodClass kind;
  double tier = 0;  // 0 cheapest .. 1 dearest
  Rgb trim, band, reel_body;
};

double cell(const PictureRequest& r, std::size_t i, double fallback) {
  if (r.row.size() <= i) return fallback;
  try {
    return std::stod(r.row[i]);
  } catch (const std::exception&) {
    return fallback;
  }
}

bool boat_rod(const Rod& rod) {
  return rod.kind.reel == Reel::Drum || rod.kind.reel == Reel::Electric || rod.kind.reel == Reel::LeverDrag;
}

// Where the grip ends and the blank begins, and where the reel sits.
double grip_end(const Rod& rod) { return rod.kind.length * (boat_rod(rod) ? 0.3 : 0.26); }
double reel_at(const Rod& rod) { return rod.kind.length * (boat_rod(rod) ? 0.2 : 0.14); }

// A band of thread wrapping round the blank at x, width w, at radius rad.
void wrap(cairo_t* cr, double x, double w, double rad, Rgb c) {
  cairo_rectangle(cr, x - w / 2, -rad - 1, w, 2 * rad + 2);
  linear(cr, 0, -rad, 0, rad, {{0, mix(c, {1, 1, 1}, 0.35)}, {0.4, c}, {1, mix(c, {0, 0, 0}, 0.4)}});
  cairo_fill(cr);
}

double radius_at(const Rod& rod, double x) {
  const double t = std::clamp(x / rod.kind.length, 0.0, 1.0);
  return rod.kind.butt + (rod.kind.tip - rod.kind.butt) * std::pow(t, 0.8);
}

void metal_fill(cairo_t* cr, Rgb c, double y0, double y1) {
  linear(cr, 0, y0, 0, y1, {{0, mix(c, {1, 1, 1}, 0.55)}, {0.45, c}, {1, mix(c, {0, 0, 0}, 0.55)}});
  cairo_fill(cr);
}

void blank(cairo_t* cr, const Rod& rod) {
  const double start = grip_end(rod), len = rod.kind.length;
  cairo_move_to(cr, start, -radius_at(rod, start) * 0.6);
  for (int i = 0; i <= 40; ++i) {
    const double x = start + (len - start) * i / 40.0;
    cairo_line_to(cr, x, -radius_at(rod, x) * 0.6);
  }
  for (int i = 40; i >= 0; --i) {
    const double x = start + (len - start) * i / 40.0;
    cairo_line_to(cr, x, radius_at(rod, x) * 0.6);
  }
  cairo_close_path(cr);
  const double r = radius_at(rod, start) * 0.6;
  const Rgb b = rod.kind.blank;
  linear(cr, 0, -r, 0, r, {{0, mix(b, {1, 1, 1}, 0.45)}, {0.35, b}, {1, mix(b, {0, 0, 0}, 0.55)}});
  cairo_fill(cr);
  // A heavy shore rod carries a criss-cross wrap above its grip.
  if (rod.kind.reel == Reel::SpinBig) {
    set(cr, rod.band);
    cairo_set_line_width(cr, 2.5);
    for (int i = 0; i < 6; ++i) {
      const double x = start + 14 + i * 14, rad = radius_at(rod, x) * 0.6;
      cairo_move_to(cr, x, -rad);
      cairo_line_to(cr, x + 14, rad);
      cairo_move_to(cr, x + 14, -rad);
      cairo_line_to(cr, x, rad);
    }
    cairo_stroke(cr);
  }
}

void grip(cairo_t* cr, const Rod& rod) {
  const double len = rod.kind.length, r = radius_at(rod, 0) * 1.05;
  const Rgb material = rod.kind.grip == Grip::CorkFull || rod.kind.grip == Grip::CorkSplit
                           ? Rgb{0.8, 0.62, 0.4}
                       : rod.kind.grip == Grip::Wood ? Rgb{0.36, 0.18, 0.08}
                                                     : Rgb{0.13, 0.13, 0.14};
  const bool cork = rod.kind.grip == Grip::CorkFull || rod.kind.grip == Grip::CorkSplit;
  auto section = [&](double x0, double x1, double rad) {
    rounded_rect(cr, x0, -rad, x1 - x0, 2 * rad, rad * 0.6);
    linear(cr, 0, -rad, 0, rad,
           {{0, mix(material, {1, 1, 1}, 0.35)}, {0.4, material}, {1, mix(material, {0, 0, 0}, 0.5)}});
    cairo_fill(cr);
    if (cork) {  // cork rings
      set(cr, {0.5, 0.36, 0.2}, 0.5);
      cairo_set_line_width(cr, 1.5);
      for (double x = x0 + 8; x < x1 - 4; x += 9) {
        cairo_move_to(cr, x, -rad + 2);
        cairo_line_to(cr, x, rad - 2);
      }
      cairo_stroke(cr);
    }
  };
  const Rgb chrome{0.85, 0.85, 0.88};
  switch (rod.kind.grip) {
    case Grip::CorkFull:
      section(0, len * 0.25, r);
      break;
    case Grip::CorkSplit:
    case Grip::Foam:
      section(0, len * 0.1, r);
      section(len * 0.18, len * 0.25, r * 0.85);
      break;
    case Grip::Wood:
      section(0, len * 0.25, r);
      break;
    case Grip::Gimbal:
    case Grip::BentButt:
      section(len * 0.02, len * 0.14, r * 1.1);
      section(len * 0.26, len * 0.3, r * 0.9);  // fore grip above the reel
      if (rod.kind.grip == Grip::BentButt) {
        // The butt bends down at the reel, so the angler can pull from the chair.
        cairo_save(cr);
        cairo_rotate(cr, 0.3);
        rounded_rect(cr, -len * 0.18, -r * 0.8, len * 0.2, r * 1.6, r * 0.5);
        metal_fill(cr, chrome, -r, r);
        cairo_restore(cr);
      }
      // Gimbal cap with its slot.
      rounded_rect(cr, -20, -r * 0.95, 24, r * 1.9, 5);
      metal_fill(cr, chrome, -r, r);
      cairo_rectangle(cr, -20, -2, 10, 4);
      set(cr, {0.2, 0.2, 0.22});
      cairo_fill(cr);
      break;
  }
  // Reel seat: metal, gold on the dearest rods.
  const double sx = reel_at(rod) - len * 0.05, sw = len * (boat_rod(rod) ? 0.12 : 0.08);
  const Rgb metal = rod.tier >= 0.6 ? Rgb{0.9, 0.72, 0.28} : Rgb{0.72, 0.74, 0.78};
  rounded_rect(cr, sx, -r * 0.85, sw, r * 1.7, 4);
  metal_fill(cr, metal, -r, r);
  // Thread bands above the grip: more and richer with the price.
  const int bands = 1 + static_cast<int>(rod.tier * 5);
  for (int i = 0; i < bands; ++i) {
    const double x = grip_end(rod) + 4 + i * 9;
    wrap(cr, x, 6, radius_at(rod, x) * 0.65, i % 2 && rod.tier >= 0.6 ? rod.trim : rod.band);
  }
}

// Guides on the side `side` (1 under the blank for spinning rods, -1 over it for the others),
// closing up towards the tip; the first one large on the surf caster; rollers on big-game rods.
void guides(cairo_t* cr, const Rod& rod, double side) {
  const int n = rod.kind.guides;
  const Rgb ring = rod.tier >= 0.6 ? Rgb{0.85, 0.68, 0.25} : Rgb{0.7, 0.72, 0.76};
  const double start = grip_end(rod) + rod.kind.length * 0.06, len = rod.kind.length;
  for (int i = 0; i < n; ++i) {
    const double t = 1 - std::pow(1 - (i + 1.0) / (n + 0.3), 1.35);
    const double x = start + (len - start) * t;
    const double rad = radius_at(rod, x) * 0.6;
    double size = (side > 0 ? 24 : 14) * (1 - 0.65 * t) + 5;
    if (rod.kind.reel == Reel::SpinLongCast && i == 0) size *= 2.2;
    if (n >= 10) size *= 0.75;  // float rods: many small guides
    wrap(cr, x, 9, rad + 0.5, rod.band);
    set(cr, mix(ring, {0, 0, 0}, 0.3));
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, x - 5, side * rad);
    cairo_line_to(cr, x, side * (rad + size * 0.7));
    cairo_line_to(cr, x + 5, side * rad);
    cairo_stroke(cr);
    if (rod.kind.rollers) {
      set(cr, ring);
      cairo_arc(cr, x, side * (rad + size * 0.7 + 6), 7, 0, 2 * M_PI);
      cairo_fill(cr);
      set(cr, {0.2, 0.2, 0.22});
      cairo_arc(cr, x, side * (rad + size * 0.7 + 6), 2.5, 0, 2 * M_PI);
      cairo_fill(cr);
    } else {
      set(cr, ring);
      cairo_set_line_width(cr, 3);
      ellipse(cr, x, side * (rad + size * 0.7 + size * 0.35), size * 0.18, size * 0.35);
      cairo_stroke(cr);
    }
  }
  set(cr, ring);  // tip top
  cairo_arc(cr, len + 2, 0, rod.kind.rollers ? 9 : boat_rod(rod) ? 6 : 4, 0, 2 * M_PI);
  cairo_fill(cr);
}

// A spinning reel hanging under the rod; the long-cast reel has a tall tapered spool, the lever
// reel a brake lever in front, the big one a large body and a power knob.
void spinning_reel(cairo_t* cr, const Rod& rod) {
  const double x = reel_at(rod), r = radius_at(rod, 0);
  const Rgb body = rod.reel_body;
  const bool long_cast = rod.kind.reel == Reel::SpinLongCast, big = rod.kind.reel == Reel::SpinBig;
  rounded_rect(cr, x - 6, r * 0.6, 12, 46, 5);  // stem
  metal_fill(cr, body, r, r + 46);
  ellipse(cr, x, r + 70, big ? 42 : 36, big ? 34 : 30);  // body
  metal_fill(cr, body, r + 40, r + 104);
  const double spool_w = long_cast ? 64 : 40;
  cairo_move_to(cr, x + 22, r + 50);  // spool, tapered on the long-cast reel
  cairo_line_to(cr, x + 22 + spool_w, r + (long_cast ? 56 : 48));
  cairo_line_to(cr, x + 22 + spool_w, r + (long_cast ? 86 : 94));
  cairo_line_to(cr, x + 22, r + 92);
  cairo_close_path(cr);
  metal_fill(cr, {0.82, 0.84, 0.88}, r + 48, r + 94);
  set(cr, {0.55, 0.78, 0.6}, 0.9);  // line on the spool
  cairo_rectangle(cr, x + 28, r + 58, spool_w - 12, 28);
  cairo_fill(cr);
  set(cr, {0.3, 0.5, 0.35}, 0.6);
  cairo_set_line_width(cr, 1.5);
  for (double yy = r + 60; yy < r + 86; yy += 5) {
    cairo_move_to(cr, x + 28, yy);
    cairo_line_to(cr, x + 16 + spool_w, yy + 2);
  }
  cairo_stroke(cr);
  if (rod.kind.reel == Reel::SpinLever) {  // the brake lever
    set(cr, {0.85, 0.2, 0.15});
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, x - 4, r + 50);
    cairo_curve_to(cr, x - 30, r + 40, x - 40, r + 20, x - 36, r + 4);
    cairo_stroke(cr);
  }
  set(cr, mix(body, {0, 0, 0}, 0.4));
  cairo_set_line_width(cr, 5);
  cairo_move_to(cr, x - 20, r + 70);  // crank arm and knob
  cairo_line_to(cr, x - 50, r + 96);
  cairo_stroke(cr);
  if (big) {
    ellipse(cr, x - 56, r + 102, 15, 11);  // a power knob for long fights
    set(cr, rod.band);
    cairo_fill(cr);
  } else {
    cairo_arc(cr, x - 52, r + 98, 9, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

// A conventional drum reel over the rod; the lever-drag reel of the big-game rods has a drag
// lever and a second gear knob.
void drum_reel(cairo_t* cr, const Rod& rod, bool lever) {
  const double x = reel_at(rod), r = radius_at(rod, 0);
  const Rgb body = rod.reel_body;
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
  if (lever) {
    set(cr, {0.85, 0.15, 0.12});  // the drag lever over the drum
    cairo_set_line_width(cr, 9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x + 30, -r - 60);
    cairo_line_to(cr, x - 10, -r - 122);
    cairo_stroke(cr);
    cairo_arc(cr, x - 12, -r - 126, 9, 0, 2 * M_PI);
    cairo_fill(cr);
    set(cr, rod.trim);  // harness lugs
    for (double s : {-1.0, 1.0}) {
      cairo_arc(cr, x + s * 46, -r - 100, 6, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  }
}

// An electric deep-drop reel: a box with a display, a power cable and a crank.
void electric_reel(cairo_t* cr, const Rod& rod) {
  const double x = reel_at(rod), r = radius_at(rod, 0);
  rounded_rect(cr, x - 64, -r - 100, 128, 94, 16);
  metal_fill(cr, {0.9, 0.9, 0.92}, -r - 100, -r - 6);
  rounded_rect(cr, x - 40, -r - 88, 56, 30, 6);  // display
  set(cr, {0.1, 0.2, 0.18});
  cairo_fill(cr);
  set(cr, {0.4, 1.0, 0.6});
  cairo_rectangle(cr, x - 34, -r - 80, 14, 12);
  cairo_rectangle(cr, x - 16, -r - 80, 14, 12);
  cairo_fill(cr);
  rounded_rect(cr, x - 40, -r - 50, 80, 36, 10);  // the drum's line
  metal_fill(cr, {0.55, 0.62, 0.9}, -r - 50, -r - 14);
  set(cr, {0.1, 0.1, 0.12});  // power cable
  cairo_set_line_width(cr, 5);
  cairo_move_to(cr, x - 64, -r - 40);
  cairo_curve_to(cr, x - 110, -r - 30, x - 120, r + 40, x - 160, r + 60);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 8);
  cairo_move_to(cr, x + 62, -r - 50);
  cairo_line_to(cr, x + 96, -r - 78);
  cairo_stroke(cr);
  cairo_arc(cr, x + 98, -r - 82, 11, 0, 2 * M_PI);
  cairo_fill(cr);
}

}  // namespace

void paint_rod(Canvas& c, Rng& rng, const PictureRequest& req) {
  Rod rod{kRodClasses[0]};
  const std::string name = leaf_of(req.path);
  bool known = false;
  for (const RodClass& k : kRodClasses) {
    if (k.name != name) continue;
    rod.kind = k;
    known = true;
  }
  if (!known) rod.kind.blank = hsv(rng.range(0, 360), 0.55, 0.5);
  const double price = std::max(1.0, cell(req, 7, 1000.0 * std::pow(2.0, req.index)));
  rod.tier = std::clamp((std::log10(price) - 3.0) / 3.3, 0.0, 1.0);
  rod.trim = {0.92, 0.74, 0.26};
  rod.band = rod.tier >= 0.6 ? mix(rod.kind.blank, {0.9, 0.1, 0.12}, 0.6)
                             : mix(rod.kind.blank, {0.05, 0.05, 0.05}, 0.5);
  rod.reel_body = rod.tier >= 0.7    ? Rgb{0.78, 0.62, 0.3}
                  : rod.tier >= 0.35 ? Rgb{0.5, 0.52, 0.58}
                                     : Rgb{0.25, 0.27, 0.3};
  constexpr double kLongest = 1000;  // drawing units of the longest blank with its tip top
  const double reach = (c.width * 0.8) * std::sqrt(2.0);
  const double butt_x = c.width * 0.15, butt_y = c.height * 0.85;
  // Drawn on a recording first: a big reel or a cable that would cross the picture's edge
  // shrinks the whole rod about its butt, which keeps its place for the fishing screen.
  cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* cr = cairo_create(recording);
  cairo_translate(cr, butt_x, butt_y);
  cairo_rotate(cr, -M_PI / 4);
  cairo_scale(cr, reach / kLongest, reach / kLongest);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const bool spinning = !boat_rod(rod);
  if (spinning) guides(cr, rod, 1);
  blank(cr, rod);
  if (!spinning) guides(cr, rod, -1);
  grip(cr, rod);
  const double rx = reel_at(rod);
  cairo_translate(cr, rx, 0);
  cairo_scale(cr, rod.kind.reel_scale, rod.kind.reel_scale);
  cairo_translate(cr, -rx, 0);
  switch (rod.kind.reel) {
    case Reel::Drum:
      drum_reel(cr, rod, false);
      break;
    case Reel::LeverDrag:
      drum_reel(cr, rod, true);
      break;
    case Reel::Electric:
      electric_reel(cr, rod);
      break;
    default:
      spinning_reel(cr, rod);
      break;
  }
  cairo_destroy(cr);
  double x0 = 0, y0 = 0, ink_w = 0, ink_h = 0;
  cairo_recording_surface_ink_extents(recording, &x0, &y0, &ink_w, &ink_h);
  constexpr double kMarginPx = 3;
  double shrink = 1;
  auto fit = [&](double from_butt, double room) {
    if (from_butt > room && from_butt > 0) shrink = std::min(shrink, room / from_butt);
  };
  fit(butt_x - x0, butt_x - kMarginPx);
  fit(x0 + ink_w - butt_x, c.width - kMarginPx - butt_x);
  fit(butt_y - y0, butt_y - kMarginPx);
  fit(y0 + ink_h - butt_y, c.height - kMarginPx - butt_y);
  cairo_t* target = c.cr;
  cairo_save(target);
  cairo_translate(target, butt_x, butt_y);
  cairo_scale(target, shrink, shrink);
  cairo_translate(target, -butt_x, -butt_y);
  cairo_set_source_surface(target, recording, 0, 0);
  cairo_paint(target);
  cairo_restore(target);
  cairo_surface_destroy(recording);
  // Where the line leaves the tip, in fractions of the picture from its bottom-left corner.
  const double tip = shrink * reach * rod.kind.length / kLongest / std::sqrt(2.0);
  char text[64];
  std::snprintf(text, sizeof text, "%.4f %.4f\n", (butt_x + tip) / c.width, 1 - (butt_y - tip) / c.height);
  c.sidecars[".tip"] = text;
}

}  // namespace assetgen
