// Flags, announcer portraits, bird frames, the fisherman and the interface icons.
#include <algorithm>
#include <cmath>
#include <string>
#include <map>

#include "pictures.h"

namespace assetgen {

namespace {
// Splits the canvas into equal stripes in list order, left to right when vertical and top to
// bottom otherwise. Each stripe gets its own fill because cairo paints a whole path in one colour.
// On a 96 pixel wide canvas three vertical colours start at 0, 32 and 64.
void bands(cairo_t* cr, double w, double h, std::initializer_list<Rgb> colours, bool vertical) {
  const double n = static_cast<double>(colours.size());
  int i = 0;
  for (Rgb c : colours) {
    set(cr, c);
    // The extra half pixel runs under the next stripe, which is painted later and covers it.
    // Without it two soft edges could meet at a fractional position and let the transparent canvas
    // show through. The last stripe's surplus falls outside the canvas and is clipped.
    if (vertical) cairo_rectangle(cr, w * i / n, 0, w / n + 0.5, h);
    else cairo_rectangle(cr, 0, h * i / n, w, h / n + 0.5);
    cairo_fill(cr);
    ++i;
  }
}
constexpr Rgb kWhite{1, 1, 1}, kRed{0.8, 0.1, 0.15}, kBlue{0.0, 0.2, 0.55}, kYellow{1, 0.82, 0.0},
    kGreen{0.0, 0.55, 0.3}, kBlack{0.05, 0.05, 0.05};
}  // namespace

// The code is compared exactly, so "kr" in small letters gets a generated design instead of the KR
// one. Each branch covers the whole canvas first, then all of them share the outline at the end.
void paint_flag(Canvas& c, const std::string& code) {
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  if (code == "KR") {
    set(cr, kWhite);
    cairo_paint(cr);
    set(cr, kRed);
    // In cairo y grows downwards and angles turn clockwise on screen, so pi to 2 pi is the upper
    // half. The fill closes the arc along its diameter. The radius comes from the height alone,
    // which keeps the disc round on a canvas that is not square.
    cairo_arc(cr, w / 2, h / 2, h * 0.25, M_PI, 2 * M_PI);
    cairo_fill(cr);
    set(cr, kBlue);
    // The lower half uses the same centre and radius, so the two halves meet on the horizontal
    // diameter.
    cairo_arc(cr, w / 2, h / 2, h * 0.25, 0, M_PI);
    cairo_fill(cr);
  } else if (code == "JP") {
    set(cr, kWhite);
    cairo_paint(cr);
    set(cr, kRed);
    cairo_arc(cr, w / 2, h / 2, h * 0.3, 0, 2 * M_PI);
    cairo_fill(cr);
  } else if (code == "CN") {
    set(cr, kRed);
    cairo_paint(cr);
    set(cr, kYellow);
    star_path(cr, w * 0.18, h * 0.28, h * 0.16, h * 0.06);
    cairo_fill(cr);
  } else if (code == "TW") {
    set(cr, kRed);
    cairo_paint(cr);
    set(cr, kBlue);
    cairo_rectangle(cr, 0, 0, w / 2, h / 2);
    cairo_fill(cr);
    set(cr, kWhite);
    // A quarter of each side is the centre of the blue field, which covers half of each side.
    cairo_arc(cr, w / 4, h / 4, h * 0.12, 0, 2 * M_PI);
    cairo_fill(cr);
  } else if (code == "US") {
    // Even stripes are red, so the first (0) and the last (12) both come out red.
    for (int i = 0; i < 13; ++i) {
      set(cr, i % 2 ? kWhite : kRed);
      cairo_rectangle(cr, 0, h * i / 13, w, h / 13 + 0.5);
      cairo_fill(cr);
    }
    set(cr, kBlue);
    // Seven thirteenths of the height puts the lower edge of the blue field on the boundary below
    // stripe 6, a red one.
    cairo_rectangle(cr, 0, 0, w * 0.4, h * 7 / 13);
    cairo_fill(cr);
  } else if (code == "FR") {
    bands(cr, w, h, {kBlue, kWhite, kRed}, true);
  } else if (code == "IT") {
    bands(cr, w, h, {kGreen, kWhite, kRed}, true);
  } else if (code == "DE") {
    bands(cr, w, h, {kBlack, kRed, kYellow}, false);
  } else if (code == "RU") {
    bands(cr, w, h, {kWhite, kBlue, kRed}, false);
  } else {
    // Any other code: a design of its own drawn from the code.
    Rng rng("flag/" + code);
    // The draws happen in the order a, b, k and then the design. An extra draw placed before any
    // of them would change the flags of all codes that have no branch of their own.
    const Rgb a = hsv(rng.range(0, 360), 0.8, 0.75), b = hsv(rng.range(0, 360), 0.6, 0.95),
              k = rng.next() < 0.5 ? kWhite : kYellow;
    switch (rng.pick(5)) {
      case 0: bands(cr, w, h, {a, k, b}, false); break;
      case 1: bands(cr, w, h, {a, k, b}, true); break;
      case 2:
        set(cr, a);
        cairo_paint(cr);
        set(cr, k);
        // Both bars go into one path and one fill. They wind the same way, so cairo's default
        // winding rule paints the crossing too. The upright bar sits left of the middle (0.30 to
        // 0.42 of the width), the level one is centred (0.44 to 0.56 of the height).
        cairo_rectangle(cr, w * 0.3, 0, w * 0.12, h);
        cairo_rectangle(cr, 0, h * 0.44, w, h * 0.12);
        cairo_fill(cr);
        break;
      case 3:
        set(cr, a);
        cairo_paint(cr);
        set(cr, k);
        star_path(cr, w / 2, h / 2, h * 0.3, h * 0.12);
        cairo_fill(cr);
        break;
      default:
        // Two stripes meet at half the height, exactly where the tip of the triangle painted over
        // them ends.
        bands(cr, w, h, {a, b}, false);
        set(cr, k);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, w * 0.4, h / 2);
        cairo_line_to(cr, 0, h);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
  }
  set(cr, {0, 0, 0}, 0.35);
  // A stroke lies half on each side of its path. With width 2 and an inset of 1 its outer edge
  // falls on the canvas edge and nothing is cut off. It comes last so that flags with white at the
  // border still show where they end.
  cairo_set_line_width(cr, 2);
  cairo_rectangle(cr, 1, 1, w - 2, h - 2);
  cairo_stroke(cr);
}

namespace {
// A round face with hair, eyes and a smile; the base of announcers and the fisherman.
void face(cairo_t* cr, Rng& rng, double cx, double cy, double r, Rgb hair, bool beard, bool cap) {
  // The blend stops at 0.8, so the darkest tone is never reached in full. This is the one draw
  // made here; the caller's own draws for hair, beard and cap are made before it.
  const Rgb skin = mix({0.98, 0.85, 0.7}, {0.55, 0.38, 0.25}, rng.range(0, 0.8));
  set(cr, skin);
  // The parts are painted from back to front: skin, hair or cap, beard, eyes, mouth. Every measure
  // is a share of r, so the face scales as a whole.
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill(cr);
  set(cr, hair);
  if (cap) {
    // The dome is slightly wider than the head (1.02 r), which keeps skin from showing along its
    // rim.
    cairo_arc(cr, cx, cy - r * 0.2, r * 1.02, M_PI, 2 * M_PI);
    cairo_fill(cr);
    // The brim runs from 1.3 r left of the centre to 0.3 r right of it, so it sticks out on the
    // left side only.
    cairo_rectangle(cr, cx - r * 1.3, cy - r * 0.25, r * 1.6, r * 0.18);
    cairo_fill(cr);
  } else {
    // The fill closes this arc with a straight chord about 0.26 r above the face centre. That
    // keeps the hair clear of the eyes, which reach up to 0.1 r.
    cairo_arc(cr, cx, cy - r * 0.1, r * 1.05, M_PI * 1.05, M_PI * 1.95);
    cairo_fill(cr);
  }
  if (beard) {
    set(cr, {0.93, 0.93, 0.93});
    // The beard ignores the hair colour. Its lowest point is 0.25 r + 0.75 r = r below the centre,
    // which is the chin, and its flat top lies about 0.32 r below the centre, under the eyes.
    cairo_arc(cr, cx, cy + r * 0.25, r * 0.75, 0.1, M_PI - 0.1);
    cairo_fill(cr);
  }
  set(cr, {0.1, 0.1, 0.12});
  cairo_arc(cr, cx - r * 0.35, cy, r * 0.1, 0, 2 * M_PI);
  // No new sub-path is begun, so cairo joins the first eye to this one with a line. That line has
  // no area and vanishes in a fill, but a stroke would draw it across the nose.
  cairo_arc(cr, cx + r * 0.35, cy, r * 0.1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_set_line_width(cr, r * 0.08);
  // The arc covers the lower part of a circle, so both ends turn up. It is drawn after the beard
  // and stays visible on it.
  cairo_arc(cr, cx, cy + r * 0.2, r * 0.35, 0.3, M_PI - 0.3);
  cairo_stroke(cr);
}
}  // namespace

void paint_announcer(Canvas& c, Rng& rng, int number) {
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  // Steps of 137.5 degrees keep the backgrounds of neighbouring numbers far apart: 1 gives 137.5,
  // 2 gives 275, and 3 gives 412.5, the same angle as 52.5.
  const Rgb bg = hsv(number * 137.5, 0.45, 0.9);
  rounded_rect(cr, 2, 2, w - 4, h - 4, w * 0.15);
  set(cr, bg);
  cairo_fill(cr);
  // The last two arguments are beard and cap, with thresholds of 0.2 and 0.4. The face takes its
  // skin tone from the same generator afterwards.
  face(cr, rng, w / 2, h * 0.5, w * 0.3, hsv(rng.range(0, 360), rng.range(0, 0.7), rng.range(0.1, 0.6)),
       rng.next() < 0.2, rng.next() < 0.4);
  const std::string num = std::to_string(number);
  set(cr, {0, 0, 0}, 0.6);
  // The badge spans 0.62 to 0.96 of the width and 0.78 to 0.96 of the height. Its centre is (0.79,
  // 0.87), which the number below uses; move both together.
  rounded_rect(cr, w * 0.62, h * 0.78, w * 0.34, h * 0.18, 6);
  cairo_fill(cr);
  set(cr, kWhite);
  centered_text(cr, num.c_str(), w * 0.79, h * 0.87, h * 0.13);
}

void paint_bird(Canvas& c, Rng& rng, int frame, int frames) {
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height, cx = w / 2, cy = h / 2;
  // Frames count from 1. With 4 frames the phases are 0, a quarter, a half and three quarters of a
  // turn, so the frame after the last would equal frame 1 and the loop closes without a repeated
  // picture. The max avoids a division by zero.
  const double phase = 2 * M_PI * (frame - 1) / std::max(frames, 1);
  // Lift is subtracted from y below, so a positive value raises the wings. With 4 frames it goes
  // 0, 0.35 h, 0, -0.35 h.
  const double lift = std::sin(phase) * h * 0.35;
  const Rgb body = mix({0.95, 0.95, 0.95}, {0.3, 0.3, 0.35}, rng.range(0, 0.6));
  set(cr, body);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // A unit circle under this scale becomes the oval body. The path keeps the transformed points
  // after the restore, so the fill and all later parts work in plain canvas coordinates.
  cairo_scale(cr, w * 0.16, h * 0.1);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_fill(cr);
  cairo_arc(cr, cx + w * 0.17, cy - h * 0.05, h * 0.08, 0, 2 * M_PI);
  cairo_fill(cr);
  set(cr, {0.95, 0.7, 0.1});
  // The bird faces right: head and beak both lie to the right of the body centre. The fill closes
  // the triangle, so no third line is needed.
  cairo_move_to(cr, cx + w * 0.23, cy - h * 0.07);
  cairo_line_to(cr, cx + w * 0.3, cy - h * 0.03);
  cairo_line_to(cr, cx + w * 0.23, cy - h * 0.01);
  cairo_fill(cr);
  set(cr, mix(body, {0, 0, 0}, 0.3));
  cairo_set_line_width(cr, 3);
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, cx - w * 0.02, cy);
    // The two passes differ only in the first control point, shifted by a fifth of the lift up or
    // down. Both run to the same wing tip, so they overlap into one wing that is broader near the
    // body, and they coincide when lift is 0.
    cairo_curve_to(cr, cx - w * 0.1, cy - lift * side * 0.2 - h * 0.05, cx - w * 0.25, cy - lift - h * 0.1,
                   cx - w * 0.4, cy - lift * 0.8);
    cairo_line_to(cr, cx + w * 0.05, cy);
    cairo_close_path(cr);
    cairo_fill(cr);
    if (side > 0) break;
  }
}

