// Deterministic random numbers, colours and shapes for the painters.
#include "paint.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace assetgen {

// Hashes the text byte by byte, so the sequence depends on every character and on their order:
// "fish/3" and "fish/4" start from different states.
Rng::Rng(std::string_view seed_text) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (unsigned char ch : seed_text) {
    h ^= ch;
    h *= 1099511628211ull;
  }
  // Zero is the one state the shifts in next() can't leave, so a hash of zero is swapped for a
  // fixed non-zero value.
  state_ = h ? h : 0x9E3779B97F4A7C15ull;
}

double Rng::next() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  // The multiplied value is only the output; state_ keeps the unmultiplied bits for the next call.
  const std::uint64_t v = state_ * 2685821657736338717ull;
  // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so the result
  // can't round up to 1.
  return static_cast<double>(v >> 11) / 9007199254740992.0;
}

Rgb hsv(double h, double s, double v) {
  // The double fmod brings any hue, negative ones too, into 0..360 before it is cut into six
  // sectors: -30 becomes 330, then 5.5, so i is 5 and f is 0.5.
  h = std::fmod(std::fmod(h, 360.0) + 360.0, 360.0) / 60.0;
  const int i = static_cast<int>(h);
  const double f = h - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (i) {
    case 0:
      return {v, t, p};
    case 1:
      return {q, v, p};
    case 2:
      return {p, v, t};
    case 3:
      return {p, q, v};
    case 4:
      return {t, p, v};
    default:
      return {v, p, q};
  }
}

// t isn't clamped: 0 gives a, 1 gives b, and values outside 0..1 run past them.
Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void set(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

namespace {
void add_stops(cairo_pattern_t* p, std::initializer_list<Stop> stops) {
  for (const Stop& s : stops)
    cairo_pattern_add_color_stop_rgba(p, s.at, s.colour.r, s.colour.g, s.colour.b, s.alpha);
}
}  // namespace

void linear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  add_stops(p, stops);
  cairo_set_source(cr, p);
  // The context holds its own reference to the pattern, so this one can be dropped at once.
  cairo_pattern_destroy(p);
}

void radial(cairo_t* cr, double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
  add_stops(p, stops);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

// Expects an empty path and non-zero radii: cairo_arc would join a leftover current point to the
// circle, and a zero scale puts the context in an error state.
void soft_blob(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha, BlobMid mid) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  // Cairo fixes a pattern to the transform in force when it becomes the source, so this round unit
  // gradient is stretched into an ellipse along with the circle.
  radial(cr, 0, 0, 0, 1, {{0, c, alpha}, {mid.at, c, alpha * mid.alpha}, {1, c, 0}});
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  // The tiny minimum keeps the matrix invertible when a radius is zero or negative.
  cairo_scale(cr, std::max(rx, 1e-6), std::max(ry, 1e-6));
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  // The path survives the restore while the scaling doesn't, so a later stroke has an even line
  // width all round.
  cairo_restore(cr);
}

