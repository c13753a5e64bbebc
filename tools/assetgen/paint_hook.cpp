// Hook pictures by size and kind: the plain J hook, and for each hook made for one fish the
// pattern anglers use for it (circle hook for tuna, long shank for flounder, short thick
// hooks for rock bream, ...) in its finish, with that fish shown on a badge.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "fish_look.h"
#include "pictures.h"

namespace assetgen {

namespace {

enum class HookKind { J, Circle, LongShank, Short, Offset, Curved };

struct HookLook {
  std::string_view name;
  HookKind kind;
  double size;  // 0.5 small .. 1 large
  Rgb metal;
};

constexpr Rgb kNickel{0.72, 0.74, 0.78}, kBlack{0.2, 0.21, 0.24}, kGold{0.88, 0.7, 0.28},
    kRed{0.8, 0.15, 0.15}, kBronze{0.6, 0.42, 0.22}, kBlue{0.2, 0.28, 0.45};

constexpr HookLook kHooks[] = {
    {"basic", HookKind::J, 0.75, kNickel},
    {"red_seabream", HookKind::Curved, 0.8, kRed},
    {"yellowtail", HookKind::J, 0.95, kBlack},
    {"longtooth_grouper", HookKind::J, 1.0, kBronze},
    {"rock_bream", HookKind::Short, 0.85, kNickel},
    {"black_porgy", HookKind::Curved, 0.65, kGold},
    {"olive_flounder", HookKind::LongShank, 0.85, kNickel},
    {"japanese_seabass", HookKind::Offset, 0.8, kBlack},
    {"korean_rockfish", HookKind::J, 0.6, kGold},
    {"fat_greenling", HookKind::J, 0.55, kBronze},
    {"red_tilefish", HookKind::Curved, 0.7, kRed},
    {"largescale_blackfish", HookKind::Short, 0.6, kBlue},
    {"bluefin_tuna", HookKind::Circle, 1.0, kBlack},
};

HookLook look_of(const std::string& name, Rng& rng) {
  for (const HookLook& k : kHooks)
    if (k.name == name) return k;
  return {"", static_cast<HookKind>(rng.pick(6)), rng.range(0.6, 1.0), kNickel};
}

// The hook's wire as one path: eye at the top, shank, bend and point; (0, 0) is the bottom
// of the shank, the bend opens to the left. Units: the canvas height.
void wire(cairo_t* cr, const HookLook& k, double s, double& point_x, double& point_y, double& point_angle) {
  const double shank = (k.kind == HookKind::LongShank ? 0.62 : k.kind == HookKind::Short ? 0.32 : 0.46) * s;
  const double bend = (k.kind == HookKind::Short ? 0.17 : 0.14) * s;
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -shank);
  if (k.kind == HookKind::Offset) {  // a kink below the eye
    cairo_line_to(cr, 0, -shank * 0.75);
    cairo_line_to(cr, -bend * 0.25, -shank * 0.65);
    cairo_line_to(cr, -bend * 0.25, -shank * 0.5);
    cairo_line_to(cr, 0, -shank * 0.4);
  }
  cairo_line_to(cr, 0, 0);
  if (k.kind == HookKind::Circle) {  // the point turns back towards the shank
    cairo_arc(cr, -bend * 1.1, 0, bend * 1.1, 0, M_PI * 1.45);
    point_angle = M_PI * 1.45 + M_PI / 2;
    point_x = -bend * 1.1 + bend * 1.1 * std::cos(M_PI * 1.45);
    point_y = bend * 1.1 * std::sin(M_PI * 1.45);
    return;
  }
  cairo_arc(cr, -bend, 0, bend, 0, M_PI);
  const double rise = (k.kind == HookKind::Curved ? 0.2 : k.kind == HookKind::Short ? 0.16 : 0.22) * s;
  const double lean = k.kind == HookKind::Curved ? 0.05 * s : 0.02 * s;
  cairo_curve_to(cr, -2 * bend, -rise * 0.4, -2 * bend + lean * 0.5, -rise * 0.8, -2 * bend + lean, -rise);
  point_x = -2 * bend + lean;
  point_y = -rise;
  point_angle = -M_PI / 2 + std::atan2(lean, rise);
}

}  // namespace