void paint_person(Canvas& c, Rng& rng, bool grandpa) {
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  set(cr, grandpa ? Rgb{0.2, 0.35, 0.55} : hsv(rng.range(0, 360), 0.5, 0.6));
  // The centre lies below the bottom edge, so the canvas cuts off the flat side and the rest reads
  // as shoulders. The face is painted afterwards and covers their top.
  cairo_arc(cr, w / 2, h * 1.05, w * 0.45, M_PI, 2 * M_PI);
  cairo_fill(cr);
  // The cap is always on, so the colour passed as hair is the colour of the cap. Grandpa gets
  // fixed clothes and cap colours and a beard; only his skin tone is drawn from the generator.
  face(cr, rng, w / 2, h * 0.45, w * 0.28, grandpa ? Rgb{0.85, 0.75, 0.2} : hsv(rng.range(0, 60), 0.5, 0.3), grandpa,
       true);
}

namespace {
// A case-sensitive search through the whole name, folders included. A short word can therefore
// match inside a longer one, which is why the order of tests in paint_icon matters.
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
    // The waves are arcs around the middle of the cone's wide side, 0.8 radians up and down from
    // due right. Each gets its own stroke, since two arcs in one path would be joined by a line.
    for (double r : {0.12, 0.22}) {
      cairo_arc(cr, w * 0.55, h * 0.5, w * r, -0.8, 0.8);
      cairo_stroke(cr);
    }
  }
}

