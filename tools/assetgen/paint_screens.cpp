// Pictures of the social and progress screens ("screens/..."): the sea backdrop behind their
// lists, the four assist helpers, the VIP word bubble, megaphone and VP badge, the friend's-code
// coupon and the mail envelope (the VIP charms: paint_vip.cpp).
#include <cmath>
#include <string>

#include "pictures.h"

namespace assetgen {
namespace {

// Paints one picture per request onto the canvas it is given, choosing the painter from the leaf
// of the request's path. The painters are plain functions that share no state but the cairo
// context; they build paths, set a source and then fill or stroke. Most sizes are fractions of the
// width and height, so the shapes scale with the canvas. The portraits go through one routine,
// told apart only by colours and a hat number. Randomness is used only in the backdrop, which
// seeds its own generator.
constexpr double kPi = 3.14159265358979323846;

// Painted back to front: the opaque sea covers the whole canvas, then translucent shafts, bubbles
// and grass are blended over it, so the sea has to stay first.
void backdrop(cairo_t* cr, int w, int h) {
  cairo_pattern_t* sea = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(sea, 0.0, 0.16, 0.46, 0.66);
  cairo_pattern_add_color_stop_rgb(sea, 0.45, 0.07, 0.29, 0.48);
  cairo_pattern_add_color_stop_rgb(sea, 1.0, 0.02, 0.10, 0.22);
  cairo_set_source(cr, sea);
  cairo_paint(cr);
  cairo_pattern_destroy(sea);
  // Light shafts from the surface, fading out with depth (no edge where they end).
  for (int i = 0; i < 6; ++i) {
    const double x = w * (0.1 + 0.17 * i);
    cairo_move_to(cr, x - 18, 0);
    cairo_line_to(cr, x + 18, 0);
    // The foot of a shaft is 60 units wide against 36 at the top, and its slant grows with i: the
    // first foot spans x + 30 to x + 90, the last x + 130 to x + 190. These offsets are fixed
    // units and do not scale with w.
    cairo_line_to(cr, x + 90 + 20 * i, h * 0.75);
    cairo_line_to(cr, x + 30 + 20 * i, h * 0.75);
    cairo_close_path(cr);
    // The gradient ends at the same depth as the shaft, h * 0.75, where its alpha reaches 0.
    // Change both together, or the lower edge shows.
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 0, h * 0.75);
    cairo_pattern_add_color_stop_rgba(fade, 0.0, 0.7, 0.9, 1.0, 0.07);
    cairo_pattern_add_color_stop_rgba(fade, 0.6, 0.7, 0.9, 1.0, 0.04);
    cairo_pattern_add_color_stop_rgba(fade, 1.0, 0.7, 0.9, 1.0, 0.0);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
  }
  // Rising bubbles.
  Rng bubbles("screens/backdrop bubbles");
  // The fixed seed gives the same picture on each run. The grass below goes on drawing from this
  // generator, so a changed bubble count or an extra draw here moves the grass as well.
  for (int i = 0; i < 40; ++i) {
    const double x = bubbles.range(0, w), y = bubbles.range(h * 0.2, h), r = bubbles.range(2, 9);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    set(cr, {0.8, 0.95, 1.0}, 0.12);
    cairo_fill_preserve(cr);
    set(cr, {0.9, 1.0, 1.0}, 0.25);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  // Sea grass along the bottom.
  for (int i = 0; i < 14; ++i) {
    const double x = bubbles.range(0, w), tall = bubbles.range(h * 0.06, h * 0.16);
    cairo_move_to(cr, x, h);
    cairo_curve_to(cr, x - 30, h - tall * 0.4, x + 30, h - tall * 0.7, x + bubbles.range(-20, 20), h - tall);
    cairo_set_line_width(cr, bubbles.range(5, 10));
    set(cr, {0.10, 0.35, 0.25}, 0.6);
    cairo_stroke(cr);
  }
}

// A round portrait: backdrop colour, shoulders in `coat`, a face, and a hat drawn by `hat`.
void portrait(cairo_t* cr, int w, int h, Rgb back, Rgb coat, Rgb skin, Rgb hair, int hat, bool grey) {
  // Radii come from w and heights mostly from h, so the proportions suit a square picture. There
  // the shoulders peak at 0.62 h and the chin reaches 0.66 h, which is why the head is painted
  // after the coat.
  const double cx = w / 2.0, r = w * 0.46;
  cairo_arc(cr, cx, h / 2.0, r, 0, 2 * kPi);
  set(cr, back);
  cairo_fill_preserve(cr);
  // The clip keeps shoulders and hat inside the disc; it needs the path that cairo_fill_preserve
  // left in place.
  cairo_save(cr);
  cairo_clip(cr);
  // Shoulders.
  cairo_arc(cr, cx, h * 1.02, w * 0.40, kPi, 2 * kPi);
  set(cr, coat);
  cairo_fill(cr);
  // Head.
  const double hy = h * 0.46, hr = w * 0.2;
  cairo_arc(cr, cx, hy, hr, 0, 2 * kPi);
  set(cr, skin);
  cairo_fill(cr);
  // Hair at the sides.
  cairo_arc(cr, cx, hy - hr * 0.15, hr * 1.02, kPi * 1.05, kPi * 1.95);
  set(cr, grey ? Rgb{0.85, 0.85, 0.85} : hair);
  cairo_set_line_width(cr, hr * 0.35);
  cairo_stroke(cr);
  // Eyes and a smile.
  for (int s : {-1, 1}) {
    cairo_arc(cr, cx + s * hr * 0.38, hy - hr * 0.05, hr * 0.1, 0, 2 * kPi);
    set(cr, {0.1, 0.1, 0.12});
    cairo_fill(cr);
  }
  // With y pointing down, angles between 0 and pi lie below the centre, so this arc curves as a
  // smile; pi to 2 pi gives the upper halves used for the hats.
  cairo_arc(cr, cx, hy + hr * 0.2, hr * 0.4, 0.15 * kPi, 0.85 * kPi);
  cairo_set_line_width(cr, hr * 0.09);
  set(cr, {0.45, 0.12, 0.12});
  cairo_stroke(cr);
  // Hats: 0 a cap, 1 a diver's mask on the forehead, 2 a knitted beanie, 3 a captain's cap.
  const double top = hy - hr;
  if (hat == 0) {
    cairo_arc(cr, cx, top + hr * 0.35, hr * 0.95, kPi, 2 * kPi);
    set(cr, {0.9, 0.25, 0.2});
    cairo_fill(cr);
    // The peak runs from 0.2 hr left of the centre to 1.2 hr right of it, so the cap faces right.
    rounded_rect(cr, cx - hr * 0.2, top + hr * 0.25, hr * 1.4, hr * 0.22, hr * 0.1);
    set(cr, {0.75, 0.18, 0.15});
    cairo_fill(cr);
  } else if (hat == 1) {
    rounded_rect(cr, cx - hr * 0.8, top + hr * 0.05, hr * 1.6, hr * 0.55, hr * 0.25);
    set(cr, {0.15, 0.15, 0.18});
    cairo_fill(cr);
    for (int s : {-1, 1}) {
      cairo_arc(cr, cx + s * hr * 0.36, top + hr * 0.32, hr * 0.2, 0, 2 * kPi);
      set(cr, {0.55, 0.85, 0.95});
      cairo_fill(cr);
    }
  } else if (hat == 2) {
    cairo_arc(cr, cx, top + hr * 0.45, hr * 0.98, kPi, 2 * kPi);
    set(cr, {0.2, 0.45, 0.75});
    cairo_fill(cr);
    // Seven ribs, collected into one path and stroked once; they lean inwards a little, from steps
    // of 0.25 hr to 0.22 hr.
    for (int i = -3; i <= 3; ++i) {
      cairo_move_to(cr, cx + i * hr * 0.25, top + hr * 0.45);
      cairo_line_to(cr, cx + i * hr * 0.22, top - hr * 0.35);
    }
    set(cr, {0.15, 0.35, 0.6});
    cairo_set_line_width(cr, hr * 0.06);
    cairo_stroke(cr);
  } else {
    rounded_rect(cr, cx - hr * 1.05, top - hr * 0.25, hr * 2.1, hr * 0.7, hr * 0.3);
    set(cr, {0.96, 0.96, 0.98});
    cairo_fill(cr);
    rounded_rect(cr, cx - hr * 1.1, top + hr * 0.3, hr * 2.2, hr * 0.2, hr * 0.08);
    set(cr, {0.1, 0.12, 0.25});
    cairo_fill(cr);
    star_path(cr, cx, top + hr * 0.08, hr * 0.2, hr * 0.09);
    set(cr, {1.0, 0.8, 0.1});
    cairo_fill(cr);
    // A white beard.
    cairo_arc(cr, cx, hy + hr * 0.45, hr * 0.6, 0, kPi);
    set(cr, {0.92, 0.92, 0.92});
    cairo_fill(cr);
  }
  // Drops the clip before the rim is stroked, otherwise its outer half would be cut off. The rim
  // reaches 0.46 w + 0.015 w = 0.475 w, still inside the picture.
  cairo_restore(cr);
  cairo_arc(cr, cx, h / 2.0, r, 0, 2 * kPi);
  cairo_set_line_width(cr, w * 0.03);
  set(cr, {1, 1, 1}, 0.9);
  cairo_stroke(cr);
}

// Any number other than 1 to 3, including the 0 that atoi gives for text without digits, draws the
// captain. Where grey is true the hair colour passed is ignored.
void helper(cairo_t* cr, int w, int h, int n) {
  switch (n) {
    case 1:
      portrait(cr, w, h, {0.55, 0.85, 0.95}, {0.95, 0.75, 0.2}, {1.0, 0.82, 0.66}, {0.25, 0.15, 0.1}, 0,
               false);
      break;
    case 2:
      portrait(cr, w, h, {0.4, 0.75, 0.8}, {0.15, 0.15, 0.2}, {0.93, 0.75, 0.6}, {0.3, 0.3, 0.3}, 1, true);
      break;
    case 3:
      portrait(cr, w, h, {0.45, 0.6, 0.85}, {0.95, 0.5, 0.15}, {0.9, 0.7, 0.55}, {0.15, 0.1, 0.08}, 2, false);
      break;
    default:
      portrait(cr, w, h, {0.2, 0.35, 0.6}, {0.1, 0.12, 0.25}, {0.92, 0.74, 0.6}, {0.5, 0.5, 0.5}, 3, true);
      break;
  }
}

void speech_bubble(cairo_t* cr, int w, int h) {
  rounded_rect(cr, w * 0.1, h * 0.15, w * 0.8, h * 0.55, w * 0.15);
  // The tail is a separate open subpath: the fill closes it by itself, while the stroke leaves its
  // top edge undrawn.
  cairo_move_to(cr, w * 0.3, h * 0.68);
  cairo_line_to(cr, w * 0.22, h * 0.88);
  cairo_line_to(cr, w * 0.45, h * 0.68);
  set(cr, {1, 1, 1});
  cairo_fill_preserve(cr);
  set(cr, {0.3, 0.5, 0.8});
  cairo_set_line_width(cr, w * 0.03);
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, w * (0.32 + 0.18 * i), h * 0.42, w * 0.05, 0, 2 * kPi);
    set(cr, {0.3, 0.5, 0.8});
    cairo_fill(cr);
  }
}

