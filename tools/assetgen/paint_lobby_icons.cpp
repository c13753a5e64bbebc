// The lobby's icons: the ground badge, the chosen ground's pin, the lock of a closed ground,
// sushi, the "new" mark, and the header and navigation icons (settings, information, close,
// drop-down arrow, depth, sea floor, event, rig, shop, mail, fish book, rankings, records,
// assists, VIP).
#include <cmath>
#include <string>

#include "lobby_pictures.h"

namespace assetgen {

namespace {

// Near-white for outlines, rims and marks on dark grounds. Together with kGold it is the shared
// palette of the icons, so changing either one recolours many of them at once.
constexpr Rgb kInk{0.97, 0.97, 0.95};
constexpr Rgb kGold{0.98, 0.78, 0.3};

// Sets width, caps and joins together. All three stay on the cairo context until something changes
// them, so a painter that later calls only cairo_set_line_width still gets round ends, as the thin
// line in rig does.
void stroke_width(cairo_t* cr, double wd) {
  cairo_set_line_width(cr, wd);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// The path must be empty on entry, because cairo_arc would otherwise draw a line from the current
// point to the start of the circle. The edge is centred on the radius, so the disc reaches r +
// edge_w / 2. It also leaves its own line width behind, which is why callers set theirs
// afterwards.
void disc(cairo_t* cr, double cx, double cy, double r, Rgb fill, Rgb edge, double edge_w) {
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  set(cr, fill);
  cairo_fill_preserve(cr);
  set(cr, edge);
  cairo_set_line_width(cr, edge_w);
  cairo_stroke(cr);
}

// Layers from the bottom up: shadow, blue disc with its pale rim, thin gold ring. The insets are
// fixed pixels rather than shares of w, and the gold ring has radius w / 2 - 22, so the picture
// has to be wider than 44.
void badge(cairo_t* cr, double w) {
  const double c = w / 2;
  // The shadow reaches down to w - 4 while the rim painted over it ends at w - 6, so only a thin
  // crescent of about 2 pixels shows at the foot.
  cairo_arc(cr, c, c + 4, c - 8, 0, 2 * M_PI);
  set(cr, {0, 0, 0}, 0.3);
  cairo_fill(cr);
  cairo_arc(cr, c, c, c - 10, 0, 2 * M_PI);
  // The inner circle lies up and to the left of the centre, which puts the light spot there and
  // makes the disc look domed.
  cairo_pattern_t* g = cairo_pattern_create_radial(c * 0.8, c * 0.7, 4, c, c, c);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.3, 0.65, 0.95);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.05, 0.3, 0.6);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  // cairo_set_source holds its own reference to the pattern, so only ours is dropped here. The
  // circle is still the current path, kept by the preserving fill for the rim that follows.
  cairo_pattern_destroy(g);
  set(cr, kInk);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  cairo_arc(cr, c, c, c - 22, 0, 2 * M_PI);
  set(cr, kGold, 0.8);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// One closed outline: from the tip at the bottom up the left side, over the round head, and down
// the mirrored right side. The head's centre lies at r + 6, so its top is at y = 6 for any width.
// With w = 100, r is 38 and the centre is at y = 44.
void pin(cairo_t* cr, double w, double h) {
  const double cx = w / 2, r = w * 0.38;
  cairo_move_to(cr, cx, h - 6);
  cairo_curve_to(cr, cx - r * 0.4, h * 0.7, cx - r * 1.05, h * 0.55, cx - r, r + 6);
  // With y pointing down, going from M_PI to 2 * M_PI passes over the top. The arc starts where
  // the left curve ended and ends where the right one begins, so no extra line appears.
  cairo_arc(cr, cx, r + 6, r, M_PI, 2 * M_PI);
  cairo_curve_to(cr, cx + r * 1.05, h * 0.55, cx + r * 0.4, h * 0.7, cx, h - 6);
  cairo_close_path(cr);
  set(cr, {0.9, 0.2, 0.2});
  cairo_fill_preserve(cr);
  set(cr, {0.45, 0.05, 0.05});
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  disc(cr, cx, r + 6, r * 0.42, kInk, {0.45, 0.05, 0.05}, 2);
}

// The shackle is stroked first and the body painted over it: the legs end at 0.5 w and the body
// starts at 0.46 w, which hides their round ends.
void lock(cairo_t* cr, double w) {
  stroke_width(cr, w * 0.1);
  set(cr, {0.25, 0.25, 0.3});
  cairo_arc(cr, w * 0.5, w * 0.42, w * 0.2, M_PI, 2 * M_PI);
  cairo_line_to(cr, w * 0.7, w * 0.5);
  // The right leg continues from the end of the arc. The left one needs a move of its own, since
  // the arc began on that side.
  cairo_move_to(cr, w * 0.3, w * 0.5);
  cairo_line_to(cr, w * 0.3, w * 0.42);
  cairo_stroke(cr);
  rounded_rect(cr, w * 0.18, w * 0.46, w * 0.64, w * 0.44, w * 0.08);
  set(cr, kGold);
  cairo_fill_preserve(cr);
  set(cr, {0.45, 0.3, 0.05});
  cairo_set_line_width(cr, w * 0.05);
  cairo_stroke(cr);
  set(cr, {0.35, 0.22, 0.05});
  cairo_arc(cr, w * 0.5, w * 0.64, w * 0.07, 0, 2 * M_PI);
  cairo_fill(cr);
}

void gear(cairo_t* cr, double w) {
  const double c = w / 2;
  set(cr, kInk);
  for (int i = 0; i < 8; ++i) {
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, i * M_PI / 4);
    cairo_rectangle(cr, -w * 0.07, -w * 0.42, w * 0.14, w * 0.2);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_arc(cr, c, c, w * 0.28, 0, 2 * M_PI);
  cairo_fill(cr);
  set(cr, {0.05, 0.2, 0.38});
  // The hole is painted, not cut out. Its blue equals the top colour of the header bar, so on
  // another background it would show as a blue dot.
  cairo_arc(cr, c, c, w * 0.11, 0, 2 * M_PI);
  cairo_fill(cr);
}

// Also serves as the fallback picture for names that have no painter. The rim ends at 0.42 w +
// 0.03 w = 0.45 w, leaving 0.05 w clear on each side.
void letter_disc(cairo_t* cr, double w, const char* letter, Rgb fill) {
  disc(cr, w / 2, w / 2, w * 0.42, fill, kInk, w * 0.06);
  set(cr, kInk);
  centered_text(cr, letter, w / 2, w / 2, w * 0.5);
}

void close_mark(cairo_t* cr, double w) {
  disc(cr, w / 2, w / 2, w * 0.42, {0.85, 0.25, 0.2}, kInk, w * 0.06);
  set(cr, kInk);
  // Has to come after disc, which sets its own line width for the rim.
  stroke_width(cr, w * 0.1);
  cairo_move_to(cr, w * 0.34, w * 0.34);
  cairo_line_to(cr, w * 0.66, w * 0.66);
  cairo_move_to(cr, w * 0.66, w * 0.34);
  cairo_line_to(cr, w * 0.34, w * 0.66);
  cairo_stroke(cr);
}

void down_arrow(cairo_t* cr, double w) {
  set(cr, {0.3, 0.35, 0.45});
  cairo_move_to(cr, w * 0.2, w * 0.35);
  cairo_line_to(cr, w * 0.8, w * 0.35);
  cairo_line_to(cr, w * 0.5, w * 0.7);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void depth(cairo_t* cr, double w) {
  set(cr, {0.1, 0.45, 0.7});
  stroke_width(cr, w * 0.07);
  for (double y : {0.18, 0.32}) {
    cairo_move_to(cr, w * 0.1, w * y);
    // The two control points lie 0.08 w above and then below the line, which gives one crest and
    // one trough. The next curve repeats this, so each line carries two waves.
    cairo_curve_to(cr, w * 0.3, w * (y - 0.08), w * 0.4, w * (y + 0.08), w * 0.55, w * y);
    cairo_curve_to(cr, w * 0.7, w * (y - 0.08), w * 0.8, w * (y + 0.08), w * 0.9, w * y);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, w * 0.5, w * 0.42);
  cairo_line_to(cr, w * 0.5, w * 0.82);
  cairo_stroke(cr);
  cairo_move_to(cr, w * 0.32, w * 0.66);
  cairo_line_to(cr, w * 0.5, w * 0.86);
  cairo_line_to(cr, w * 0.68, w * 0.66);
  cairo_stroke(cr);
}

// The only icon here that draws from rng, once for each weed, to vary the height of its tip
// between about 0.18 w and 0.24 w. The sand goes first, so that the half-round rock and the ball
// stand in front of it.
void sea_floor(cairo_t* cr, Rng& rng, double w) {
  cairo_rectangle(cr, w * 0.08, w * 0.62, w * 0.84, w * 0.26);
  set(cr, {0.9, 0.78, 0.5});
  cairo_fill(cr);
  set(cr, {0.45, 0.43, 0.42});
  cairo_arc(cr, w * 0.32, w * 0.62, w * 0.16, M_PI, 2 * M_PI);
  cairo_fill(cr);
  set(cr, {0.95, 0.5, 0.45});
  cairo_arc(cr, w * 0.66, w * 0.56, w * 0.08, 0, 2 * M_PI);
  cairo_fill(cr);
  set(cr, {0.2, 0.55, 0.3});
  stroke_width(cr, w * 0.05);
  for (double x : {0.78, 0.86}) {
    cairo_move_to(cr, w * x, w * 0.62);
    cairo_curve_to(cr, w * (x - 0.06), w * 0.45, w * (x + 0.06), w * 0.35, w * x,
                   w * (0.18 + rng.range(0, 0.06)));
    cairo_stroke(cr);
  }
}

void gift(cairo_t* cr, double w) {
  rounded_rect(cr, w * 0.16, w * 0.4, w * 0.68, w * 0.48, w * 0.05);
  set(cr, {0.85, 0.2, 0.3});
  cairo_fill(cr);
  set(cr, kGold);
  cairo_rectangle(cr, w * 0.44, w * 0.4, w * 0.12, w * 0.48);
  cairo_fill(cr);
  // The lid runs from 0.32 w to 0.44 w and so covers the top edge of the box, which starts at 0.4
  // w, along with the upper end of the ribbon.
  cairo_rectangle(cr, w * 0.12, w * 0.32, w * 0.76, w * 0.12);
  cairo_fill(cr);
  stroke_width(cr, w * 0.06);
  cairo_move_to(cr, w * 0.5, w * 0.32);
  // Both loops of the bow start and end at the knot at (0.5 w, 0.32 w), so a single stroke draws
  // them.
  cairo_curve_to(cr, w * 0.3, w * 0.05, w * 0.18, w * 0.3, w * 0.5, w * 0.32);
  cairo_curve_to(cr, w * 0.82, w * 0.3, w * 0.7, w * 0.05, w * 0.5, w * 0.32);
  cairo_stroke(cr);
}

void rig(cairo_t* cr, double w) {
  set(cr, kInk);
  stroke_width(cr, w * 0.06);
  cairo_move_to(cr, w * 0.15, w * 0.88);
  cairo_line_to(cr, w * 0.8, w * 0.1);
  cairo_stroke(cr);
  cairo_set_line_width(cr, w * 0.02);
  cairo_move_to(cr, w * 0.8, w * 0.1);
  cairo_line_to(cr, w * 0.8, w * 0.6);
  cairo_stroke(cr);
  disc(cr, w * 0.3, w * 0.7, w * 0.1, kGold, kInk, w * 0.03);
  cairo_arc(cr, w * 0.8, w * 0.62, w * 0.06, 0, 2 * M_PI);
  set(cr, {0.9, 0.25, 0.2});
  cairo_fill(cr);
}

// A shopping bag, wider at the bottom, with two cord handles and a fish on its side.
void shop(cairo_t* cr, double w) {
  set(cr, kInk);
  stroke_width(cr, w * 0.045);
  // Each handle spans 0.22 w, so the two end at 0.55 and 0.67. With their starts these are the
  // four places used for the holes below; move one list and the other must follow. The bag is
  // painted later and hides the lower ends.
  for (double x : {0.33, 0.45}) {  // the back handle, then the front one
    cairo_move_to(cr, w * x, w * 0.4);
    cairo_curve_to(cr, w * x, w * 0.08, w * (x + 0.22), w * 0.08, w * (x + 0.22), w * 0.4);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, w * 0.24, w * 0.34);
  cairo_line_to(cr, w * 0.76, w * 0.34);
  cairo_line_to(cr, w * 0.84, w * 0.86);
  cairo_line_to(cr, w * 0.16, w * 0.86);
  cairo_close_path(cr);
  set(cr, kGold);
  cairo_fill(cr);
  cairo_rectangle(cr, w * 0.24, w * 0.34, w * 0.52, w * 0.07);  // the folded top
  set(cr, mix(kGold, {0.5, 0.25, 0}, 0.35));
  cairo_fill(cr);
  for (double x : {0.33, 0.45, 0.55, 0.67}) {  // the holes the handles go through
    cairo_arc(cr, w * x, w * 0.44, w * 0.018, 0, 2 * M_PI);
    set(cr, {0.35, 0.22, 0.05});
    cairo_fill(cr);
  }
  // The fish: a body and a tail, facing right.
  cairo_save(cr);
  cairo_translate(cr, w * 0.5, w * 0.65);
  // A unit circle under this scale becomes an ellipse of half-widths 0.17 w and 0.09 w. The path
  // is not part of the state that cairo_restore brings back, so the body stays in place and is
  // filled in one go with the tail.
  cairo_scale(cr, w * 0.17, w * 0.09);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_move_to(cr, w * 0.36, w * 0.65);
  cairo_line_to(cr, w * 0.27, w * 0.58);
  cairo_line_to(cr, w * 0.27, w * 0.72);
  cairo_close_path(cr);
  set(cr, {0.12, 0.36, 0.62});
  cairo_fill(cr);
  cairo_arc(cr, w * 0.6, w * 0.635, w * 0.018, 0, 2 * M_PI);
  set(cr, kInk);
  cairo_fill(cr);
}

void mail(cairo_t* cr, double w) {
  rounded_rect(cr, w * 0.12, w * 0.26, w * 0.76, w * 0.5, w * 0.05);
  set(cr, kInk);
  cairo_fill(cr);
  set(cr, {0.05, 0.2, 0.38});
  stroke_width(cr, w * 0.05);
  cairo_move_to(cr, w * 0.14, w * 0.3);
  cairo_line_to(cr, w * 0.5, w * 0.56);
  cairo_line_to(cr, w * 0.86, w * 0.3);
  cairo_stroke(cr);
}

void book(cairo_t* cr, double w) {
  rounded_rect(cr, w * 0.18, w * 0.14, w * 0.64, w * 0.74, w * 0.05);
  set(cr, {0.25, 0.6, 0.45});
  cairo_fill(cr);
  set(cr, kInk);
  cairo_rectangle(cr, w * 0.22, w * 0.18, w * 0.08, w * 0.66);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, w * 0.55, w * 0.5);
  // The stretch turns the radius of 0.1 w into a half-width of 0.16 w, so the body ends at 0.71 w
  // and overlaps the tail, whose tip is at 0.69 w. The tail is filled separately.
  cairo_scale(cr, 1.6, 1);
  cairo_arc(cr, 0, 0, w * 0.1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_fill(cr);
  cairo_move_to(cr, w * 0.69, w * 0.5);
  cairo_line_to(cr, w * 0.8, w * 0.4);
  cairo_line_to(cr, w * 0.8, w * 0.6);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void trophy(cairo_t* cr, double w) {
  set(cr, kGold);
  cairo_move_to(cr, w * 0.26, w * 0.16);
  cairo_line_to(cr, w * 0.74, w * 0.16);
  cairo_curve_to(cr, w * 0.74, w * 0.5, w * 0.6, w * 0.58, w * 0.5, w * 0.58);
  cairo_curve_to(cr, w * 0.4, w * 0.58, w * 0.26, w * 0.5, w * 0.26, w * 0.16);
  cairo_fill(cr);
  stroke_width(cr, w * 0.05);
  cairo_arc(cr, w * 0.24, w * 0.28, w * 0.1, M_PI / 2, 3 * M_PI / 2);
  cairo_stroke(cr);
  // The negative arc runs from the bottom through angle 0 to the top, bulging right. A plain
  // cairo_arc between these angles would go round the left side, into the cup.
  cairo_arc_negative(cr, w * 0.76, w * 0.28, w * 0.1, M_PI / 2, -M_PI / 2);
  cairo_stroke(cr);
  cairo_rectangle(cr, w * 0.45, w * 0.56, w * 0.1, w * 0.16);
  cairo_fill(cr);
  cairo_rectangle(cr, w * 0.3, w * 0.72, w * 0.4, w * 0.1);
  cairo_fill(cr);
}

void records(cairo_t* cr, double w) {
  disc(cr, w / 2, w / 2, w * 0.38, {0.05, 0.2, 0.38}, kInk, w * 0.07);
  set(cr, kInk);
  stroke_width(cr, w * 0.06);
  cairo_move_to(cr, w * 0.5, w * 0.28);
  cairo_line_to(cr, w * 0.5, w * 0.5);
  cairo_line_to(cr, w * 0.66, w * 0.6);
  cairo_stroke(cr);
}

// Four quarter arcs of alternating colour, made by stroke width alone: 0.18 w on a radius of 0.3 w
// gives a ring from 0.21 w to 0.39 w. It does not call stroke_width, because round caps would make
// each quarter bulge into its neighbour.
void lifebuoy(cairo_t* cr, double w) {
  const double c = w / 2;
  cairo_set_line_width(cr, w * 0.18);
  for (int i = 0; i < 4; ++i) {
    set(cr, i % 2 ? kInk : Rgb{0.9, 0.25, 0.2});
    cairo_arc(cr, c, c, w * 0.3, i * M_PI / 2, (i + 1) * M_PI / 2);
    cairo_stroke(cr);
  }
}

void crown(cairo_t* cr, double w) {
  set(cr, kGold);
  cairo_move_to(cr, w * 0.14, w * 0.74);
  cairo_line_to(cr, w * 0.18, w * 0.3);
  cairo_line_to(cr, w * 0.36, w * 0.5);
  cairo_line_to(cr, w * 0.5, w * 0.2);
  cairo_line_to(cr, w * 0.64, w * 0.5);
  cairo_line_to(cr, w * 0.82, w * 0.3);
  cairo_line_to(cr, w * 0.86, w * 0.74);
  cairo_close_path(cr);
  cairo_fill(cr);
  set(cr, {0.85, 0.2, 0.3});
  cairo_arc(cr, w * 0.5, w * 0.6, w * 0.06, 0, 2 * M_PI);
  cairo_fill(cr);
}

}  // namespace

// Picks the painter by the last part of the path. Most painters take only the width and assume a
// square picture; pin and sushi_nigiri also take the height. A name without a branch gets a grey
// disc with a question mark, so a new icon needs its own branch before the final else.
void paint_lobby_icon(Canvas& c, Rng& rng, const PictureRequest& req) {
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height;
  const std::string name = leaf_of(req.path);
  if (name == "ground_badge")
    badge(cr, w);
  else if (name == "pin")
    pin(cr, w, h);
  else if (name == "lock")
    lock(cr, w);
  else if (name == "sushi")
    sushi_nigiri(cr, w, c.height);
  else if (name == "new_mark")
    letter_disc(cr, w, "N", {0.9, 0.15, 0.15});
  else if (name == "icon_settings")
    gear(cr, w);
  else if (name == "icon_info")
    letter_disc(cr, w, "i", {0.15, 0.5, 0.8});
  else if (name == "icon_close")
    close_mark(cr, w);
  else if (name == "icon_down")
    down_arrow(cr, w);
  else if (name == "icon_depth")
    depth(cr, w);
  else if (name == "icon_bottom")
    sea_floor(cr, rng, w);
  else if (name == "icon_event")
    gift(cr, w);
  else if (name == "icon_rig")
    rig(cr, w);
  else if (name == "icon_shop")
    shop(cr, w);
  else if (name == "icon_mail")
    mail(cr, w);
  else if (name == "icon_book")
    book(cr, w);
  else if (name == "icon_rank")
    trophy(cr, w);
  else if (name == "icon_records")
    records(cr, w);
  else if (name == "icon_help")
    lifebuoy(cr, w);
  else if (name == "icon_vip")
    crown(cr, w);
  else
    letter_disc(cr, w, "?", {0.4, 0.4, 0.45});
}

}  // namespace assetgen