void paint_hook(Canvas& c, Rng& rng, const PictureRequest& req) {
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  const std::string name = leaf_of(req.path);
  const HookLook k = look_of(name, rng);
  const bool dedicated = name != "basic" && req.row.size() > 2 && req.row[2] != "-1";
  const double s = h * (0.55 + 0.4 * k.size) * (dedicated ? 0.85 : 1.0);
  const double thick =
      std::max(2.5, h * 0.035 * (0.7 + 0.5 * k.size) * (k.kind == HookKind::Short ? 1.3 : 1.0));
  cairo_save(cr);
  cairo_translate(cr, w * (dedicated ? 0.42 : 0.62), h * 0.5 + s * 0.25);
  double px = 0, py = 0, pa = 0;
  wire(cr, k, s, px, py, pa);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_path_t* path = cairo_copy_path(cr);
  set(cr, mix(k.metal, {0, 0, 0}, 0.5));
  cairo_set_line_width(cr, thick + 2);
  cairo_stroke(cr);
  cairo_append_path(cr, path);
  set(cr, k.metal);
  cairo_set_line_width(cr, thick);
  cairo_stroke(cr);
  cairo_append_path(cr, path);
  set(cr, mix(k.metal, {1, 1, 1}, 0.6), 0.8);  // a highlight along the wire
  cairo_set_line_width(cr, thick * 0.3);
  cairo_stroke(cr);
  cairo_path_destroy(path);
  // Point and barb.
  cairo_save(cr);
  cairo_translate(cr, px, py);
  cairo_rotate(cr, pa + M_PI / 2);
  cairo_move_to(cr, -thick / 2, 0);
  cairo_line_to(cr, 0, -thick * 2.6);
  cairo_line_to(cr, thick / 2, 0);
  cairo_close_path(cr);
  set(cr, k.metal);
  cairo_fill_preserve(cr);
  set(cr, mix(k.metal, {0, 0, 0}, 0.5));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_move_to(cr, thick / 2, -thick * 0.4);
  cairo_line_to(cr, thick * 1.6, -thick * 0.2);
  cairo_line_to(cr, thick / 2, -thick * 1.4);
  cairo_close_path(cr);
  set(cr, k.metal);
  cairo_fill(cr);
  cairo_restore(cr);
  // Eye at the top of the shank, with a turn of line through it.
  const double shank_top = -(k.kind == HookKind::LongShank ? 0.62
                             : k.kind == HookKind::Short   ? 0.32
                                                           : 0.46) *
                           s;
  set(cr, mix(k.metal, {0, 0, 0}, 0.3));
  cairo_set_line_width(cr, thick * 0.8);
  cairo_arc(cr, 0, shank_top - thick * 1.4, thick * 1.3, 0, 2 * M_PI);
  cairo_stroke(cr);
  set(cr, {0.9, 0.9, 0.85}, 0.8);
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, 0, shank_top - thick * 1.4);
  const double top_edge = -(h * 0.5 + s * 0.25) + 4;  // the line leaves the picture's top margin
  cairo_curve_to(cr, thick * 2, shank_top - thick * 4, thick * 3, (shank_top + top_edge) / 2, thick * 2,
                 std::min(top_edge, shank_top - thick * 3));
  cairo_stroke(cr);
  cairo_restore(cr);
  // A hook made for one fish carries that fish on a badge.
  if (dedicated) {
    const double r = w * 0.27, bx = w - r - 3, by = h - r - 3;
    cairo_arc(cr, bx, by, r, 0, 2 * M_PI);
    radial(cr, bx - r * 0.3, by - r * 0.3, 0, r * 1.3, {{0, {1, 1, 1}}, {1, {0.85, 0.9, 0.95}}});
    cairo_fill_preserve(cr);
    set(cr, mix(k.metal, {0, 0, 0}, 0.25));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    Rng fish_rng("fish/" + name);
    fish_in_box(cr, fish_rng, name, bx - r * 0.82, by - r * 0.55, r * 1.64, r * 1.1);
  }
}

}  // namespace assetgen
