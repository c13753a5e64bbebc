// The lobby's frames and buttons: header and navigation bars, the ground card, the
// competition panel, the speech bubble, the tip note with its arrows and spotlight, the start
// button and its cover, the grey and red buttons, the send button, the input field and the
// three share buttons.
#include <cmath>
#include <string>

#include "lobby_pictures.h"

namespace assetgen {

namespace {

// Fills the current path but leaves it in place, so that framed can stroke the same outline
// afterwards. A caller with nothing to stroke has to clear the path itself.
void gradient(cairo_t* cr, double y0, double y1, Rgb a, Rgb b, double alpha = 1) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(g, 0, a.r, a.g, a.b, alpha);
  cairo_pattern_add_color_stop_rgba(g, 1, b.r, b.g, b.b, alpha);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  // The context keeps its own reference to the pattern, so this one can be released here.
  cairo_pattern_destroy(g);
}

void framed(cairo_t* cr, double w, double h, double r, Rgb top, Rgb bottom, Rgb edge, double alpha = 1,
            double line = 3) {
  rounded_rect(cr, line, line, w - 2 * line, h - 2 * line, r);
  gradient(cr, 0, h, top, bottom, alpha);
  set(cr, edge);
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
}

// The tip note's colours: paper from top to bottom and its edge.
constexpr Rgb kTipTop{1.0, 0.98, 0.85}, kTipBottom{0.98, 0.9, 0.65}, kTipEdge{0.75, 0.5, 0.15};
constexpr double kTipEdgeWidth = 5;
// The shade that dims the lobby round a tip's spotlight (also the spotlight's corners).
constexpr Rgb kTipShade{0.0, 0.03, 0.08};
constexpr double kTipShadeAlpha = 0.62;

// The note's pointer: a triangle of paper whose base covers the note's edge where it overlaps
// it (8 px), outlined along its two slanted sides only, so it reads as part of the note.
void tip_arrow(cairo_t* cr, double w, double h, bool up) {
  const double base_y = up ? h : 0, apex_y = up ? 3 : h - 3;
  cairo_move_to(cr, 3, base_y);
  cairo_line_to(cr, w / 2, apex_y);
  cairo_line_to(cr, w - 3, base_y);
  cairo_close_path(cr);
  set(cr, up ? kTipTop : kTipBottom);
  cairo_fill(cr);
  cairo_move_to(cr, 3, base_y);
  cairo_line_to(cr, w / 2, apex_y);
  cairo_line_to(cr, w - 3, base_y);
  set(cr, kTipEdge);
  cairo_set_line_width(cr, kTipEdgeWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// A rounded window in the shade: clear inside, the shade in its corners, a gold rim with a
// soft glow outside it. Stretched over the square hole the shade leaves round the target.
void spotlight(cairo_t* cr, double w, double h) {
  const double r = 34, in = 6;
  cairo_rectangle(cr, 0, 0, w, h);
  rounded_rect(cr, in, in, w - 2 * in, h - 2 * in, r);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  set(cr, kTipShade, kTipShadeAlpha);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  for (int k = 3; k >= 1; --k) {
    rounded_rect(cr, in, in, w - 2 * in, h - 2 * in, r);
    set(cr, {1.0, 0.85, 0.35}, 0.12);
    cairo_set_line_width(cr, 4.0 + 4.0 * k);
    cairo_stroke(cr);
  }
  rounded_rect(cr, in, in, w - 2 * in, h - 2 * in, r);
  set(cr, {1.0, 0.84, 0.3});
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void button(cairo_t* cr, double w, double h, Rgb base) {
  framed(cr, w, h, h * 0.3, mix(base, {1, 1, 1}, 0.35), base, mix(base, {0, 0, 0}, 0.45));
  // Gloss on the upper half.
  rounded_rect(cr, 8, 6, w - 16, h * 0.38, h * 0.18);
  set(cr, {1, 1, 1}, 0.18);
  cairo_fill(cr);
}

void share_icon(cairo_t* cr, const std::string& name, double h) {
  const double cx = h * 0.5 + 4, cy = h * 0.5;
  set(cr, {1, 1, 1});
  if (name == "share_fb") {
    centered_text(cr, "f", cx, cy + 2, h * 0.7);
  } else if (name == "share_tw") {
    // A small bird.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The bird's points are laid out for a button 92 pixels high; at a height of 46 it is drawn at
    // half size.
    cairo_scale(cr, h / 92.0, h / 92.0);
    cairo_move_to(cr, -26, 6);
    cairo_curve_to(cr, -10, 22, 18, 18, 24, -8);
    cairo_line_to(cr, 32, -16);
    cairo_line_to(cr, 22, -14);
    cairo_curve_to(cr, 14, -26, -2, -20, 2, -6);
    cairo_curve_to(cr, -10, -6, -20, -12, -24, -18);
    cairo_curve_to(cr, -28, -8, -22, 0, -16, 2);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
  } else {
    star_path(cr, cx, cy, h * 0.32, h * 0.14);
    cairo_fill(cr);
  }
}

}  // namespace

void paint_lobby_frame(Canvas& c, Rng&, const PictureRequest& req) {
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  const std::string name = leaf_of(req.path);
  if (name == "header") {
    cairo_rectangle(cr, 0, 0, w, h);
    gradient(cr, 0, h, {0.05, 0.2, 0.38}, {0.02, 0.1, 0.22});
    cairo_new_path(cr);
    set(cr, {0.95, 0.75, 0.3});
    cairo_rectangle(cr, 0, h - 3, w, 3);
    cairo_fill(cr);
  } else if (name == "nav_bar") {
    cairo_rectangle(cr, 0, 0, w, h);
    gradient(cr, 0, h, {0.05, 0.2, 0.38}, {0.01, 0.07, 0.16});
    cairo_new_path(cr);
    set(cr, {0.95, 0.75, 0.3});
    cairo_rectangle(cr, 0, 0, w, 3);
    cairo_fill(cr);
    // Two rows of buttons: a faint line between the rows.
    set(cr, {1, 1, 1}, 0.12);
    cairo_rectangle(cr, 16, h / 2 + 1, w - 32, 1.5);
    cairo_fill(cr);
  } else if (name == "card") {
    framed(cr, w, h, 22, {0.99, 0.97, 0.9}, {0.93, 0.89, 0.78}, {0.55, 0.42, 0.25}, 1, 4);
  } else if (name == "competition_panel") {
    framed(cr, w, h, 24, {0.07, 0.22, 0.42}, {0.03, 0.1, 0.24}, {0.95, 0.75, 0.3}, 1, 4);
  } else if (name == "bubble") {
    // One outline round the body and the tail on its left edge, so no line crosses the tail.
    const double x0 = 30, y0 = 4, x1 = w - 6, y1 = h - 4, r = 28;
    cairo_new_path(cr);
    cairo_arc(cr, x1 - r, y0 + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x1 - r, y1 - r, r, 0, M_PI / 2);
    cairo_arc(cr, x0 + r, y1 - r, r, M_PI / 2, M_PI);
    cairo_line_to(cr, x0, h * 0.7);
    cairo_line_to(cr, 2, h * 0.62);
    cairo_line_to(cr, x0, h * 0.55);
    cairo_arc(cr, x0 + r, y0 + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    set(cr, {1, 1, 1}, 0.96);
    cairo_fill_preserve(cr);
    set(cr, {0.35, 0.35, 0.4});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  } else if (name == "tip") {
    framed(cr, w, h, 26, kTipTop, kTipBottom, kTipEdge, 1, kTipEdgeWidth);
  } else if (name == "tip_arrow_up" || name == "tip_arrow_down") {
    tip_arrow(cr, w, h, name == "tip_arrow_up");
  } else if (name == "spotlight") {
    spotlight(cr, w, h);
  } else if (name == "cover") {
    rounded_rect(cr, 2, 2, w - 4, h - 4, 22);
    set(cr, {0.1, 0.1, 0.12}, 0.82);
    cairo_fill(cr);
  } else if (name == "start_button") {
    button(cr, w, h, {0.95, 0.5, 0.1});
  } else if (name == "button_grey") {
    button(cr, w, h, {0.5, 0.53, 0.58});
  } else if (name == "button_red") {
    button(cr, w, h, {0.8, 0.25, 0.2});
  } else if (name == "button_send") {
    button(cr, w, h, {0.15, 0.55, 0.85});
    // A paper plane.
    set(cr, {1, 1, 1});
    cairo_move_to(cr, w * 0.3, h * 0.52);
    cairo_line_to(cr, w * 0.72, h * 0.3);
    cairo_line_to(cr, w * 0.58, h * 0.74);
    cairo_line_to(cr, w * 0.5, h * 0.58);
    cairo_close_path(cr);
    cairo_fill(cr);
  } else if (name == "input") {
    framed(cr, w, h, 14, {1, 1, 1}, {0.93, 0.94, 0.96}, {0.55, 0.6, 0.68}, 1, 3);
  } else if (name == "share_fb" || name == "share_tw" || name == "share_gp") {
    const Rgb base = name == "share_fb"   ? Rgb{0.23, 0.35, 0.6}
                     : name == "share_tw" ? Rgb{0.11, 0.63, 0.95}
                                          : Rgb{0.1, 0.6, 0.35};
    button(cr, w, h, base);
    share_icon(cr, name, h);
  }
}

}  // namespace assetgen
