// Interface icons: league stars, coin, trophies, notice, sound and vibration switches, the
// empty item slot, the landing net and the plain white picture.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "pictures.h"

namespace assetgen {

namespace {
// Substring test on the whole request path, folder part included, and case sensitive; a match at
// position 0 counts because the result is compared with npos.
bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

void speaker(cairo_t* cr, double w, double h, bool on) {
  set(cr, {0.2, 0.22, 0.26});
  cairo_move_to(cr, w * 0.2, h * 0.4);
  cairo_line_to(cr, w * 0.35, h * 0.4);
  cairo_line_to(cr, w * 0.55, h * 0.22);
  cairo_line_to(cr, w * 0.55, h * 0.78);
  cairo_line_to(cr, w * 0.35, h * 0.6);
  cairo_line_to(cr, w * 0.2, h * 0.6);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_set_line_width(cr, w * 0.05);
  if (on) {
    for (double r : {0.12, 0.22}) {
      cairo_arc(cr, w * 0.55, h * 0.5, w * r, -0.8, 0.8);
      cairo_stroke(cr);
    }
  }
}

// A single stroke from top left to bottom right. It paints over what is already there, so it has
// to follow the symbol it strikes out.
void cross_out(cairo_t* cr, double w, double h) {
  set(cr, {0.85, 0.15, 0.1});
  cairo_set_line_width(cr, w * 0.07);
  cairo_move_to(cr, w * 0.15, h * 0.15);
  cairo_line_to(cr, w * 0.85, h * 0.85);
  cairo_stroke(cr);
}

void phone(cairo_t* cr, double w, double h, bool on) {
  set(cr, {0.2, 0.22, 0.26});
  rounded_rect(cr, w * 0.35, h * 0.2, w * 0.3, h * 0.6, w * 0.05);
  cairo_fill(cr);
  set(cr, {0.7, 0.85, 0.95});
  cairo_rectangle(cr, w * 0.39, h * 0.27, w * 0.22, h * 0.42);
  cairo_fill(cr);
  if (on) {
    set(cr, {0.2, 0.22, 0.26});
    cairo_set_line_width(cr, w * 0.04);
    // The sign mirrors one zigzag about the middle: x runs between 0.74 and 0.79 of the width on
    // the right, 0.26 and 0.21 on the left, clear of the body, which ends at 0.35 and 0.65.
    for (double s : {-1.0, 1.0}) {
      cairo_move_to(cr, w * (0.5 + s * 0.24), h * 0.35);
      cairo_line_to(cr, w * (0.5 + s * 0.29), h * 0.42);
      cairo_line_to(cr, w * (0.5 + s * 0.24), h * 0.5);
      cairo_line_to(cr, w * (0.5 + s * 0.29), h * 0.58);
      cairo_stroke(cr);
    }
  }
}
}  // namespace

// Picks the drawing by the first matching piece of the path, so the order of the tests matters:
// "star_" has to come before "star", which would also match it. Only the final fallback draws from
// rng.
void paint_icon(Canvas& c, Rng& rng, const PictureRequest& req) {
  const std::string& name = req.path;
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  if (has(name, "star_")) {  // league stars: more stars for longer competitions
    const std::map<std::string, int> stars = {{"60", 1},  {"90", 2},   {"180", 3},
                                              {"360", 4}, {"1440", 5}, {"300", 3}};
    // Everything after "star_" (5 characters) must equal a key exactly: "star_180" gives "180" and
    // three stars.
    const std::string league = name.substr(name.find("star_") + 5);
    // An unknown league gets one star, so n is at least 1 where the width is divided by it.
    const int n = stars.contains(league) ? stars.at(league) : 1;
    const Rgb col = league == "300" ? Rgb{0.9, 0.3, 0.8} : Rgb{1, 0.8, 0.1};
    for (int i = 0; i < n; ++i) {
      // Each star sits in the middle of its own cell. With w = 300, h = 100 and n = 3 the centres
      // are x = 50, 150 and 250, and the sizes are 40 and 17; taking the smaller of cell width and
      // height keeps many stars from overlapping.
      star_path(cr, w * (i + 0.5) / n, h / 2, std::min(w / n, h) * 0.4, std::min(w / n, h) * 0.17);
      set(cr, col);
      cairo_fill_preserve(cr);
      set(cr, {0.5, 0.35, 0}, 0.8);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
  } else if (has(name, "star")) {
    star_path(cr, w / 2, h / 2, w * 0.45, w * 0.19);
    set(cr, {1, 0.8, 0.1});
    cairo_fill(cr);
  } else if (has(name, "coin")) {
    set(cr, {0.95, 0.75, 0.1});
    cairo_arc(cr, w / 2, h / 2, w * 0.42, 0, 2 * M_PI);
    cairo_fill(cr);
    set(cr, {0.75, 0.55, 0.05});
    cairo_set_line_width(cr, w * 0.05);
    cairo_arc(cr, w / 2, h / 2, w * 0.32, 0, 2 * M_PI);
    cairo_stroke(cr);
    centered_text(cr, "C", w / 2, h / 2, h * 0.4);
  } else if (has(name, "big1") || has(name, "big5")) {  // a gold (first) or silver (top five) cup
    const bool gold = has(name, "big1");
    const Rgb metal = gold ? Rgb{0.95, 0.75, 0.2} : Rgb{0.78, 0.8, 0.84};
    const Rgb dark = mix(metal, {0, 0, 0}, 0.55);
    cairo_set_line_width(cr, w * 0.05);
    set(cr, dark);
    for (double side : {-1.0, 1.0}) {  // handles
      // Right handle from -90 to 90 degrees, left from 90 to 270, so both bulge away from the cup.
      cairo_arc(cr, w * (0.5 + side * 0.27), h * 0.33, w * 0.1, side > 0 ? -M_PI / 2 : M_PI / 2,
                side > 0 ? M_PI / 2 : 3 * M_PI / 2);
      cairo_stroke(cr);
    }
    cairo_move_to(cr, w * 0.27, h * 0.16);
    cairo_line_to(cr, w * 0.73, h * 0.16);
    cairo_curve_to(cr, w * 0.73, h * 0.55, w * 0.6, h * 0.62, w * 0.5, h * 0.62);
    cairo_curve_to(cr, w * 0.4, h * 0.62, w * 0.27, h * 0.55, w * 0.27, h * 0.16);
    cairo_close_path(cr);
    // Stem and base join the bowl in one path and share its gradient and outline. All three run
    // the same way round, so the overlap of stem and bowl at 0.6 to 0.62 of the height stays
    // filled.
    cairo_rectangle(cr, w * 0.45, h * 0.6, w * 0.1, h * 0.14);
    cairo_rectangle(cr, w * 0.3, h * 0.74, w * 0.4, h * 0.1);
    linear(cr, w * 0.27, 0, w * 0.73, 0, {{0, mix(metal, {1, 1, 1}, 0.5)}, {0.4, metal}, {1, dark}});
    cairo_fill_preserve(cr);
    set(cr, dark);
    cairo_set_line_width(cr, w * 0.025);
    cairo_stroke(cr);
    set(cr, {0.15, 0.1, 0.05});
    centered_text(cr, gold ? "1" : "5", w / 2, h * 0.36, h * 0.24);
  } else if (has(name, "notice")) {
    megaphone(cr, w, h, {0.95, 0.5, 0.12});
  } else if (has(name, "sound_")) {
    speaker(cr, w, h, has(name, "_on"));
    // Any name without "_on" counts as off.
    if (!has(name, "_on")) cross_out(cr, w, h);
  } else if (has(name, "vibration_")) {
    phone(cr, w, h, has(name, "_on"));
    if (!has(name, "_on")) cross_out(cr, w, h);
  } else if (has(name, "blank")) {  // an empty item slot
    cairo_set_line_width(cr, 4);
    const double dash[] = {10, 6};
    cairo_set_dash(cr, dash, 2, 0);
    set(cr, {0.55, 0.55, 0.6});
    // The 6 pixel inset leaves room for the 4 pixel stroke, whose outer edge lies 4 pixels from
    // the border.
    rounded_rect(cr, 6, 6, w - 12, h - 12, 14);
    cairo_stroke(cr);
  } else if (has(name, "net")) {
    landing_net(cr, w, h);
  } else if (has(name, "white")) {
    set(cr, {1, 1, 1});
    cairo_paint(cr);
  } else {  // anything else: a tile in a colour of its own with the name's first letters
    const Rgb col = hsv(rng.range(0, 360), 0.55, 0.8);
    rounded_rect(cr, 4, 4, w - 8, h - 8, w * 0.2);
    set(cr, col);
    cairo_fill(cr);
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
    const std::string leaf = name.substr(name.rfind('/') + 1);
    const std::string initials = leaf.substr(0, std::min<std::size_t>(2, leaf.size()));
    set(cr, {1, 1, 1});
    centered_text(cr, initials.c_str(), w / 2, h / 2, h * 0.38);
  }
}

}  // namespace assetgen
