// The shop's and the rig screen's own UI pictures ("ui/shop_..."): list rows and menu tabs that
// tint to the screens' colours, the quantity and detail buttons, the spare-rod mark, the depth
// icon, the chosen-part frame, and the landing-net and sushi counters (drawn by the shared
// landing_net and sushi_nigiri, so they match the lobby's).
#include <cmath>
#include <stdexcept>
#include <string>

#include "pictures.h"

namespace assetgen {

namespace {

bool is(const std::string& name, const char* leaf) { return name == std::string("ui/shop_") + leaf; }

// A white rounded tile, so the screens' colour tints it; a soft lighter top.
void tile(cairo_t* cr, double w, double h, double radius) {
  rounded_rect(cr, 2, 2, w - 4, h - 4, radius);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.86, 0.86, 0.86);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  set(cr, {0.55, 0.55, 0.55});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void round_button(cairo_t* cr, double w, double h, Rgb base) {
  cairo_arc(cr, w / 2, h / 2, std::min(w, h) * 0.45, 0, 2 * M_PI);
  set(cr, base);
  cairo_fill_preserve(cr);
  set(cr, mix(base, {0, 0, 0}, 0.45));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void plus_minus(cairo_t* cr, double w, double h, bool plus) {
  round_button(cr, w, h, {0.2, 0.55, 0.85});
  set(cr, {1, 1, 1});
  cairo_set_line_width(cr, w * 0.12);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, w * 0.3, h / 2);
  cairo_line_to(cr, w * 0.7, h / 2);
  if (plus) {
    cairo_move_to(cr, w / 2, h * 0.3);
    cairo_line_to(cr, w / 2, h * 0.7);
  }
  cairo_stroke(cr);
}

// Three bars of different lengths: the rod's values.
void detail(cairo_t* cr, double w, double h) {
  round_button(cr, w, h, {0.95, 0.6, 0.15});
  set(cr, {1, 1, 1});
  const double lengths[] = {0.42, 0.3, 0.36};
  for (int i = 0; i < 3; ++i) {
    rounded_rect(cr, w * 0.28, h * (0.3 + 0.15 * i), w * lengths[i], h * 0.09, 3);
    cairo_fill(cr);
  }
}

// A plus on a white disc: a spare copy to upgrade with.
void spare(cairo_t* cr, double w, double h) {
  cairo_arc(cr, w / 2, h / 2, w * 0.46, 0, 2 * M_PI);
  set(cr, {1, 1, 1});
  cairo_fill(cr);
  set(cr, {0.35, 0.25, 0.05});
  cairo_set_line_width(cr, w * 0.14);
  cairo_move_to(cr, w * 0.27, h / 2);
  cairo_line_to(cr, w * 0.73, h / 2);
  cairo_move_to(cr, w / 2, h * 0.27);
  cairo_line_to(cr, w / 2, h * 0.73);
  cairo_stroke(cr);
}

// A float on the surface with the line and a sinker below, and depth marks.
void depth(cairo_t* cr, double w, double h) {
  set(cr, {0.2, 0.5, 0.8});
  cairo_rectangle(cr, 0, h * 0.3, w, h * 0.7);
  cairo_fill(cr);
  set(cr, {1, 1, 1}, 0.8);
  cairo_set_line_width(cr, 2);
  for (int i = 1; i <= 3; ++i) {
    cairo_move_to(cr, w * 0.08, h * (0.3 + 0.17 * i));
    cairo_line_to(cr, w * 0.25, h * (0.3 + 0.17 * i));
  }
  cairo_stroke(cr);
  set(cr, {0.1, 0.1, 0.1});
  cairo_move_to(cr, w * 0.6, h * 0.3);
  cairo_line_to(cr, w * 0.6, h * 0.82);
  cairo_stroke(cr);
  set(cr, {0.95, 0.25, 0.15});
  cairo_arc(cr, w * 0.6, h * 0.26, w * 0.1, 0, 2 * M_PI);
  cairo_fill(cr);
  set(cr, {0.45, 0.45, 0.5});
  cairo_arc(cr, w * 0.6, h * 0.86, w * 0.07, 0, 2 * M_PI);
  cairo_fill(cr);
}

// A golden frame around the chosen part of the rig.
void highlight(cairo_t* cr, double w, double h) {
  rounded_rect(cr, 4, 4, w - 8, h - 8, 18);
  set(cr, {1, 0.75, 0.05});
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
}

void info(cairo_t* cr, double w, double h) {
  round_button(cr, w, h, {0.2, 0.55, 0.85});
  centered_text(cr, "i", w / 2, h / 2, h * 0.55);
}

}  // namespace

void paint_shop(Canvas& c, Rng& /*rng*/, const PictureRequest& req) {
  const std::string& name = req.path;
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  if (is(name, "row"))
    tile(cr, w, h, 16);
  else if (is(name, "tab"))
    tile(cr, w, h, 20);
  else if (is(name, "highlight"))
    highlight(cr, w, h);
  else if (is(name, "minus"))
    plus_minus(cr, w, h, false);
  else if (is(name, "plus"))
    plus_minus(cr, w, h, true);
  else if (is(name, "detail"))
    detail(cr, w, h);
  else if (is(name, "spare"))
    spare(cr, w, h);
  else if (is(name, "depth"))
    depth(cr, w, h);
  else if (is(name, "info"))
    info(cr, w, h);
  else if (is(name, "net"))
    landing_net(cr, w, h);
  else if (is(name, "sushi"))
    sushi_nigiri(cr, w, h);
  else
    throw std::runtime_error("no shop picture is named " + name);
}

}  // namespace assetgen