void vp_badge(cairo_t* cr, int w, int h) {
  star_path(cr, w / 2.0, h / 2.0, w * 0.47, w * 0.3);
  set(cr, {1.0, 0.75, 0.1});
  cairo_fill_preserve(cr);
  set(cr, {0.7, 0.4, 0.0});
  cairo_set_line_width(cr, w * 0.03);
  cairo_stroke(cr);
  set(cr, {0.55, 0.1, 0.45});
  centered_text(cr, "VP", w / 2.0, h * 0.52, h * 0.28);
}

void coupon(cairo_t* cr, int w, int h) {
  rounded_rect(cr, w * 0.05, h * 0.15, w * 0.9, h * 0.7, h * 0.15);
  set(cr, {0.9, 0.15, 0.2});
  cairo_fill(cr);
  cairo_arc(cr, w * 0.2, h * 0.5, h * 0.09, 0, 2 * kPi);
  set(cr, {1, 1, 1});
  cairo_fill(cr);
  // No colour is set here: the white chosen for the hole is still the current source.
  centered_text(cr, "-30%", w * 0.58, h * 0.52, h * 0.38);
}

void envelope(cairo_t* cr, int w, int h) {
  rounded_rect(cr, w * 0.1, h * 0.25, w * 0.8, h * 0.52, w * 0.05);
  set(cr, {0.98, 0.96, 0.9});
  cairo_fill_preserve(cr);
  set(cr, {0.55, 0.45, 0.3});
  cairo_set_line_width(cr, w * 0.03);
  cairo_stroke(cr);
  // The flap reuses the outline's colour and line width; the seal comes last to cover the point
  // where its two lines meet.
  cairo_move_to(cr, w * 0.1, h * 0.27);
  cairo_line_to(cr, w * 0.5, h * 0.55);
  cairo_line_to(cr, w * 0.9, h * 0.27);
  cairo_stroke(cr);
  cairo_arc(cr, w * 0.5, h * 0.55, w * 0.08, 0, 2 * kPi);
  set(cr, {0.85, 0.15, 0.15});
  cairo_fill(cr);
}

}  // namespace

// Names are matched exactly except for helpers, where the text after the six letters is the
// number: "helper3" gives 3. An unmatched leaf draws the envelope without an error, so a new
// picture needs its own branch above the last else.
void paint_screens(Canvas& c, Rng& rng, const PictureRequest& req) {
  (void)rng;
  const std::string leaf = leaf_of(req.path);
  cairo_t* cr = c.cr;
  const int w = c.width, h = c.height;
  if (leaf == "backdrop")
    backdrop(cr, w, h);
  else if (leaf.starts_with("helper"))
    helper(cr, w, h, std::atoi(leaf.c_str() + 6));
  else if (leaf == "word_bubble")
    speech_bubble(cr, w, h);
  else if (leaf == "megaphone")
    megaphone(cr, w, h, {0.95, 0.35, 0.25});
  else if (leaf == "vp")
    vp_badge(cr, w, h);
  else if (leaf == "coupon")
    coupon(cr, w, h);
  else
    envelope(cr, w, h);
}

}  // namespace assetgen
