// The fishing screen's own pictures under "fishing/": the round rod, reel and net buttons,
// the exit button, the rod-angle dial, the podium places, the lost-part cross, the empty hook
// of a stolen bait, the hook-swap mark, the bite's glow round the rod button, the "Fish on!"
// plate, and the tension gauge's track with its zones, its fill and the zone labels' pill.
#include <cmath>
#include <string>

#include "pictures.h"

namespace assetgen {

namespace {

bool has(const std::string& s, const char* word) { return s.find(word) != std::string::npos; }

void round_button(cairo_t* cr, double w, double h, Rgb face) {
  cairo_arc(cr, w / 2, h / 2, w * 0.47, 0, 2 * M_PI);
  set(cr, mix(face, {0, 0, 0}, 0.35));
  cairo_fill(cr);
  cairo_arc(cr, w / 2, h / 2 - w * 0.015, w * 0.43, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  const Rgb top = mix(face, {1, 1, 1}, 0.35);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, face.r, face.g, face.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void stroke(cairo_t* cr, Rgb c, double width) {
  set(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// A rod bending under a pull, for the strike button.
void rod_mark(cairo_t* cr, double w, double h) {
  cairo_move_to(cr, w * 0.28, h * 0.76);
  cairo_curve_to(cr, w * 0.45, h * 0.5, w * 0.6, h * 0.3, w * 0.76, h * 0.26);
  stroke(cr, {1, 1, 1}, w * 0.06);
  cairo_move_to(cr, w * 0.76, h * 0.26);
  cairo_line_to(cr, w * 0.74, h * 0.62);
  stroke(cr, {1, 1, 1}, w * 0.015);
  cairo_arc(cr, w * 0.36, h * 0.66, w * 0.07, 0, 2 * M_PI);
  stroke(cr, {1, 1, 1}, w * 0.03);
}

// A spinning reel seen from its side, for the reel button: the spool with line wound on it and
// the foot that holds it to the rod; the handle is a picture of its own that turns over it.
void reel_mark(cairo_t* cr, double w, double h) {
  cairo_move_to(cr, w * 0.5, h * 0.28);
  cairo_line_to(cr, w * 0.5, h * 0.16);
  stroke(cr, {1, 1, 1}, w * 0.07);
  cairo_move_to(cr, w * 0.36, h * 0.15);
  cairo_line_to(cr, w * 0.64, h * 0.15);
  stroke(cr, {1, 1, 1}, w * 0.05);
  cairo_arc(cr, w / 2, h * 0.55, w * 0.25, 0, 2 * M_PI);
  set(cr, {1, 1, 1});
  cairo_fill(cr);
  cairo_arc(cr, w / 2, h * 0.55, w * 0.19, 0, 2 * M_PI);
  set(cr, {0.55, 0.85, 0.95});
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {  // the wound line
    cairo_arc(cr, w / 2, h * 0.55, w * (0.06 + 0.035 * i), 0, 2 * M_PI);
    stroke(cr, {0.3, 0.6, 0.75}, w * 0.012);
  }
  cairo_arc(cr, w / 2, h * 0.55, w * 0.045, 0, 2 * M_PI);
  set(cr, {0.35, 0.2, 0.1});
  cairo_fill(cr);
}

// The reel's handle: an arm from the spool's hub to a knob, drawn over the reel button and
// turned as the reel turns.
void reel_handle(cairo_t* cr, double w, double h) {
  const double cx = w / 2, cy = h * 0.55;
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + w * 0.3, cy - h * 0.16);
  stroke(cr, {0.25, 0.15, 0.08}, w * 0.06);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + w * 0.3, cy - h * 0.16);
  stroke(cr, {1, 0.85, 0.3}, w * 0.035);
  cairo_arc(cr, cx + w * 0.3, cy - h * 0.16, w * 0.065, 0, 2 * M_PI);
  set(cr, {0.25, 0.15, 0.08});
  cairo_fill(cr);
  cairo_arc(cr, cx + w * 0.3, cy - h * 0.16, w * 0.05, 0, 2 * M_PI);
  set(cr, {1, 0.85, 0.3});
  cairo_fill(cr);
}

// The tension gauge's track: a dark capsule whose inside shows the zones from the bottom up:
// slack (red), risky (amber), safe (green), risky, breaking (red). The fill and the fish's
// pull are laid over the inside, which spans the picture less `inset` at each end.
void tension_track(cairo_t* cr, double w, double h) {
  const double inset = h * 8.0 / 330;               // the fill's margin inside the drawn track
  const double rim = w * 0.06, edge = rim / 2 + 2;  // the rim's stroke stays off the picture's edge
  rounded_rect(cr, edge, edge, w - 2 * edge, h - 2 * edge, (w - 2 * edge) / 2);
  cairo_set_source_rgba(cr, 0.04, 0.06, 0.1, 0.85);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, rim);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_stroke(cr);
  struct Band {
    double from, to;
    Rgb colour;
  };
  const Band bands[] = {{0, 0.15, {0.85, 0.2, 0.15}},
                        {0.15, 0.3, {0.9, 0.65, 0.1}},
                        {0.3, 0.7, {0.2, 0.7, 0.3}},
                        {0.7, 0.85, {0.9, 0.65, 0.1}},
                        {0.85, 1, {0.85, 0.2, 0.15}}};
  cairo_save(cr);
  rounded_rect(cr, w * 0.16, inset, w * 0.68, h - 2 * inset, w * 0.3);
  cairo_clip(cr);
  const double span = h - 2 * inset;
  for (const Band& b : bands) {
    cairo_rectangle(cr, 0, h - inset - b.to * span, w, (b.to - b.from) * span);
    cairo_set_source_rgba(cr, b.colour.r, b.colour.g, b.colour.b, 0.55);
    cairo_fill(cr);
  }
  for (double k : {0.15, 0.3, 0.7, 0.85}) {  // the zones' edges
    cairo_move_to(cr, 0, h - inset - k * span);
    cairo_line_to(cr, w, h - inset - k * span);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// A landing net: a hoop with mesh on a handle.
void net_mark(cairo_t* cr, double w, double h) {
  cairo_move_to(cr, w * 0.62, h * 0.58);
  cairo_line_to(cr, w * 0.8, h * 0.8);
  stroke(cr, {1, 1, 1}, w * 0.06);
  cairo_save(cr);
  cairo_arc(cr, w * 0.44, h * 0.4, w * 0.22, 0, 2 * M_PI);
  cairo_clip_preserve(cr);
  stroke(cr, {1, 1, 1}, w * 0.045);
  for (int i = -4; i <= 4; ++i) {
    cairo_move_to(cr, w * (0.44 + i * 0.06) - w * 0.3, h * 0.1);
    cairo_line_to(cr, w * (0.44 + i * 0.06) + w * 0.3, h * 0.7);
    cairo_move_to(cr, w * (0.44 + i * 0.06) + w * 0.3, h * 0.1);
    cairo_line_to(cr, w * (0.44 + i * 0.06) - w * 0.3, h * 0.7);
  }
  stroke(cr, {1, 1, 1}, w * 0.012);
  cairo_restore(cr);
}

void cross(cairo_t* cr, double w, double h, Rgb c, double width) {
  cairo_move_to(cr, w * 0.25, h * 0.25);
  cairo_line_to(cr, w * 0.75, h * 0.75);
  cairo_move_to(cr, w * 0.75, h * 0.25);
  cairo_line_to(cr, w * 0.25, h * 0.75);
  stroke(cr, c, width);
}

// A fish hook: the eye at the top, the shank down to a J bend (round the bottom), the point
// rising on the left with its barb turned inwards.
void hook_mark(cairo_t* cr, double w, double h, Rgb c) {
  cairo_move_to(cr, w * 0.58, h * 0.2);
  cairo_line_to(cr, w * 0.58, h * 0.58);
  cairo_arc(cr, w * 0.44, h * 0.58, w * 0.14, 0, M_PI);
  cairo_line_to(cr, w * 0.3, h * 0.44);
  stroke(cr, c, w * 0.06);
  cairo_move_to(cr, w * 0.3, h * 0.42);
  cairo_line_to(cr, w * 0.38, h * 0.52);
  stroke(cr, c, w * 0.04);
  cairo_arc(cr, w * 0.58, h * 0.15, w * 0.05, 0, 2 * M_PI);
  stroke(cr, c, w * 0.03);
}

// An arrow along an arc about the centre, its head at the arc's end, for "changed".
void turn_arrow(cairo_t* cr, double w, double h, Rgb c) {
  const double r = w * 0.42, a0 = -0.3, a1 = 2.2;
  cairo_arc(cr, w / 2, h / 2, r, a0, a1);
  stroke(cr, c, w * 0.05);
  const double ex = w / 2 + r * std::cos(a1), ey = h / 2 + r * std::sin(a1);
  const double tx = -std::sin(a1), ty = std::cos(a1);  // the arc's direction at its end
  const double nx = std::cos(a1), ny = std::sin(a1);
  const double len = w * 0.13, half = w * 0.08;
  cairo_move_to(cr, ex + tx * len, ey + ty * len);
  cairo_line_to(cr, ex + nx * half, ey + ny * half);
  cairo_line_to(cr, ex - nx * half, ey - ny * half);
  cairo_close_path(cr);
  set(cr, c);
  cairo_fill(cr);
}

}  // namespace

void paint_fishing(Canvas& c, Rng&, const PictureRequest& req) {
  const std::string& name = req.path;
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  if (has(name, "rod_button")) {
    round_button(cr, w, h, {0.15, 0.55, 0.85});
    rod_mark(cr, w, h);
  } else if (has(name, "reel_button")) {
    round_button(cr, w, h, {0.9, 0.45, 0.15});
    reel_mark(cr, w, h);
  } else if (has(name, "net_button")) {
    round_button(cr, w, h, {0.2, 0.65, 0.4});
    net_mark(cr, w, h);
  } else if (has(name, "bite_ripple")) {
    // Two rings of white water round the float, flattened as the sea is seen from the shore.
    for (double r : {0.44, 0.28}) {
      cairo_save(cr);
      cairo_translate(cr, w / 2, h / 2);
      cairo_scale(cr, 1, h / w);
      cairo_arc(cr, 0, 0, w * r, 0, 2 * M_PI);
      cairo_restore(cr);
      stroke(cr, {1, 1, 1}, h * (r > 0.4 ? 0.06 : 0.09));
    }
  } else if (has(name, "catch_flash")) {
    // A burst of warm rays behind the landed fish, fading outwards.
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w * 0.5);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.6, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 0.8, 0.3, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.8, 0.3, 0);
    for (int i = 0; i < 16; ++i) {
      const double a0 = i * M_PI / 8, a1 = a0 + M_PI / 20;
      cairo_move_to(cr, w / 2, h / 2);
      cairo_arc(cr, w / 2, h / 2, w * 0.49, a0, a1);
      cairo_close_path(cr);
    }
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_arc(cr, w / 2, h / 2, w * 0.3, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  } else if (has(name, "reel_handle")) {
    reel_handle(cr, w, h);
  } else if (has(name, "tension_track")) {
    tension_track(cr, w, h);
  } else if (has(name, "tension_fill")) {
    rounded_rect(cr, 0, 0, w, h, w * 0.3);
    set(cr, {1, 1, 1});
    cairo_fill(cr);
  } else if (has(name, "zone_pill")) {
    rounded_rect(cr, 0, 0, w, h, h / 2);
    set(cr, {1, 1, 1});
    cairo_fill(cr);
  } else if (has(name, "fish_on_banner")) {
    // A deep-blue plate with a gold rim that the "Fish on!" words stand on.
    rounded_rect(cr, w * 0.02, h * 0.06, w * 0.96, h * 0.88, h * 0.4);
    set(cr, {0.05, 0.12, 0.28});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, h * 0.06);
    set(cr, {1, 0.78, 0.25});
    cairo_stroke(cr);
  } else if (has(name, "bite_glow")) {
    // A warm ring that fades outwards, drawn round the rod button while a bite can be struck.
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, w * 0.36, w / 2, h / 2, w * 0.5);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.3, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.25, 1, 0.9, 0.3, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.55, 1, 0.75, 0.15, 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.6, 0.1, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, w / 2, h / 2, w * 0.5, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  } else if (has(name, "exit_button")) {
    round_button(cr, w, h, {0.35, 0.4, 0.48});
    cross(cr, w, h, {1, 1, 1}, w * 0.09);
  } else if (has(name, "angle_dial")) {
    // A dial ring the rod-angle fill sweeps: notches every 30 degrees, a longer one at the top.
    cairo_arc(cr, w / 2, h / 2, w * 0.46, 0, 2 * M_PI);
    set(cr, {1, 1, 1});
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(cr, w / 2, h / 2, w * 0.3, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_set_line_width(cr, w * 0.025);
    for (int i = 0; i < 12; ++i) {
      const double a = i * M_PI / 6 - M_PI / 2;
      const double r0 = w * (i == 0 ? 0.36 : 0.4);
      cairo_move_to(cr, w / 2 + r0 * std::cos(a), h / 2 + r0 * std::sin(a));
      cairo_line_to(cr, w / 2 + w * 0.47 * std::cos(a), h / 2 + w * 0.47 * std::sin(a));
      cairo_stroke(cr);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  } else if (has(name, "place_")) {
    const int place = name.back() - '0';
    const Rgb medal = place == 1   ? Rgb{1, 0.8, 0.15}
                      : place == 2 ? Rgb{0.8, 0.82, 0.86}
                                   : Rgb{0.8, 0.5, 0.25};
    cairo_arc(cr, w / 2, h / 2, w * 0.44, 0, 2 * M_PI);
    set(cr, medal);
    cairo_fill(cr);
    set(cr, {0.25, 0.2, 0.1});
    centered_text(cr, std::to_string(place).c_str(), w / 2, h / 2, h * 0.55);
  } else if (has(name, "lost_mark")) {
    cross(cr, w, h, {0.9, 0.12, 0.1}, w * 0.12);
  } else if (has(name, "empty_hook")) {
    hook_mark(cr, w, h, {0.45, 0.5, 0.58});
  } else if (has(name, "hook_swap")) {
    hook_mark(cr, w, h, {1, 1, 1});
    turn_arrow(cr, w, h, {1, 0.85, 0.3});
  }
}

}  // namespace assetgen