double luminance(Rgb c) {
  // Undoes the sRGB transfer curve, since the weights below apply to linear light; they add up to
  // 1, so white gives 1 and black 0.
  auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

double contrast(Rgb a, Rgb b) {
  const double la = luminance(a), lb = luminance(b);
  // The order of the colours doesn't matter. The result runs from 1 for equal colours to 1.05 /
  // 0.05 = 21 for black on white.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // A larger radius would make the corners overlap. A 100 x 20 box asked for 30 gets 10 and
  // becomes a capsule.
  r = std::min(r, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  // The corners go clockwise from the top right; cairo_arc draws the straight sides itself by
  // joining each arc to the previous end.
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void star_path(cairo_t* cr, double cx, double cy, double outer, double inner) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 10; ++i) {
    // Ten points 36 degrees apart, starting straight up because y grows downwards; even ones are
    // tips, odd ones notches.
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double r = i % 2 == 0 ? outer : inner;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void draw_fitted(cairo_t* target, double bx, double by, double bw, double bh,
                 const std::function<void(cairo_t*)>& draw) {
  cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* cr = cairo_create(rec);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  draw(cr);
  cairo_destroy(cr);
  double x, y, w, h;
  cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
  // Nothing was drawn, so the target stays untouched and the division below never meets a zero
  // size.
  if (w <= 0 || h <= 0) {
    cairo_surface_destroy(rec);
    return;
  }
  // The tighter side decides: ink of 50 x 50 in a 200 x 100 box gets min(4, 2) = 2 and ends up 100
  // x 100, with 50 free on either side.
  const double scale = std::min(bw / w, bh / h);
  constexpr double kOversample = 2;
  // The two extra pixels leave a one-pixel border all round, so antialiased edges aren't cut off.
  // The same example gives 50 * 2 * 2 + 2 = 202.
  const int pw = static_cast<int>(std::ceil(w * scale * kOversample)) + 2;
  const int ph = static_cast<int>(std::ceil(h * scale * kOversample)) + 2;
  cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
  cairo_t* icr = cairo_create(img);
  cairo_translate(icr, 1, 1);
  cairo_scale(icr, scale * kOversample, scale * kOversample);
  // Shifts the ink's top left corner to the origin, wherever the drawing placed it.
  cairo_set_source_surface(icr, rec, -x, -y);
  cairo_paint(icr);
  cairo_destroy(icr);
  cairo_surface_destroy(rec);
  cairo_save(target);
  cairo_translate(target, bx + (bw - w * scale) / 2, by + (bh - h * scale) / 2);
  cairo_scale(target, 1 / kOversample, 1 / kOversample);
  // The offset of -1 cancels the border, so the ink itself starts at the centred position.
  cairo_set_source_surface(target, img, -1, -1);
  cairo_pattern_set_filter(cairo_get_source(target), CAIRO_FILTER_GOOD);
  cairo_paint(target);
  cairo_restore(target);
  cairo_surface_destroy(img);
}

void centered_text(cairo_t* cr, const char* utf8, double cx, double cy, double size, bool bold) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, utf8, &e);
  // Centres the visible ink, not the advance width or the baseline. With ink 20 high and a
  // y_bearing of -20, the baseline lands at cy + 10.
  cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
  cairo_show_text(cr, utf8);
}

// Cairo returns an error surface instead of null when it can't create one, so such a failure comes
// to light in save().
Canvas::Canvas(int w, int h) : width(w), height(h) {
  surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cr = cairo_create(surface);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
}

Canvas::~Canvas() {
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

// Writes the pixels only; the sidecars are left to the caller.
void Canvas::save(const char* png_path) const {
  cairo_surface_flush(surface);
  const cairo_status_t st = cairo_surface_write_to_png(surface, png_path);
  if (st != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(std::string("cannot write ") + png_path + ": " + cairo_status_to_string(st));
}

// Positions are shares of w and h, but line widths follow w alone. The line cap and width stay
// changed for the caller.
void megaphone(cairo_t* cr, double w, double h, Rgb body) {
  constexpr Rgb kGrip{0.28, 0.28, 0.33};
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The grip under the horn, drawn first so the horn overlaps it.
  cairo_move_to(cr, w * 0.36, h * 0.56);
  cairo_line_to(cr, w * 0.4, h * 0.8);
  cairo_set_line_width(cr, w * 0.08);
  set(cr, kGrip);
  cairo_stroke(cr);
  rounded_rect(cr, w * 0.08, h * 0.42, w * 0.14, h * 0.16, w * 0.03);
  set(cr, kGrip);
  cairo_fill(cr);
  cairo_move_to(cr, w * 0.2, h * 0.43);
  cairo_line_to(cr, w * 0.68, h * 0.18);
  cairo_line_to(cr, w * 0.68, h * 0.82);
  cairo_line_to(cr, w * 0.2, h * 0.57);
  cairo_close_path(cr);
  // The gradient spans exactly the horn's height at the bell, light above and dark below, to make
  // it look round.
  linear(cr, 0, h * 0.18, 0, h * 0.82,
         {{0, mix(body, {1, 1, 1}, 0.35)}, {0.55, body}, {1, mix(body, {0, 0, 0}, 0.3)}});
  cairo_fill(cr);
  // Its half height of 0.32 matches the horn's wide end (0.18 to 0.82), so the rim covers that
  // edge.
  ellipse(cr, w * 0.69, h * 0.5, w * 0.055, h * 0.32);
  set(cr, mix(body, {1, 1, 1}, 0.55));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, w * 0.02);
  set(cr, mix(body, {0, 0, 0}, 0.35));
  cairo_stroke(cr);
  cairo_set_line_width(cr, w * 0.04);
  set(cr, {1.0, 0.8, 0.2});
  for (int i = 1; i <= 2; ++i) {
    cairo_new_sub_path(cr);
    // The radii are 0.15 and 0.23 of w, so the outer wave ends at 0.95 w, inside the box.
    cairo_arc(cr, w * 0.72, h * 0.5, w * (0.07 + 0.08 * i), -0.3 * M_PI, 0.3 * M_PI);
    cairo_stroke(cr);
  }
}

void landing_net(cairo_t* cr, double w, double h) {
  const double cx = w * 0.6, cy = h * 0.36, r = w * 0.28;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set(cr, {0.35, 0.22, 0.1});
  cairo_set_line_width(cr, w * 0.06);
  // 0.7 is close to cos 45 degrees, which starts the handle at the lower left of the circle of
  // radius r.
  cairo_move_to(cr, cx - r * 0.7, cy + r * 0.7);
  cairo_line_to(cr, w * 0.1, h * 0.9);
  cairo_stroke(cr);
  cairo_save(cr);  // the bag of mesh hanging below the hoop
  cairo_move_to(cr, cx - r, cy);
  cairo_curve_to(cr, cx - r, cy + r * 1.6, cx + r, cy + r * 1.6, cx + r, cy);
  cairo_arc(cr, cx, cy, r, 0, M_PI);
  cairo_close_path(cr);
  cairo_clip(cr);
  set(cr, {0.85, 0.92, 0.95}, 0.28);  // the bag, light against dark bars and pale cards alike
  cairo_paint(cr);
  set(cr, {0.2, 0.42, 0.38}, 0.95);
  // Below a width of 80 the share would drop under 1.6, so the floor keeps the mesh visible in
  // small pictures.
  cairo_set_line_width(cr, std::max(1.6, w * 0.02));
  // The slanted lines start well outside the bag on both sides, and the clip trims them.
  for (double d = -2 * r; d <= 2 * r; d += r * 0.22) {
    cairo_move_to(cr, cx + d - r, cy - r);
    cairo_line_to(cr, cx + d + r, cy + 2 * r);
    cairo_move_to(cr, cx + d + r, cy - r);
    cairo_line_to(cr, cx + d - r, cy + 2 * r);
  }
  // One stroke for all lines, so the slightly transparent colour doesn't build up where they
  // cross.
  cairo_stroke(cr);
  cairo_restore(cr);
  // Drawn after the restore has lifted the clip, and last, so the hoop lies over the handle and
  // the mesh.
  ellipse(cr, cx, cy, r, r * 0.35);
  set(cr, {0.75, 0.76, 0.8});
  cairo_set_line_width(cr, w * 0.04);
  cairo_stroke(cr);
}

void sushi_nigiri(cairo_t* cr, double w, double h) {
  // Drawn on a square of the smaller side, centred.
  const double side = std::min(w, h);
  cairo_save(cr);
  cairo_translate(cr, (w - side) / 2, (h - side) / 2);
  // From here w is the square's side and serves for both axes. A 200 x 100 box gives a side of
  // 100, moved 50 to the right.
  w = side;
  // Rice with a slice of salmon.
  rounded_rect(cr, w * 0.14, w * 0.46, w * 0.72, w * 0.32, w * 0.14);
  set(cr, {0.98, 0.98, 0.96});
  cairo_fill_preserve(cr);
  set(cr, {0.6, 0.6, 0.6});
  cairo_set_line_width(cr, w * 0.03);
  cairo_stroke(cr);
  cairo_move_to(cr, w * 0.1, w * 0.5);
  cairo_curve_to(cr, w * 0.25, w * 0.22, w * 0.75, w * 0.22, w * 0.92, w * 0.46);
  // Returns along the lower edge to the starting point, closing the slice so that it overlaps the
  // top of the rice.
  cairo_curve_to(cr, w * 0.7, w * 0.56, w * 0.3, w * 0.56, w * 0.1, w * 0.5);
  set(cr, {0.98, 0.5, 0.3});
  cairo_fill(cr);
  set(cr, {1, 0.85, 0.75});
  cairo_set_line_width(cr, w * 0.025);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (double x : {0.32, 0.5, 0.68}) {
    cairo_move_to(cr, w * x, w * 0.34);
    cairo_line_to(cr, w * (x + 0.06), w * 0.48);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace assetgen
