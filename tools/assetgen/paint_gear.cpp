// Fish and tackle pictures: every fish species gets its own body shape, colours, pattern and
// tail from its resource path; rods, floats, sinkers and hooks vary by row.
#include <algorithm>
#include <cmath>
#include <string>

#include "pictures.h"

namespace assetgen {

// Draws each picture into its canvas's cairo context from back to front, so later shapes cover
// earlier ones; the functions are independent of one another. The index and draws on rng supply
// the variety, and as a draw moves rng on, adding or moving one changes the choices that follow in
// the same picture. Filling or stroking empties the current path while the preserve forms keep it,
// so the order of path and paint calls matters.
void paint_fish(Canvas& c, Rng& rng, int index) {
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  // Shape: body length and depth; eels are long and thin, breams deep, flatfish broad.
  const int shape = rng.pick(5);
  // Indexed by shape, so pick(5) has to yield 0 to 4; with h = 100, entry 3 gives a depth of 63 to
  // 77.
  const double depth_ratio[] = {0.36, 0.55, 0.22, 0.7, 0.45};
  const double len = w * 0.72, depth = h * depth_ratio[shape] * rng.range(0.9, 1.1);
  const double cx = w * 0.46, cy = h * 0.5;
  // Neighbours lie 47 degrees apart with at most 40 of jitter, so index 0 falls in 0 to 40 and
  // index 1 in 47 to 87; the wrap brings index 8 round to 16 to 56.
  const double hue = std::fmod(index * 47.0 + rng.range(0, 40), 360.0);
  const Rgb back = hsv(hue, rng.range(0.45, 0.85), rng.range(0.35, 0.7));
  const Rgb belly = mix(hsv(hue + 30, 0.15, 0.95), {1, 1, 1}, 0.3);
  const Rgb fin = hsv(hue + rng.range(-40, 40), 0.7, 0.55);

  // Tail: forked, round or straight.
  const int tail = rng.pick(3);
  // The fish faces left. The tail's root lies 6 pixels inside the body's end, so the body painted
  // later hides the join: with w = 200 the body ends at 164 and the root is at 158.
  const double tx = cx + len / 2 - 6;
  set(cr, fin);
  cairo_move_to(cr, tx, cy);
  if (tail == 0) {
    cairo_line_to(cr, w - 4, cy - depth * 0.6);
    cairo_line_to(cr, w - 22, cy);
    cairo_line_to(cr, w - 4, cy + depth * 0.6);
  } else if (tail == 1) {
    cairo_curve_to(cr, w, cy - depth * 0.7, w, cy + depth * 0.7, tx, cy);
  } else {
    cairo_line_to(cr, w - 6, cy - depth * 0.45);
    cairo_line_to(cr, w - 6, cy + depth * 0.45);
  }
  cairo_close_path(cr);
  cairo_fill(cr);

  // Dorsal and belly fins.
  const double spiky = rng.range(0.25, 0.6);
  cairo_move_to(cr, cx - len * 0.2, cy - depth * 0.42);
  cairo_curve_to(cr, cx - len * 0.05, cy - depth * (0.5 + spiky), cx + len * 0.15, cy - depth * (0.45 + spiky),
                 cx + len * 0.28, cy - depth * 0.35);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_move_to(cr, cx + len * 0.05, cy + depth * 0.42);
  cairo_line_to(cr, cx + len * 0.2, cy + depth * 0.75);
  cairo_line_to(cr, cx + len * 0.3, cy + depth * 0.35);
  cairo_close_path(cr);
  cairo_fill(cr);

  // Body: a lens of two curves, back colour above, belly below.
  auto body = [&] {
    // Builds the path and leaves it current for the caller to paint. The edge stays inside its
    // control points: the back rises to about 0.43 of the depth, not 0.62.
    cairo_move_to(cr, cx - len / 2, cy + depth * 0.05);
    cairo_curve_to(cr, cx - len * 0.3, cy - depth * 0.62, cx + len * 0.3, cy - depth * 0.55, cx + len / 2, cy);
    cairo_curve_to(cr, cx + len * 0.3, cy + depth * 0.55, cx - len * 0.3, cy + depth * 0.6, cx - len / 2, cy + depth * 0.05);
    cairo_close_path(cr);
  };
  body();
  cairo_pattern_t* grad = cairo_pattern_create_linear(0, cy - depth / 2, 0, cy + depth / 2);
  cairo_pattern_add_color_stop_rgb(grad, 0, back.r, back.g, back.b);
  cairo_pattern_add_color_stop_rgb(grad, 0.55, mix(back, belly, 0.6).r, mix(back, belly, 0.6).g, mix(back, belly, 0.6).b);
  cairo_pattern_add_color_stop_rgb(grad, 1, belly.r, belly.g, belly.b);
  cairo_set_source(cr, grad);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(grad);

  // Pattern clipped to the body: stripes, spots, a lateral line or none.
  cairo_save(cr);
  cairo_clip(cr);
  const int pattern = rng.pick(4);
  const Rgb mark = hsv(hue + 180 * rng.next(), 0.6, rng.range(0.15, 0.9));
  set(cr, mark, 0.65);
  if (pattern == 0) {
    const int n = 3 + rng.pick(5);
    for (int i = 0; i < n; ++i) {
      // With n from 3 to 7 the step is at least 0.1 of the length, so stripes 0.04 wide never
      // touch; the clip trims their ends to the body.
      const double x = cx - len * 0.35 + i * len * 0.7 / n;
      cairo_rectangle(cr, x, cy - depth, len * 0.04, depth * 2);
    }
    cairo_fill(cr);
  } else if (pattern == 1) {
    for (int i = 0; i < 18; ++i) {
      // Filled one by one, since an arc added to an open path is joined to it by a line.
      cairo_arc(cr, cx + rng.range(-0.4, 0.4) * len, cy + rng.range(-0.35, 0.2) * depth, rng.range(2, 5), 0, 2 * M_PI);
      cairo_fill(cr);
    }
  } else if (pattern == 2) {
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, cx - len * 0.45, cy - depth * 0.05);
    cairo_curve_to(cr, cx - len * 0.1, cy - depth * 0.2, cx + len * 0.2, cy - depth * 0.1, cx + len / 2, cy);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  cairo_set_line_width(cr, 2);
  set(cr, mix(back, {0, 0, 0}, 0.5));
  cairo_stroke(cr);

  // Gill line, eye and mouth.
  set(cr, mix(back, {0, 0, 0}, 0.4), 0.8);
  cairo_arc(cr, cx - len * 0.26, cy, depth * 0.32, -0.9, 0.9);
  cairo_stroke(cr);
  // The floor of 3 keeps the eye visible on slim fish: a depth of 22 would give only 1.98.
  const double ex = cx - len * 0.38, ey = cy - depth * 0.12, er = std::max(3.0, depth * 0.09);
  set(cr, {1, 1, 1});
  cairo_arc(cr, ex, ey, er, 0, 2 * M_PI);
  cairo_fill(cr);
  set(cr, {0.05, 0.05, 0.08});
  cairo_arc(cr, ex - er * 0.2, ey, er * 0.55, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_move_to(cr, cx - len / 2, cy + depth * 0.08);
  cairo_line_to(cr, cx - len / 2 + 10, cy + depth * 0.12);
  cairo_stroke(cr);
}

// A cairo stroke has one width, so the taper is made of eight pieces, from 12 wide at the butt to
// 3.6 at the tip, with round caps closing the joints. The first two, a quarter of the length, form
// the dark handle.
void paint_rod(Canvas& c, Rng& rng, int index) {
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  const Rgb body = hsv(index * 67.0 + rng.range(0, 30), 0.7, 0.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Blank from the butt (bottom left) to the tip (top right), tapering.
  for (int seg = 0; seg < 8; ++seg) {
    const double t0 = seg / 8.0, t1 = (seg + 1) / 8.0;
    set(cr, seg < 2 ? Rgb{0.15, 0.12, 0.1} : body);
    cairo_set_line_width(cr, 12 - seg * 1.2);
    cairo_move_to(cr, w * (0.1 + 0.8 * t0), h * (0.9 - 0.8 * t0));
    cairo_line_to(cr, w * (0.1 + 0.8 * t1), h * (0.9 - 0.8 * t1));
    cairo_stroke(cr);
  }
  // Guides and a reel.
  set(cr, {0.8, 0.8, 0.85});
  for (int g = 0; g < 5; ++g) {
    const double t = 0.3 + g * 0.14;
    cairo_arc(cr, w * (0.1 + 0.8 * t) + 4, h * (0.9 - 0.8 * t) + 4, 3, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  set(cr, mix(body, {1, 1, 1}, 0.4));
  // The blank passes (0.3w, 0.7h) at t = 0.25, so the reel hangs just below the end of the handle.
  cairo_arc(cr, w * 0.3, h * 0.78, w * 0.08, 0, 2 * M_PI);
  cairo_fill(cr);
  set(cr, {0.2, 0.2, 0.2});
  cairo_arc(cr, w * 0.3, h * 0.78, w * 0.03, 0, 2 * M_PI);
  cairo_fill(cr);
}

void paint_float(Canvas& c, Rng& rng, int index) {
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height, cx = w / 2;
  const Rgb top = hsv(index * 53.0 + rng.range(0, 20), 0.85, 0.95);
  const double bw = w * rng.range(0.2, 0.34), bh = h * rng.range(0.3, 0.45);
  set(cr, {0.1, 0.1, 0.1});
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, cx, h * 0.05);
  cairo_line_to(cr, cx, h * 0.95);
  cairo_stroke(cr);
  cairo_save(cr);
  // Turns a unit circle into an ellipse with radii bw and bh. Path points are fixed when added, so
  // the restore undoes the scaling but keeps the ellipse.
  cairo_translate(cr, cx, h * 0.5);
  cairo_scale(cr, bw, bh);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  set(cr, {0.97, 0.97, 0.95});
  cairo_fill(cr);
  set(cr, top);
  cairo_rectangle(cr, 0, 0, w, h * 0.5);
  cairo_fill(cr);
  // Lifts the clip, which would cut the stick's coloured tip to the body.
  cairo_restore(cr);
  set(cr, top);
  cairo_rectangle(cr, cx - 3, h * 0.05, 6, h * 0.2);
  cairo_fill(cr);
}

// Takes its colour from rng alone, with no index. The top half goes over a white ground, then a
// dark band from 0.48 to 0.52 of the height covers the seam.
void paint_float_texture(Canvas& c, Rng& rng) {
  cairo_t* cr = c.cr;
  const Rgb a = hsv(rng.range(0, 360), 0.85, 0.95);
  set(cr, {0.97, 0.97, 0.95});
  cairo_paint(cr);
  set(cr, a);
  cairo_rectangle(cr, 0, 0, c.width, c.height * 0.5);
  cairo_fill(cr);
  set(cr, {0.1, 0.1, 0.1});
  cairo_rectangle(cr, 0, c.height * 0.48, c.width, c.height * 0.04);
  cairo_fill(cr);
}

// The index fixes the shape, repeating every three, and the tint's hue; rng only sets how strong
// the tint is.
void paint_sinker(Canvas& c, Rng& rng, int index) {
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  const Rgb lead = mix({0.45, 0.47, 0.5}, hsv(index * 40.0, 0.5, 0.6), rng.range(0.0, 0.4));
  const int shape = index % 3;
  cairo_save(cr);
  cairo_translate(cr, w / 2, h * 0.55);
  if (shape == 0) {
    cairo_scale(cr, w * 0.22, h * 0.32);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  } else if (shape == 1) {
    cairo_scale(cr, w * 0.3, h * 0.3);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  } else {
    cairo_move_to(cr, 0, -h * 0.35);
    cairo_line_to(cr, w * 0.25, h * 0.3);
    cairo_line_to(cr, -w * 0.25, h * 0.3);
    cairo_close_path(cr);
  }
  cairo_restore(cr);
  // The highlight starts up and left of the middle. Past its outer circle the gradient holds its
  // last colour, so parts of a shape lying beyond it stay lead-coloured.
  cairo_pattern_t* g = cairo_pattern_create_radial(w * 0.4, h * 0.45, 1, w / 2, h * 0.55, w * 0.35);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.9, 0.9, 0.92);
  cairo_pattern_add_color_stop_rgb(g, 1, lead.r, lead.g, lead.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  set(cr, {0.3, 0.3, 0.3});
  cairo_set_line_width(cr, 2);
  cairo_arc(cr, w / 2, h * 0.14, w * 0.07, 0, 2 * M_PI);
  cairo_stroke(cr);
}

// Index 0 gives a grey hook without a number and takes nothing from rng; higher ones are tinted
// and numbered. The shank ends at 0.55w, where the half circle begins (0.4w + 0.15w), so the wire
// runs unbroken into the bend.
void paint_hook(Canvas& c, Rng& rng, int index) {
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  const Rgb metal = index == 0 ? Rgb{0.6, 0.62, 0.66} : hsv(index * 29.0 + rng.range(0, 20), 0.6, 0.85);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, std::max(2.0, w * 0.06));
  set(cr, metal);
  cairo_move_to(cr, w * 0.55, h * 0.12);
  cairo_line_to(cr, w * 0.55, h * 0.62);
  cairo_arc(cr, w * 0.4, h * 0.62, w * 0.15, 0, M_PI);
  cairo_line_to(cr, w * 0.25, h * 0.5);
  cairo_stroke(cr);
  cairo_move_to(cr, w * 0.25, h * 0.46);
  cairo_line_to(cr, w * 0.32, h * 0.56);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 2);
  cairo_arc(cr, w * 0.55, h * 0.1, w * 0.06, 0, 2 * M_PI);
  cairo_stroke(cr);
  if (index > 0) {  // special hooks carry their number
    const std::string num = std::to_string(index);
    set(cr, {0.1, 0.1, 0.1});
    centered_text(cr, num.c_str(), w * 0.8, h * 0.82, h * 0.22);
  }
}

}  // namespace assetgen
