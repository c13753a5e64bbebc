// The lobby's map of the eleven fishing grounds, one wide picture that scrolls sideways: the
// coast runs along the top, from the beginner's sandy cove on the left past the harbour, the
// breakwater, beaches, reefs and cliffs to the open sea and its boat ground on the right; the
// sea deepens from the shore down and to the right. The ground buttons stand on the marked
// places (kLobbyGrounds, the same places as in the lobby's scene file).
#include <array>
#include <cmath>

#include "lobby_pictures.h"

namespace assetgen {

namespace {

// All painters below work in these fixed picture units, with y growing downwards, and none of them
// reads the canvas's own width or height. A canvas of another size would be cropped or left partly
// bare unless its context is already scaled.
constexpr double kMapW = 2400, kMapH = 480;

// Ground places in picture pixels from the top-left (the scene's badges, y flipped).
struct Place {
  double x, y;
};
// The order matters twice: paint_lobby_map pairs each place with the painter at the same index,
// and route joins the places from first to last.
constexpr std::array<Place, 11> kGrounds = {{{160, 230},
                                             {380, 180},
                                             {600, 270},
                                             {820, 190},
                                             {1040, 280},
                                             {1260, 200},
                                             {1480, 310},
                                             {1700, 190},
                                             {1920, 290},
                                             {2120, 200},
                                             {2300, 330}}};

// Coast line: distance of the shore from the top edge at x.
double coast_y(double x) {
  // The x values must rise strictly, since the lookup takes the first knot at or right of x and
  // divides by the gap to the knot before it. The last knot lies above the picture, so the land
  // runs out before the right edge.
  static constexpr std::array<Place, 14> kCoast = {{{0, 150},
                                                    {250, 140},
                                                    {420, 110},
                                                    {560, 150},
                                                    {700, 100},
                                                    {900, 120},
                                                    {1080, 150},
                                                    {1250, 90},
                                                    {1450, 110},
                                                    {1680, 110},
                                                    {1900, 100},
                                                    {2120, 120},
                                                    {2230, 40},
                                                    {2400, -40}}};
  for (std::size_t i = 1; i < kCoast.size(); ++i) {
    if (x <= kCoast[i].x) {
      const double t = (x - kCoast[i - 1].x) / (kCoast[i].x - kCoast[i - 1].x);
      // Smoothstep easing is flat at both ends, so neighbouring pieces meet at a knot without a
      // corner. At x = 335, halfway from 250 to 420, t and s are 0.5, the eased height is 125, and
      // the sine ripple adds about 3.5.
      const double s = t * t * (3 - 2 * t);
      return kCoast[i - 1].y + (kCoast[i].y - kCoast[i - 1].y) * s + 6 * std::sin(x * 0.045);
    }
  }
  return kCoast.back().y;
}

// Fills the path the caller has already built and uses it up. Outside the two gradient points the
// end colours simply continue.
void fill_linear(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb a, Rgb b, double alpha = 1) {
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgba(g, 0, a.r, a.g, a.b, alpha);
  cairo_pattern_add_color_stop_rgba(g, 1, b.r, b.g, b.b, alpha);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this one has to be released here.
  cairo_pattern_destroy(g);
}

// Only builds a closed path; the caller sets the colour and fills. Each blob takes 14 numbers from
// rng, so changing kPoints also changes the random details of what is painted afterwards.
void blob(cairo_t* cr, Rng& rng, double cx, double cy, double rx, double ry) {
  constexpr int kPoints = 14;
  for (int i = 0; i <= kPoints; ++i) {
    const double a = 2 * M_PI * i / kPoints;
    const double k = i == kPoints ? 1.0 : rng.range(0.8, 1.15);
    const double x = cx + std::cos(a) * rx * k, y = cy + std::sin(a) * ry * k;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void sea(cairo_t* cr, Rng& rng) {
  cairo_rectangle(cr, 0, 0, kMapW, kMapH);
  // The axis is much longer sideways than down, so this gradient darkens almost purely to the
  // right: the bottom-left corner is only about 2% along it. The next fill adds the darkening
  // towards the bottom.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, kMapW, kMapH * 0.6);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.16, 0.62, 0.74);
  cairo_pattern_add_color_stop_rgb(g, 0.55, 0.07, 0.42, 0.62);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.03, 0.2, 0.42);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Deeper water away from the shore.
  cairo_rectangle(cr, 0, 0, kMapW, kMapH);
  fill_linear(cr, 0, 120, 0, kMapH, {0.05, 0.3, 0.5}, {0.0, 0.1, 0.25}, 0.45);
  // Shallows along the shore.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Widest band first, with alpha 0.12, 0.24 and 0.36 for 48, 32 and 16 px from the shore. Every
  // band starts at the top edge, so they overlap: the innermost 16 px gets all three, about 57%
  // cover in total. The part over the coast is hidden later by land.
  for (int band = 3; band >= 1; --band) {
    cairo_move_to(cr, 0, 0);
    for (double x = 0; x <= kMapW; x += 10) cairo_line_to(cr, x, coast_y(x) + band * 16);
    cairo_line_to(cr, kMapW, 0);
    cairo_close_path(cr);
    set(cr, {0.45, 0.85, 0.85}, 0.12 * (4 - band));
    cairo_fill(cr);
  }
  // Wave marks.
  set(cr, {1, 1, 1}, 0.35);
  cairo_set_line_width(cr, 2.5);
  // Nothing saves the context state here, so this round cap and the round join above stay in force
  // for the painters called after sea.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 160; ++i) {
    const double x = rng.range(0, kMapW), y = rng.range(0, kMapH);
    // Marks on land or within 30 px of the shore are dropped and not drawn again, so 160 is an
    // upper limit.
    if (y < coast_y(x) + 30) continue;
    const double w = rng.range(10, 20);
    cairo_move_to(cr, x - w, y);
    cairo_curve_to(cr, x - w / 2, y - 6, x, y - 6, x + w / 2, y);
    cairo_stroke(cr);
  }
}

// Must run after sea, whose shallows also cover the coast strip, and before the ground painters,
// which draw over the shore.
void land(cairo_t* cr, Rng& rng) {
  // Beach rim, then grass and hills above it.
  cairo_move_to(cr, 0, -10);
  for (double x = 0; x <= kMapW; x += 8) cairo_line_to(cr, x, coast_y(x));
  cairo_line_to(cr, kMapW, -10);
  cairo_close_path(cr);
  set(cr, {0.93, 0.84, 0.6});
  cairo_fill(cr);
  cairo_move_to(cr, 0, -10);
  // The grass edge lies 8 to 20 px above the shore line, which leaves a sand rim of varying width
  // from the first polygon.
  for (double x = 0; x <= kMapW; x += 8) cairo_line_to(cr, x, coast_y(x) - 14 - 6 * std::sin(x * 0.013));
  cairo_line_to(cr, kMapW, -10);
  cairo_close_path(cr);
  fill_linear(cr, 0, 0, 0, 150, {0.3, 0.55, 0.28}, {0.45, 0.7, 0.35});
  // Hills and tree clumps.
  for (int i = 0; i < 70; ++i) {
    const double x = rng.range(0, 2250);
    // Clump centres stay at least 26 px above the shore at their x, while a blob reaches down 18.4
    // px at most (16 * 1.15).
    const double top = coast_y(x) - 26;
    // Where the shore is nearer than 46 px to the top edge there is too little land for a clump;
    // the test also keeps the range below the right way round.
    if (top < 20) continue;
    const double y = rng.range(8, top);
    set(cr, mix({0.18, 0.42, 0.2}, {0.3, 0.5, 0.22}, rng.next()));
    blob(cr, rng, x, y, rng.range(12, 26), rng.range(8, 16));
    cairo_fill(cr);
  }
}

void sandy_cove(cairo_t* cr, Rng& rng, Place p) {
  // A wide beach and parasols.
  cairo_move_to(cr, p.x - 160, coast_y(p.x - 160) - 40);
  // The control points pull the sand out over the water: around x = 150 the curve comes down to
  // about y = 182, while the shore there is near 146. The other edges lie on land.
  cairo_curve_to(cr, p.x - 100, p.y - 20, p.x + 80, p.y - 30, p.x + 140, coast_y(p.x + 140) - 20);
  cairo_line_to(cr, p.x + 140, coast_y(p.x + 140) - 60);
  cairo_line_to(cr, p.x - 160, coast_y(p.x - 160) - 70);
  cairo_close_path(cr);
  set(cr, {0.96, 0.88, 0.64});
  cairo_fill(cr);
  const Rgb colours[] = {{0.9, 0.25, 0.2}, {0.2, 0.5, 0.9}, {0.95, 0.75, 0.1}};
  // The loop count has to match the number of colours, which are indexed by i.
  for (int i = 0; i < 3; ++i) {
    const double x = p.x - 110 + i * 80 + rng.range(-8, 8), y = p.y - 90 + rng.range(-6, 6);
    set(cr, {0.45, 0.35, 0.25});
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + 22);
    cairo_stroke(cr);
    // With y pointing down, angles from pi to 2 pi give the upper half circle. The canopy is
    // filled after the pole and so covers its top.
    cairo_arc(cr, x, y, 14, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    set(cr, colours[i]);
    cairo_fill(cr);
  }
}

// Here y is a line inside the wall, not the ground: the wall runs from y - 10 to y + 8 and the
// roof peaks at y - 22.
void house(cairo_t* cr, double x, double y, Rgb roof) {
  set(cr, {0.95, 0.93, 0.88});
  cairo_rectangle(cr, x - 12, y - 10, 24, 18);
  cairo_fill(cr);
  set(cr, roof);
  cairo_move_to(cr, x - 15, y - 10);
  cairo_line_to(cr, x, y - 22);
  cairo_line_to(cr, x + 15, y - 10);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// The deck line is at y, with the hull below it and the cabin above; s scales the boat about (x,
// y).
void boat(cairo_t* cr, double x, double y, double s, Rgb hull) {
  cairo_move_to(cr, x - 22 * s, y);
  cairo_line_to(cr, x + 22 * s, y);
  cairo_line_to(cr, x + 15 * s, y + 9 * s);
  cairo_line_to(cr, x - 16 * s, y + 9 * s);
  cairo_close_path(cr);
  set(cr, hull);
  cairo_fill(cr);
  set(cr, {0.97, 0.97, 0.95});
  cairo_rectangle(cr, x - 8 * s, y - 10 * s, 12 * s, 10 * s);
  cairo_fill(cr);
}

void harbour(cairo_t* cr, Rng& rng, Place p) {
  // Each house takes the shore height at its own x, so the row follows the coast. Odd ones stand
  // 18 px higher, and numbers 0, 3 and 6 get the blue roof.
  for (int i = 0; i < 7; ++i)
    house(cr, p.x - 90 + i * 30, coast_y(p.x - 90 + i * 30) - 30 - (i % 2) * 18,
          i % 3 ? Rgb{0.75, 0.25, 0.2} : Rgb{0.25, 0.4, 0.65});
  set(cr, {0.55, 0.4, 0.28});
  // Jetties start 4 px inside the shore, 80 px apart. The two boats below are placed to lie in the
  // gaps between them.
  for (int i = 0; i < 3; ++i) {
    const double x = p.x - 80 + i * 80;
    cairo_rectangle(cr, x - 6, coast_y(x) - 4, 12, 70 + rng.range(0, 20));
    cairo_fill(cr);
  }
  boat(cr, p.x - 40, p.y + 10, 1.0, {0.85, 0.3, 0.2});
  boat(cr, p.x + 45, p.y + 30, 0.9, {0.2, 0.45, 0.75});
}

// The foot of the tower is at y; the tower rises 46 * s and the top of the lamp reaches 57 * s.
void lighthouse(cairo_t* cr, double x, double y, double s) {
  cairo_move_to(cr, x - 9 * s, y);
  cairo_line_to(cr, x + 9 * s, y);
  cairo_line_to(cr, x + 6 * s, y - 46 * s);
  cairo_line_to(cr, x - 6 * s, y - 46 * s);
  cairo_close_path(cr);
  set(cr, {0.97, 0.97, 0.95});
  cairo_fill(cr);
  set(cr, {0.85, 0.15, 0.15});
  // Each value is a height as a share of the tower. For s = 1 the stripes cover 7.5 to 16.5 and
  // 23.6 to 32.6 px above the foot.
  for (double band : {0.25, 0.6}) {
    cairo_rectangle(cr, x - 8 * s, y - 46 * s * band - 5 * s, 16 * s, 9 * s);
    cairo_fill(cr);
  }
  set(cr, {1, 0.9, 0.4});
  cairo_arc(cr, x, y - 51 * s, 6 * s, 0, 2 * M_PI);
  cairo_fill(cr);
}

void breakwater(cairo_t* cr, Rng& rng, Place p) {
  set(cr, {0.62, 0.63, 0.66});
  cairo_set_line_width(cr, 18);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, p.x - 110, coast_y(p.x - 110));
  cairo_curve_to(cr, p.x - 80, p.y - 20, p.x - 10, p.y + 10, p.x + 70, p.y + 40);
  cairo_stroke(cr);
  set(cr, {0.45, 0.46, 0.5});
  for (int i = 0; i < 16; ++i) {
    const double t = i / 15.0;
    const double x = p.x - 100 + t * 165, y = coast_y(p.x - 110) + t * (p.y + 40 - coast_y(p.x - 110));
    cairo_rectangle(cr, x + rng.range(-4, 4), y + rng.range(2, 6), 9, 6);
    cairo_fill(cr);
  }
  // Drawn last, so that the tower's foot stands over the rounded end of the wall.
  lighthouse(cr, p.x + 74, p.y + 38, 1.1);
}

void pebbles(cairo_t* cr, Rng& rng, Place p) {
  for (int i = 0; i < 140; ++i) {
    const double x = p.x + rng.range(-130, 130);
    // Taking the shore at each pebble's own x makes the strip follow the coast, from 34 px above
    // the shore to 6 px below it.
    const double y = coast_y(x) + rng.range(-34, 6);
    set(cr, mix({0.55, 0.55, 0.58}, {0.85, 0.83, 0.8}, rng.next()));
    cairo_arc(cr, x, y, rng.range(2, 5), 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

// The spread limits the rock centres, sideways in full and vertically by half; a rock's outline
// can reach about 16 px further.
void rocks(cairo_t* cr, Rng& rng, double cx, double cy, int count, double spread) {
  for (int i = 0; i < count; ++i) {
    const double x = cx + rng.range(-spread, spread), y = cy + rng.range(-spread * 0.5, spread * 0.5);
    set(cr, mix({0.35, 0.33, 0.32}, {0.55, 0.52, 0.5}, rng.next()));
    blob(cr, rng, x, y, rng.range(6, 14), rng.range(5, 10));
    cairo_fill(cr);
  }
}

void kelp_point(cairo_t* cr, Rng& rng, Place p) {
  // A rocky point reaching into the sea with kelp around it.
  set(cr, {0.48, 0.45, 0.42});
  // The point hangs on the coast line, not on p.y, so it stays joined to the land if the ground's
  // place moves. The kelp below is scattered around p itself.
  blob(cr, rng, p.x - 40, coast_y(p.x - 40) + 20, 60, 40);
  cairo_fill(cr);
  rocks(cr, rng, p.x - 30, coast_y(p.x - 30) + 50, 10, 40);
  for (int i = 0; i < 18; ++i) {
    const double x = p.x + rng.range(-120, 120), y = p.y + rng.range(-50, 60);
    set(cr, {0.12, 0.38, 0.2}, 0.7);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, x, y + 12);
    cairo_curve_to(cr, x - 6, y + 4, x + 6, y - 4, x, y - 14);
    cairo_stroke(cr);
  }
}

void coral(cairo_t* cr, Rng& rng, double cx, double cy, double spread, int count) {
  // The pick in the loop uses a literal 3, which must stay equal to the number of colours here.
  const Rgb colours[] = {{0.98, 0.5, 0.45}, {0.98, 0.7, 0.3}, {0.85, 0.4, 0.7}};
  for (int i = 0; i < count; ++i) {
    set(cr, colours[rng.pick(3)], 0.85);
    blob(cr, rng, cx + rng.range(-spread, spread), cy + rng.range(-spread * 0.5, spread * 0.5),
         rng.range(5, 10), rng.range(4, 8));
    cairo_fill(cr);
  }
}

void coral_lagoon(cairo_t* cr, Rng& rng, Place p) {
  // A sand bar closing a bright lagoon.
  cairo_save(cr);
  // The scale applies while the arc is added, and the path outlives cairo_restore. This gives an
  // ellipse of 142.5 by 75 px without leaving later drawing stretched.
  cairo_translate(cr, p.x, p.y - 10);
  cairo_scale(cr, 1.9, 1);
  cairo_arc(cr, 0, 0, 75, 0, 2 * M_PI);
  cairo_restore(cr);
  set(cr, {0.95, 0.87, 0.62});
  cairo_fill(cr);
  cairo_save(cr);
  // Centred 4 px higher than the sand, so the bar is thicker below (17 px) than above (9 px).
  cairo_translate(cr, p.x, p.y - 14);
  cairo_scale(cr, 1.9, 1);
  cairo_arc(cr, 0, 0, 62, 0, 2 * M_PI);
  cairo_restore(cr);
  set(cr, {0.35, 0.85, 0.85});
  cairo_fill(cr);
  coral(cr, rng, p.x, p.y - 10, 100, 40);
}

void palm(cairo_t* cr, double x, double y) {
  set(cr, {0.5, 0.36, 0.2});
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x + 2, y - 8, x + 4, y - 14, x + 3, y - 20);
  cairo_stroke(cr);
  set(cr, {0.15, 0.55, 0.25});
  for (int i = 0; i < 5; ++i) {
    // Angles run from -pi to 0 in quarter-pi steps. Frond ends land at -16, -11, 0, 11 and 16 px
    // from the crown, all 6 px below it.
    const double a = -M_PI + i * M_PI / 4;
    cairo_move_to(cr, x + 3, y - 20);
    cairo_curve_to(cr, x + 3 + std::cos(a) * 8, y - 26, x + 3 + std::cos(a) * 14,
                   y - 20 + std::sin(a + M_PI) * 2, x + 3 + std::cos(a) * 16, y - 14);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

void reef_islet(cairo_t* cr, Rng& rng, Place p) {
  set(cr, {0.5, 0.85, 0.85}, 0.55);
  blob(cr, rng, p.x + 10, p.y - 10, 120, 70);
  cairo_fill(cr);
  set(cr, {0.93, 0.85, 0.6});
  // Sand, green and palm are painted in this order, each on top of the one before.
  blob(cr, rng, p.x + 60, p.y - 40, 50, 28);
  cairo_fill(cr);
  set(cr, {0.3, 0.55, 0.28});
  blob(cr, rng, p.x + 62, p.y - 44, 34, 18);
  cairo_fill(cr);
  palm(cr, p.x + 55, p.y - 44);
  rocks(cr, rng, p.x - 40, p.y + 10, 8, 50);
  coral(cr, rng, p.x - 10, p.y + 30, 80, 18);
}

void cliff_shore(cairo_t* cr, Rng& rng, Place p) {
  for (int i = 0; i < 9; ++i) {
    // The slabs are 32 px apart, 36 px wide at the top and 32 px at the foot, so on level shore
    // they leave no gaps. They reach 40 px or more above the shore and so cover the sand rim.
    const double x = p.x - 130 + i * 32;
    const double y = coast_y(x);
    cairo_move_to(cr, x - 18, y - 40);
    cairo_line_to(cr, x + 18, y - 44);
    cairo_line_to(cr, x + 16, y + 4);
    cairo_line_to(cr, x - 16, y + 6);
    cairo_close_path(cr);
    set(cr, mix({0.45, 0.36, 0.3}, {0.62, 0.52, 0.44}, rng.next()));
    cairo_fill(cr);
  }
  rocks(cr, rng, p.x, coast_y(p.x) + 24, 12, 110);
}

void turtle_atoll(cairo_t* cr, Rng& rng, Place p) {
  cairo_save(cr);
  cairo_translate(cr, p.x, p.y);
  cairo_scale(cr, 1.5, 1);
  cairo_arc(cr, 0, 0, 80, 0, 2 * M_PI);
  cairo_restore(cr);
  set(cr, {0.93, 0.85, 0.6});
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, p.x, p.y);
  cairo_scale(cr, 1.5, 1);
  cairo_arc(cr, 0, 0, 62, 0, 2 * M_PI);
  cairo_restore(cr);
  set(cr, {0.35, 0.85, 0.82});
  cairo_fill(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = 2 * M_PI * i / 8 + rng.range(-0.1, 0.1);
    // The 108 by 72 ellipse runs along the middle of the sand ring, between the lagoon (93 by 62)
    // and the outer edge (120 by 80).
    palm(cr, p.x + std::cos(a) * 108, p.y + std::sin(a) * 72 + 6);
  }
  // A turtle in the lagoon.
  set(cr, {0.25, 0.5, 0.3});
  cairo_save(cr);
  cairo_translate(cr, p.x + 70, p.y + 6);
  cairo_scale(cr, 1.3, 1);
  cairo_arc(cr, 0, 0, 9, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_fill(cr);
  // The head just overlaps the shell's right end and still fits inside the lagoon.
  cairo_arc(cr, p.x + 85, p.y + 6, 4, 0, 2 * M_PI);
  cairo_fill(cr);
}

void far_cape(cairo_t* cr, Rng& rng, Place p) {
  // A long cape with a lighthouse at its tip.
  cairo_move_to(cr, p.x - 120, coast_y(p.x - 120) - 4);
  cairo_curve_to(cr, p.x - 60, p.y - 70, p.x + 30, p.y - 40, p.x + 90, p.y - 62);
  cairo_curve_to(cr, p.x + 110, p.y - 80, p.x + 60, coast_y(p.x + 60) - 10, p.x + 40, coast_y(p.x + 40) - 20);
  cairo_close_path(cr);
  set(cr, {0.93, 0.84, 0.6});
  // Keeps the path, so the translucent green covers the same outline and the sand tints it.
  cairo_fill_preserve(cr);
  set(cr, {0.35, 0.58, 0.3}, 0.7);
  cairo_fill(cr);
  rocks(cr, rng, p.x + 96, p.y - 54, 6, 22);
  lighthouse(cr, p.x + 86, p.y - 70, 0.8);
}

void open_sea(cairo_t* cr, Rng& rng, Place p) {
  // Deep water, a trawler and its wake.
  set(cr, {0.0, 0.06, 0.2}, 0.35);
  // The patch runs past the right edge of the picture, so the dark water has no visible end there.
  blob(cr, rng, p.x, p.y, 170, 120);
  cairo_fill(cr);
  set(cr, {1, 1, 1}, 0.5);
  cairo_set_line_width(cr, 3);
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, p.x - 40 - i * 22, p.y - 60 - i * 6);
    cairo_line_to(cr, p.x - 60 - i * 26, p.y - 50 - i * 10);
    cairo_stroke(cr);
  }
  const double x = p.x - 10, y = p.y - 70;
  // Painted after the wake, so the hull covers its near end; y is the deck line, 70 px above the
  // ground's place.
  cairo_move_to(cr, x - 40, y);
  cairo_line_to(cr, x + 44, y);
  cairo_line_to(cr, x + 32, y + 16);
  cairo_line_to(cr, x - 32, y + 16);
  cairo_close_path(cr);
  set(cr, {0.8, 0.2, 0.15});
  cairo_fill(cr);
  set(cr, {0.97, 0.97, 0.95});
  cairo_rectangle(cr, x - 18, y - 20, 26, 20);
  cairo_fill(cr);
  set(cr, {0.3, 0.3, 0.35});
  cairo_set_line_width(cr, 2.5);
  cairo_move_to(cr, x + 20, y);
  cairo_line_to(cr, x + 20, y - 34);
  cairo_line_to(cr, x + 42, y - 6);
  cairo_stroke(cr);
}

void route(cairo_t* cr) {
  // A dotted route from ground to ground.
  const double dashes[] = {2, 12};
  cairo_set_dash(cr, dashes, 2, 0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 4);
  set(cr, {1, 1, 1}, 0.6);
  cairo_move_to(cr, kGrounds[0].x, kGrounds[0].y);
  for (std::size_t i = 1; i < kGrounds.size(); ++i) {
    const Place a = kGrounds[i - 1], b = kGrounds[i];
    // Both control points lie 40 px below their ends, so each leg sags 30 px at its middle. From
    // (160, 230) to (380, 180) the curve passes y = 235, where a straight line would be at 205.
    cairo_curve_to(cr, (a.x * 2 + b.x) / 3, a.y + 40, (a.x + b.x * 2) / 3, b.y + 40, b.x, b.y);
  }
  cairo_stroke(cr);
  // Dashes would otherwise stay on and break up the compass ring.
  cairo_set_dash(cr, nullptr, 0, 0);
}

void compass(cairo_t* cr, double x, double y, double r) {
  set(cr, {1, 1, 1}, 0.75);
  cairo_set_line_width(cr, 2);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    // The first needle points up because y grows downwards; it is the red one, under the letter N.
    // The others follow clockwise.
    const double a = i * M_PI / 2 - M_PI / 2;
    cairo_move_to(cr, x + std::cos(a) * r * 0.95, y + std::sin(a) * r * 0.95);
    cairo_line_to(cr, x + std::cos(a + M_PI / 2) * r * 0.18, y + std::sin(a + M_PI / 2) * r * 0.18);
    cairo_line_to(cr, x + std::cos(a - M_PI / 2) * r * 0.18, y + std::sin(a - M_PI / 2) * r * 0.18);
    cairo_close_path(cr);
    if (i == 0)
      set(cr, {0.9, 0.3, 0.25}, 0.9);
    else
      set(cr, {1, 1, 1}, 0.75);
    cairo_fill(cr);
  }
  set(cr, {1, 1, 1}, 0.85);
  centered_text(cr, "N", x, y - r - 12, 16);
}

}  // namespace

// Paints back to front on one context: sea, land, the grounds, then the route and compass over
// everything. The request is not used.
void paint_lobby_map(Canvas& c, Rng& rng, const PictureRequest&) {
  cairo_t* cr = c.cr;
  sea(cr, rng);
  land(cr, rng);
  using Feature = void (*)(cairo_t*, Rng&, Place);
  // Keep this list as long as kGrounds and in the same order, since the loop indexes it by ground.
  // All painters draw from the same rng, so an extra draw in one changes the details of those
  // after it.
  constexpr Feature kFeatures[] = {sandy_cove, harbour,     breakwater,   pebbles,  kelp_point, coral_lagoon,
                                   reef_islet, cliff_shore, turtle_atoll, far_cape, open_sea};
  for (std::size_t i = 0; i < kGrounds.size(); ++i) kFeatures[i](cr, rng, kGrounds[i]);
  route(cr);
  compass(cr, 60, 410, 34);
}

}  // namespace assetgen