// Goes on top of a finished icon, so it must be called after speaker or phone.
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
    // The sign mirrors one zigzag to both sides of the phone. The marks lie at 0.21 to 0.26 and
    // 0.74 to 0.79 of the width, clear of the body, which spans 0.35 to 0.65.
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

// The first matching word decides, so specific words must stand before general ones: "star_"
// before "star", and the button words before "back", which makes "btn_back" a button and not a
// panel.
void paint_icon(Canvas& c, Rng& rng, const std::string& name) {
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  if (has(name, "star_")) {  // league stars: more stars for longer competitions
    const std::map<std::string, int> stars = {{"60", 1}, {"90", 2}, {"180", 3}, {"360", 4}, {"1440", 5}, {"300", 3}};
    // The 5 is the length of "star_". The rest must equal a key exactly: "star_180" gives three
    // stars, while "star_180x" is not in the map and gives one.
    const std::string league = name.substr(name.find("star_") + 5);
    const int n = stars.contains(league) ? stars.at(league) : 1;
    const Rgb col = league == "300" ? Rgb{0.9, 0.3, 0.8} : Rgb{1, 0.8, 0.1};
    for (int i = 0; i < n; ++i) {
      // The width is cut into n cells with a star in the middle of each, sized by the smaller side
      // of the cell. At 160 x 40 with five stars the cells are 32 wide and the first size is 14.4;
      // a single star is limited by the height and gets 18.
      star_path(cr, w * (i + 0.5) / n, h / 2, std::min(w / n, h) * 0.45, std::min(w / n, h) * 0.19);
      set(cr, col);
      // Keeps the path so that the outline can follow it. The stroke then clears it, and the next
      // star starts from an empty path.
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
  } else if (has(name, "big1") || has(name, "big5")) {
    const bool gold = has(name, "big1");
    set(cr, {1, 1, 1});
    // Two mirrored curves form the cup and meet at 0.65 of the height. The stem starts there and
    // ends at 0.77, where the foot begins, so the three pieces touch.
    cairo_move_to(cr, w * 0.25, h * 0.2);
    cairo_line_to(cr, w * 0.75, h * 0.2);
    cairo_curve_to(cr, w * 0.75, h * 0.6, w * 0.6, h * 0.65, w * 0.5, h * 0.65);
    cairo_curve_to(cr, w * 0.4, h * 0.65, w * 0.25, h * 0.6, w * 0.25, h * 0.2);
    cairo_fill(cr);
    cairo_rectangle(cr, w * 0.45, h * 0.65, w * 0.1, h * 0.12);
    cairo_rectangle(cr, w * 0.3, h * 0.77, w * 0.4, h * 0.08);
    cairo_fill(cr);
    set(cr, {0.3, 0.3, 0.3});
    centered_text(cr, gold ? "1" : "5", w / 2, h * 0.38, h * 0.25);
  } else if (has(name, "grandpa")) {
    paint_person(c, rng, true);
  } else if (has(name, "notice")) {
    set(cr, {0.95, 0.45, 0.1});
    cairo_move_to(cr, w * 0.2, h * 0.4);
    cairo_line_to(cr, w * 0.75, h * 0.15);
    cairo_line_to(cr, w * 0.75, h * 0.85);
    cairo_line_to(cr, w * 0.2, h * 0.6);
    cairo_close_path(cr);
    cairo_fill(cr);
    rounded_rect(cr, w * 0.25, h * 0.55, w * 0.12, h * 0.3, 4);
    cairo_fill(cr);
  } else if (has(name, "sound_")) {
    // Only "_on" is looked for. Any other "sound_" name counts as off and gets the plain speaker
    // with the stroke across it.
    speaker(cr, w, h, has(name, "_on"));
    if (!has(name, "_on")) cross_out(cr, w, h);
  } else if (has(name, "vibration_")) {
    phone(cr, w, h, has(name, "_on"));
    if (!has(name, "_on")) cross_out(cr, w, h);
  } else if (has(name, "blank")) {  // an empty item slot
    cairo_set_line_width(cr, 4);
    const double dash[] = {10, 6};
    // The dash pattern stays set on the context and would affect later strokes too; the one below
    // is the last on this path through the function.
    cairo_set_dash(cr, dash, 2, 0);
    set(cr, {0.55, 0.55, 0.6});
    rounded_rect(cr, 6, 6, w - 12, h - 12, 14);
    cairo_stroke(cr);
  } else if (has(name, "net")) {  // the offline / network picture
    set(cr, {0.2, 0.4, 0.7});
    cairo_set_line_width(cr, w * 0.06);
    for (double r : {0.15, 0.3, 0.45}) {
      // Negative angles point upwards here, so each arc is a fan of 108 degrees above the dot,
      // from -0.8 pi to -0.2 pi.
      cairo_arc(cr, w / 2, h * 0.8, w * r, -M_PI * 0.8, -M_PI * 0.2);
      cairo_stroke(cr);
    }
    cairo_arc(cr, w / 2, h * 0.8, w * 0.06, 0, 2 * M_PI);
    cairo_fill(cr);
  } else if (has(name, "logo")) {  // a round emblem: sea, a leaping fish, the name
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.46;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    // The gradient runs from the top to the bottom of the circle, not of the canvas, so its
    // colours keep their place in the emblem at any canvas shape.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.55, 0.8, 0.95);
    cairo_pattern_add_color_stop_rgb(g, 0.55, 0.1, 0.45, 0.75);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.03, 0.2, 0.4);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // Releases this function's reference. The context holds its own for as long as the pattern is
    // its source.
    cairo_pattern_destroy(g);
    set(cr, {1, 1, 1});
    cairo_set_line_width(cr, r * 0.05);
    cairo_stroke(cr);
    cairo_save(cr);  // the fish arcs over the waves
    cairo_translate(cr, cx, cy - r * 0.12);
    // A negative angle turns counter-clockwise on screen, so the oval's right end points up. The
    // tail is attached there and the eye sits near the lower left end.
    cairo_rotate(cr, -0.45);
    cairo_scale(cr, r * 0.5, r * 0.2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    set(cr, {0.98, 0.62, 0.2});
    cairo_fill(cr);
    // This corner lies inside the tilted body, so no gap opens between body and tail.
    cairo_move_to(cr, cx + r * 0.38, cy - r * 0.32);
    cairo_line_to(cr, cx + r * 0.62, cy - r * 0.58);
    cairo_line_to(cr, cx + r * 0.66, cy - r * 0.3);
    cairo_close_path(cr);
    cairo_fill(cr);
    set(cr, {0.1, 0.1, 0.15});
    cairo_arc(cr, cx - r * 0.33, cy + r * 0.02, r * 0.045, 0, 2 * M_PI);
    cairo_fill(cr);
    set(cr, {1, 1, 1});
    cairo_set_line_width(cr, r * 0.045);
    for (int k = 0; k < 2; ++k) {
      const double y = cy + r * (0.22 + 0.14 * k);
      cairo_move_to(cr, cx - r * 0.8, y);
      // Eight curves of 0.2 r each span -0.8 r to 0.8 r. Both control points share the middle x,
      // one above and one below the line, which bends each piece into an S. A piece starts where
      // the last one ended, so the wave is unbroken.
      for (int i = 1; i <= 8; ++i)
        cairo_curve_to(cr, cx - r * 0.8 + r * 0.2 * (i - 0.5), y - r * 0.07, cx - r * 0.8 + r * 0.2 * (i - 0.5), y + r * 0.07,
                       cx - r * 0.8 + r * 0.2 * i, y);
      cairo_stroke(cr);
    }
    centered_text(cr, "SALTLINE", cx, cy + r * 0.62, r * 0.2);
  } else if (has(name, "white")) {
    set(cr, {1, 1, 1});
    cairo_paint(cr);
  } else if (has(name, "gauge") || has(name, "bar") || has(name, "fill")) {
    const bool fill = has(name, "fill");
    // The radius is half the height of the inset box, (h - 2) / 2, which makes both ends full half
    // circles.
    rounded_rect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    const Rgb a = fill ? Rgb{0.4, 0.9, 0.3} : Rgb{0.25, 0.25, 0.3}, b = fill ? Rgb{0.1, 0.55, 0.1} : Rgb{0.1, 0.1, 0.12};
    cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  } else if (has(name, "btn") || has(name, "button")) {
    const bool pressed = has(name, "press") || has(name, "down");
    // A pressed button has a fixed darker blue and takes no number from the generator. Others vary
    // by up to 15 degrees around hue 205.
    const Rgb base = pressed ? Rgb{0.1, 0.35, 0.6} : hsv(205 + rng.range(-15, 15), 0.75, 0.85);
    rounded_rect(cr, 2, 2, w - 4, h - 4, h * 0.3);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, mix(base, {1, 1, 1}, 0.35).r, mix(base, {1, 1, 1}, 0.35).g, mix(base, {1, 1, 1}, 0.35).b);
    cairo_pattern_add_color_stop_rgb(g, 1, base.r, base.g, base.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    set(cr, mix(base, {0, 0, 0}, 0.45));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  } else if (has(name, "panel") || has(name, "popup") || has(name, "back") || has(name, "bg") || has(name, "frame")) {
    // The outline is 5 wide and reaches 2.5 outside its path, so the inset of 3 keeps it whole on
    // the canvas.
    rounded_rect(cr, 3, 3, w - 6, h - 6, 24);
    set(cr, {0.98, 0.96, 0.9});
    cairo_fill_preserve(cr);
    set(cr, {0.35, 0.3, 0.25});
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  } else {  // anything else: a tile in a colour of its own with the name's first letters
    const Rgb col = hsv(rng.range(0, 360), 0.55, 0.8);
    rounded_rect(cr, 4, 4, w - 8, h - 8, w * 0.2);
    set(cr, col);
    cairo_fill(cr);
    // Without a slash rfind returns npos, and npos + 1 wraps to 0, so the whole name is used.
    const std::string leaf = name.substr(name.rfind('/') + 1);
    // Takes two bytes, or fewer when the name is shorter; an empty name gives an empty label.
    const std::string initials = leaf.substr(0, std::min<std::size_t>(2, leaf.size()));
    set(cr, {1, 1, 1});
    centered_text(cr, initials.c_str(), w / 2, h / 2, h * 0.38);
  }
}

}  // namespace assetgen
