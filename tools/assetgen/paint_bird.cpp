// Bird frames of the fishing screen's sky ("2dmap/object/birdK_F"): a sea bird seen from the side,
// flying right, its wings beating once over the kind's frames. Each kind keeps its plumage in
// every frame, so the animation does not flicker.
#include <algorithm>
#include <cmath>
#include <string>

#include "pictures.h"

namespace assetgen {

namespace {

struct Plumage {
  Rgb body, back, wing_tip;
};

// Kinds 1 to 5: herring gull, grey gull, black-tailed gull, tern, shearwater.
Plumage plumage_of(int kind) {
  switch (kind) {
    case 2:
      return {{0.86, 0.87, 0.9}, {0.62, 0.64, 0.7}, {0.2, 0.2, 0.24}};
    case 3:
      return {{0.96, 0.96, 0.96}, {0.36, 0.38, 0.44}, {0.08, 0.08, 0.1}};
    case 4:
      return {{0.98, 0.98, 1.0}, {0.82, 0.85, 0.9}, {0.35, 0.36, 0.4}};
    case 5:
      return {{0.7, 0.66, 0.62}, {0.4, 0.36, 0.33}, {0.22, 0.2, 0.19}};
    default:
      return {{0.97, 0.97, 0.97}, {0.72, 0.75, 0.8}, {0.1, 0.1, 0.12}};
  }
}

int kind_of(const std::string& path) {
  const std::size_t at = path.find("bird");
  return at == std::string::npos || at + 4 >= path.size() ? 1 : path[at + 4] - '0';
}

// One wing from the shoulder: raised by `angle` (radians, up positive), its tip swept back.
void wing(cairo_t* cr, double sx, double sy, double span, double chord, double angle, Rgb colour, Rgb tip) {
  const double dy = -std::sin(angle) * span, dx = -0.35 * span;
  const double ex = sx + dx * 0.5, ey = sy + dy * 0.55;  // the wrist
  cairo_move_to(cr, sx + chord * 0.5, sy);
  cairo_curve_to(cr, sx + chord * 0.3, sy + dy * 0.4, ex + chord * 0.2, ey, sx + dx, sy + dy);
  cairo_curve_to(cr, ex - chord * 0.2, ey + dy * 0.05, sx - chord * 0.3, sy + dy * 0.3, sx - chord * 0.5, sy);
  cairo_close_path(cr);
  set(cr, colour);
  cairo_fill_preserve(cr);
  // The dark primaries at the tip (a sliver when the wing is seen edge on).
  cairo_save(cr);
  cairo_clip(cr);
  cairo_arc(cr, sx + dx, sy + dy, span * 0.32 * std::abs(std::sin(angle)), 0, 2 * M_PI);
  set(cr, tip);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

void paint_bird(Canvas& c, Rng&, const PictureRequest& req) {
  const int frame = req.index, frames = std::max(req.count, 1);
  const int kind = kind_of(req.path);
  const Plumage p = plumage_of(kind);
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height, cx = w * 0.48, cy = h * 0.52;
  // One beat over the frames: up at the first frame, down half way.
  const double angle = 1.0 * std::cos(2 * M_PI * (frame - 1) / frames);
  const double span = h * 0.42, chord = w * 0.16;
  const double sx = cx + w * 0.02, sy = cy - h * 0.04;
  wing(cr, sx + w * 0.03, sy - h * 0.02, span * 0.85, chord * 0.9, angle, mix(p.back, {0, 0, 0}, 0.2),
       p.wing_tip);  // the far wing
  // Tail, body, head and beak.
  cairo_move_to(cr, cx - w * 0.16, cy - h * 0.03);
  cairo_line_to(cr, cx - w * 0.33, cy - h * 0.06);
  cairo_line_to(cr, cx - w * 0.31, cy + h * 0.06);
  cairo_line_to(cr, cx - w * 0.16, cy + h * 0.05);
  cairo_close_path(cr);
  set(cr, kind == 3 ? p.wing_tip : p.body);
  cairo_fill(cr);
  ellipse(cr, cx, cy, w * 0.2, h * 0.085, -0.05);
  linear(cr, 0, cy - h * 0.085, 0, cy + h * 0.085, {{0, p.back}, {0.45, p.body}, {1, p.body}});
  cairo_fill(cr);
  cairo_arc(cr, cx + w * 0.19, cy - h * 0.07, h * 0.075, 0, 2 * M_PI);
  set(cr, p.body);
  cairo_fill(cr);
  cairo_arc(cr, cx + w * 0.21, cy - h * 0.085, h * 0.018, 0, 2 * M_PI);
  set(cr, {0.08, 0.08, 0.1});
  cairo_fill(cr);
  cairo_move_to(cr, cx + w * 0.24, cy - h * 0.09);
  cairo_line_to(cr, cx + w * 0.33, cy - h * 0.05);
  cairo_line_to(cr, cx + w * 0.24, cy - h * 0.04);
  cairo_close_path(cr);
  set(cr, kind == 4 ? Rgb{0.9, 0.2, 0.15} : Rgb{0.96, 0.72, 0.12});
  cairo_fill(cr);
  wing(cr, sx, sy, span, chord, angle, p.back, p.wing_tip);  // the near wing
}

}  // namespace assetgen
