// Float pictures and the textures of their bodies on the water, from one look per float: the
// shape its name says (ball, cone, long stick, slip, surf, offshore), a main colour that the
// picture and the texture share, a cap colour and an antenna.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "pictures.h"

namespace assetgen {

namespace {

enum class FloatShape { Ball, Cone, Stick, Slip, Surf, Offshore };

struct FloatLook {
  std::string_view name;
  FloatShape shape;
  Rgb body, cap;
  bool cork = false;  // speckled natural cork
};

constexpr FloatLook kFloats[] = {
    {"cork_ball", FloatShape::Ball, {0.78, 0.6, 0.4}, {0.85, 0.12, 0.1}, true},
    {"cone", FloatShape::Cone, {0.98, 0.5, 0.08}, {0.1, 0.1, 0.1}},
    {"long_stick", FloatShape::Stick, {0.95, 0.85, 0.1}, {0.9, 0.1, 0.12}},
    {"basic", FloatShape::Ball, {0.88, 0.1, 0.1}, {0.97, 0.97, 0.95}},
    {"slip", FloatShape::Slip, {0.98, 0.35, 0.1}, {0.08, 0.08, 0.1}},
    {"deep_slip", FloatShape::Slip, {0.2, 0.45, 0.9}, {0.98, 0.9, 0.15}},
    {"surf", FloatShape::Surf, {0.3, 0.85, 0.2}, {0.98, 0.98, 0.95}},
    {"offshore", FloatShape::Offshore, {0.92, 0.18, 0.55}, {0.98, 0.92, 0.2}},
};

FloatLook look_of(std::string name, Rng& rng) {
  if (name.starts_with("texture_")) name = name.substr(8);
  for (const FloatLook& f : kFloats)
    if (f.name == name) return f;
  const double hue = rng.range(0, 360);
  FloatShape shape = FloatShape::Ball;
  if (name.find("cone") != std::string::npos)
    shape = FloatShape::Cone;
  else if (name.find("stick") != std::string::npos)
    shape = FloatShape::Stick;
  else if (name.find("slip") != std::string::npos)
    shape = FloatShape::Slip;
  return {"", shape, hsv(hue, 0.85, 0.92), hsv(hue + 180, 0.8, 0.95)};
}

// The float's name: the picture's own, or for a texture the picture named in its row.
std::string float_name(const PictureRequest& req) {
  if (req.kind == PictureKind::FloatTexture && req.row.size() > 1) return leaf_of(req.row[1]);
  return leaf_of(req.path);
}

// The body outline, centred on x = 0, from y0 (top) to y1 (bottom).
void body_path(cairo_t* cr, FloatShape shape, double w, double y0, double y1) {
  const double h = y1 - y0, cy = (y0 + y1) / 2;
  cairo_new_path(cr);
  switch (shape) {
    case FloatShape::Ball:
      ellipse(cr, 0, cy, w / 2, h / 2);
      break;
    case FloatShape::Cone:  // wide shoulder on top, point below
      cairo_move_to(cr, 0, y0);
      cairo_curve_to(cr, w * 0.45, y0, w * 0.55, y0 + h * 0.25, w * 0.45, y0 + h * 0.38);
      cairo_curve_to(cr, w * 0.3, y0 + h * 0.7, w * 0.08, y1 - h * 0.05, 0, y1);
      cairo_curve_to(cr, -w * 0.08, y1 - h * 0.05, -w * 0.3, y0 + h * 0.7, -w * 0.45, y0 + h * 0.38);
      cairo_curve_to(cr, -w * 0.55, y0 + h * 0.25, -w * 0.45, y0, 0, y0);
      break;
    case FloatShape::Stick:  // slim, thickest a third of the way down
      cairo_move_to(cr, 0, y0);
      cairo_curve_to(cr, w * 0.35, y0 + h * 0.1, w * 0.5, y0 + h * 0.3, w * 0.45, y0 + h * 0.5);
      cairo_curve_to(cr, w * 0.4, y0 + h * 0.75, w * 0.15, y1, 0, y1);
      cairo_curve_to(cr, -w * 0.15, y1, -w * 0.4, y0 + h * 0.75, -w * 0.45, y0 + h * 0.5);
      cairo_curve_to(cr, -w * 0.5, y0 + h * 0.3, -w * 0.35, y0 + h * 0.1, 0, y0);
      break;
    case FloatShape::Slip:  // an olive with a through-hole stem
      cairo_move_to(cr, 0, y0);
      cairo_curve_to(cr, w * 0.6, y0 + h * 0.15, w * 0.6, y1 - h * 0.25, 0, y1);
      cairo_curve_to(cr, -w * 0.6, y1 - h * 0.25, -w * 0.6, y0 + h * 0.15, 0, y0);
      break;
    case FloatShape::Surf:  // a heavy pear with a flat top
      cairo_move_to(cr, -w * 0.3, y0);
      cairo_line_to(cr, w * 0.3, y0);
      cairo_curve_to(cr, w * 0.5, y0 + h * 0.1, w * 0.55, y0 + h * 0.55, w * 0.3, y0 + h * 0.8);
      cairo_curve_to(cr, w * 0.15, y1, -w * 0.15, y1, -w * 0.3, y0 + h * 0.8);
      cairo_curve_to(cr, -w * 0.55, y0 + h * 0.55, -w * 0.5, y0 + h * 0.1, -w * 0.3, y0);
      cairo_close_path(cr);
      break;
    case FloatShape::Offshore:  // a big foam barrel
      rounded_rect(cr, -w / 2, y0, w, h, w * 0.4);
      break;
  }
}

// Shading that keeps the middle of the body at its own colour.
void shade(cairo_t* cr, Rgb c, double x0, double x1) {
  linear(cr, x0, 0, x1, 0, {{0, mix(c, {1, 1, 1}, 0.35)}, {0.22, c}, {0.7, c}, {1, mix(c, {0, 0, 0}, 0.4)}});
}

void cork_speckles(cairo_t* cr, Rng& rng, double x0, double y0, double w, double h, double density) {
  set(cr, {0.45, 0.3, 0.16}, 0.55);
  const int n = static_cast<int>(w * h * density);
  for (int i = 0; i < n; ++i) {
    cairo_arc(cr, x0 + rng.range(0, w), y0 + rng.range(0, h), rng.range(0.4, 1.1), 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

}  // namespace

void paint_float(Canvas& c, Rng& rng, const PictureRequest& req) {
  cairo_t* cr = c.cr;
  const FloatLook f = look_of(float_name(req), rng);
  const double w = c.width, h = c.height, cx = w / 2;
  // Proportions per shape: body width and its top and bottom.
  double bw = w * 0.5, top = h * 0.3, bottom = h * 0.78;
  switch (f.shape) {
    case FloatShape::Ball:
      bw = w * 0.66, top = h * 0.34, bottom = h * 0.74;
      break;
    case FloatShape::Cone:
      bw = w * 0.64, top = h * 0.3, bottom = h * 0.86;
      break;
    case FloatShape::Stick:
      bw = w * 0.34, top = h * 0.2, bottom = h * 0.95;
      break;
    case FloatShape::Slip:
      bw = w * 0.5, top = h * 0.24, bottom = h * 0.84;
      break;
    case FloatShape::Surf:
      bw = w * 0.72, top = h * 0.26, bottom = h * 0.86;
      break;
    case FloatShape::Offshore:
      bw = w * 0.8, top = h * 0.22, bottom = h * 0.9;
      break;
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Antenna with its coloured tip, and the stem or eye below.
  set(cr, {0.15, 0.15, 0.15});
  cairo_set_line_width(cr, f.shape == FloatShape::Stick ? 3 : 4);
  cairo_move_to(cr, cx, h * 0.05);
  cairo_line_to(cr, cx, top + 4);
  cairo_stroke(cr);
  set(cr, f.cap);
  cairo_set_line_width(cr, 7);
  cairo_move_to(cr, cx, h * 0.04);
  cairo_line_to(cr, cx, h * 0.12);
  cairo_stroke(cr);
  set(cr, {0.15, 0.15, 0.15});
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, cx, bottom - 4);
  cairo_line_to(cr, cx, std::min(h - 4, bottom + h * 0.05));
  cairo_stroke(cr);
  // Body in its main colour with the cap over the top part.
  cairo_save(cr);
  cairo_translate(cr, cx, 0);
  body_path(cr, f.shape, bw, top, bottom);
  cairo_path_t* body = cairo_copy_path(cr);
  shade(cr, f.body, -bw / 2, bw / 2);
  cairo_fill(cr);
  cairo_append_path(cr, body);
  cairo_clip(cr);
  if (f.cork) cork_speckles(cr, rng, -bw / 2, top, bw, bottom - top, 0.12);
  const double cap_h = (bottom - top) * (f.shape == FloatShape::Ball ? 0.3 : 0.22);
  cairo_rectangle(cr, -bw, top - 2, 2 * bw, cap_h);
  shade(cr, f.cap, -bw / 2, bw / 2);
  cairo_fill(cr);
  set(cr, {0.1, 0.1, 0.1}, 0.8);  // a thin band under the cap
  cairo_rectangle(cr, -bw, top + cap_h - 1, 2 * bw, 2.5);
  cairo_fill(cr);
  radial(cr, -bw * 0.18, top + (bottom - top) * 0.3, 0, bw * 0.35, {{0, {1, 1, 1}, 0.5}, {1, {1, 1, 1}, 0}});
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, 0);
  cairo_append_path(cr, body);
  set(cr, mix(f.body, {0, 0, 0}, 0.55));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_path_destroy(body);
}

// The texture wrapped round the float's body: the cap colour on top, the main colour below
// (most of it), with the material's grain.
void paint_float_texture(Canvas& c, Rng& rng, const PictureRequest& req) {
  cairo_t* cr = c.cr;
  const FloatLook f = look_of(float_name(req), rng);
  const double w = c.width, h = c.height;
  set(cr, f.body);
  cairo_paint(cr);
  if (f.cork)
    cork_speckles(cr, rng, 0, 0, w, h, 0.12);
  else
    for (int i = 0; i < 40; ++i) {  // faint paint grain
      set(cr, mix(f.body, {0, 0, 0}, 0.12), 0.3);
      cairo_rectangle(cr, rng.range(0, w), rng.range(0, h), 2, 1);
      cairo_fill(cr);
    }
  set(cr, f.cap);
  cairo_rectangle(cr, 0, 0, w, h * 0.25);
  cairo_fill(cr);
  set(cr, {0.1, 0.1, 0.1});
  cairo_rectangle(cr, 0, h * 0.25, w, h * 0.04);
  cairo_fill(cr);
}

}  // namespace assetgen
