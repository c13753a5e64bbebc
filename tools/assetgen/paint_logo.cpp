// The game's logo: a gold-ringed badge with a sunrise sea, a red seabream leaping on the line
// and the name on a ribbon.
#include <algorithm>
#include <cmath>

#include "fish_look.h"
#include "pictures.h"

namespace assetgen {

void paint_logo(Canvas& c, Rng& rng, const PictureRequest&) {
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height, cx = w / 2, cy = h * 0.46, r = std::min(w, h) * 0.4;
  // Gold ring and the scene inside it.
  cairo_arc(cr, cx, cy + r * 0.03, r * 1.06, 0, 2 * M_PI);
  set(cr, {0, 0, 0.05}, 0.35);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r * 1.06, 0, 2 * M_PI);
  linear(cr, 0, cy - r, 0, cy + r, {{0, {1, 0.9, 0.55}}, {0.5, {0.86, 0.6, 0.2}}, {1, {0.6, 0.38, 0.1}}});
  cairo_fill(cr);
  cairo_save(cr);
  cairo_arc(cr, cx, cy, r * 0.96, 0, 2 * M_PI);
  cairo_clip(cr);
  const double sea_y = cy + r * 0.2;
  linear(cr, 0, cy - r, 0, sea_y,
         {{0, {0.1, 0.2, 0.45}}, {0.6, {0.6, 0.45, 0.6}}, {0.9, {1, 0.7, 0.45}}, {1, {1, 0.86, 0.6}}});
  cairo_paint(cr);
  radial(cr, cx + r * 0.35, sea_y, 0, r * 0.3,
         {{0, {1, 0.97, 0.85}}, {0.6, {1, 0.9, 0.6}}, {1, {1, 0.8, 0.5}, 0}});
  cairo_arc(cr, cx + r * 0.35, sea_y, r * 0.3, M_PI, 2 * M_PI);
  cairo_fill(cr);
  linear(cr, 0, sea_y, 0, cy + r, {{0, {0.2, 0.35, 0.6}}, {1, {0.02, 0.1, 0.25}}});
  cairo_rectangle(cr, cx - r, sea_y, 2 * r, r);
  cairo_fill(cr);
  set(cr, {1, 0.9, 0.65}, 0.7);
  cairo_set_line_width(cr, r * 0.012);
  for (int i = 0; i < 18; ++i) {  // glitter under the sun
    const double y = sea_y + r * (0.03 + 0.04 * i), half = r * (0.05 + 0.012 * i) * rng.range(0.5, 1.0);
    const double x = cx + r * 0.35 + rng.range(-0.06, 0.06) * r * (1 + i * 0.1);
    cairo_move_to(cr, x - half, y);
    cairo_line_to(cr, x + half, y);
    cairo_stroke(cr);
  }
  // Splash rings where the fish left the water.
  set(cr, {1, 1, 1}, 0.8);
  cairo_set_line_width(cr, r * 0.02);
  ellipse(cr, cx - r * 0.25, sea_y + r * 0.14, r * 0.3, r * 0.06);
  cairo_stroke(cr);
  ellipse(cr, cx - r * 0.25, sea_y + r * 0.14, r * 0.16, r * 0.03);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The line from above, into the leaping fish's mouth.
  set(cr, {0.95, 0.95, 0.9}, 0.9);
  cairo_set_line_width(cr, r * 0.014);
  cairo_move_to(cr, cx - r * 0.55, cy - r * 1.1);
  cairo_curve_to(cr, cx - r * 0.5, cy - r * 0.6, cx - r * 0.45, cy - r * 0.45, cx - r * 0.42, cy - r * 0.28);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy - r * 0.08);
  cairo_rotate(cr, 0.5);
  Rng fish_rng("fish/red_seabream");
  fish_in_box(cr, fish_rng, "red_seabream", -r * 0.85, -r * 0.5, r * 1.7, r * 0.9);
  cairo_restore(cr);
  // The name on a ribbon across the foot of the badge.
  const double ry = cy + r * 0.78, rw = r * 1.15, rh = r * 0.3;
  cairo_move_to(cr, cx - rw, ry - rh / 2);
  cairo_curve_to(cr, cx - rw * 0.4, ry - rh * 0.9, cx + rw * 0.4, ry - rh * 0.9, cx + rw, ry - rh / 2);
  cairo_line_to(cr, cx + rw * 0.92, ry);
  cairo_line_to(cr, cx + rw, ry + rh / 2);
  cairo_curve_to(cr, cx + rw * 0.4, ry + rh * 0.1, cx - rw * 0.4, ry + rh * 0.1, cx - rw, ry + rh / 2);
  cairo_line_to(cr, cx - rw * 0.92, ry);
  cairo_close_path(cr);
  linear(cr, 0, ry - rh, 0, ry + rh, {{0, {0.75, 0.15, 0.12}}, {1, {0.5, 0.06, 0.06}}});
  cairo_fill_preserve(cr);
  set(cr, {1, 0.85, 0.45});
  cairo_set_line_width(cr, r * 0.025);
  cairo_stroke(cr);
  set(cr, {1, 0.96, 0.86});
  centered_text(cr, "SALTLINE", cx, ry - rh * 0.15, rh * 0.62);
}

}  // namespace assetgen
