// The speaker of the tips: an old skipper in a yellow oilskin and a peaked cap with a white
// beard, in three poses by the picture's name: plain (a friendly look), "_smile" (eyes shut
// with laughter, mouth open, thumb up) and "_point" (one arm up, pointing, talking).
#include <algorithm>
#include <cmath>
#include <string>

#include "pictures.h"

namespace assetgen {

namespace {

// Paints a half figure of a man in one of three poses on a separate layer, then copies it to the
// canvas through a fade. The pose comes from words in the request's path and is handed to the body
// and the head, which change the arm, mouth, eyes and brows to suit. Both measure from the same
// width and height, and later shapes cover earlier ones, so the head goes on after the coat. The
// stroking helpers use up the current path and leave their colour and line width behind for the
// next step.
enum class Pose { Plain, Smile, Point };

constexpr Rgb kSkin{0.96, 0.78, 0.64}, kCheek{0.95, 0.55, 0.5}, kBeard{0.96, 0.96, 0.95},
    kBeardShade{0.78, 0.8, 0.84}, kCoat{0.98, 0.78, 0.16}, kCoatShade{0.78, 0.56, 0.08},
    kCap{0.12, 0.18, 0.36}, kInk{0.16, 0.12, 0.1};

// The stroke is centred on the shape's edge, so at width 3 the line covers 1.5 of the fill and
// adds 1.5 outside it. The path is gone afterwards.
void fill_outlined(cairo_t* cr, Rgb fill, Rgb line, double width = 3) {
  set(cr, fill);
  cairo_fill_preserve(cr);
  set(cr, line);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Strokes the current path round-capped in `colour` with its ink outline: `outer` wide in ink,
// then `inner` wide in the colour.
void stroke_inked(cairo_t* cr, Rgb colour, double outer, double inner) {
  set(cr, kInk);
  // The ink shows as half the difference on each side: 0.62s under 0.45s leaves a rim of 0.085s.
  // So `outer` must be the larger, and the first stroke must keep the path for the second.
  cairo_set_line_width(cr, outer);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  set(cr, colour);
  cairo_set_line_width(cr, inner);
  cairo_stroke(cr);
}

void hand(cairo_t* cr, double x, double y, double s, bool pointing, bool thumb_up) {
  ellipse(cr, x, y, s, s * 0.85);
  fill_outlined(cr, kSkin, kInk, 2.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (pointing) {  // index finger up and out
    // Starts inside the palm, so the finger looks joined to it. For s = 20 it runs from 6 right
    // and 10 up to 24 right and 34 up.
    cairo_move_to(cr, x + s * 0.3, y - s * 0.5);
    cairo_line_to(cr, x + s * 1.2, y - s * 1.7);
    stroke_inked(cr, kSkin, s * 0.62, s * 0.45);
  }
  if (thumb_up) {
    cairo_move_to(cr, x - s * 0.1, y - s * 0.6);
    cairo_line_to(cr, x - s * 0.15, y - s * 1.5);
    stroke_inked(cr, kSkin, s * 0.66, s * 0.48);
  }
  set(cr, kInk, 0.6);  // knuckles
  cairo_set_line_width(cr, 1.5);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, x + s * 0.1, y - s * 0.3 + i * s * 0.3);
    cairo_line_to(cr, x + s * 0.7, y - s * 0.3 + i * s * 0.3);
  }
  // The three lines are gathered into one path and stroked once, at -0.3s, 0 and +0.3s from the
  // palm's centre.
  cairo_stroke(cr);
}

void body(cairo_t* cr, double w, double h, Pose pose) {
  // Oilskin coat: shoulders, collar and buttons.
  cairo_move_to(cr, w * 0.1, h);
  cairo_curve_to(cr, w * 0.1, h * 0.72, w * 0.22, h * 0.63, w * 0.5, h * 0.62);
  cairo_curve_to(cr, w * 0.78, h * 0.63, w * 0.9, h * 0.72, w * 0.9, h);
  cairo_close_path(cr);
  linear(cr, w * 0.1, 0, w * 0.9, 0, {{0, kCoat}, {0.65, kCoat}, {1, kCoatShade}});
  cairo_fill_preserve(cr);
  set(cr, kInk);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, w * 0.36, h * 0.64);
  cairo_line_to(cr, w * 0.5, h * 0.8);
  cairo_line_to(cr, w * 0.64, h * 0.64);
  set(cr, kCoatShade);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  for (int i = 0; i < 2; ++i) {
    cairo_arc(cr, w * 0.5, h * (0.86 + 0.08 * i), w * 0.018, 0, 2 * M_PI);
    fill_outlined(cr, {0.3, 0.22, 0.12}, kInk, 1.5);
  }
  // The sleeve is stroked first and the hand covers its end. The plain pose takes neither branch
  // and shows no arm.
  if (pose == Pose::Point) {  // right arm raised, pointing up and out
    cairo_move_to(cr, w * 0.78, h * 0.7);
    cairo_curve_to(cr, w * 0.84, h * 0.6, w * 0.86, h * 0.5, w * 0.84, h * 0.4);
    stroke_inked(cr, kCoat, w * 0.11, w * 0.09);
    hand(cr, w * 0.84, h * 0.37, w * 0.05, true, false);
  } else if (pose == Pose::Smile) {  // a thumb up in front of the chest
    cairo_move_to(cr, w * 0.76, h * 0.95);
    cairo_curve_to(cr, w * 0.74, h * 0.86, w * 0.7, h * 0.8, w * 0.66, h * 0.8);
    stroke_inked(cr, kCoat, w * 0.11, w * 0.09);
    hand(cr, w * 0.64, h * 0.8, w * 0.05, false, true);
  }
}

void head(cairo_t* cr, double w, double h, Pose pose) {
  // The head is sized by the width but placed by the height, so the picture's proportions decide
  // how far the beard hangs over the coat. For w = h = 500, r is 100 and the chin reaches 200 +
  // 160 = 360, below the coat's top at 310.
  const double cx = w * 0.5, cy = h * 0.4, r = w * 0.2;
  // Painted before the face, which then hides the inner part of each ear.
  for (double side : {-1.0, 1.0}) {  // ears
    ellipse(cr, cx + side * r * 0.98, cy + r * 0.05, r * 0.18, r * 0.26);
    fill_outlined(cr, kSkin, kInk, 2.5);
  }
  ellipse(cr, cx, cy, r, r * 1.05);
  fill_outlined(cr, kSkin, kInk);
  // Cheeks, a round nose.
  for (double side : {-1.0, 1.0}) {
    radial(cr, cx + side * r * 0.5, cy + r * 0.18, 0, r * 0.24,
           {{0, kCheek, pose == Pose::Smile ? 0.9 : 0.6}, {1, kCheek, 0}});
    cairo_arc(cr, cx + side * r * 0.5, cy + r * 0.18, r * 0.24, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  // Beard round the jaw, mouth inside it, moustache over it.
  cairo_move_to(cr, cx - r * 0.98, cy + r * 0.05);
  cairo_curve_to(cr, cx - r * 1.05, cy + r * 1.2, cx - r * 0.4, cy + r * 1.55, cx, cy + r * 1.6);
  cairo_curve_to(cr, cx + r * 0.4, cy + r * 1.55, cx + r * 1.05, cy + r * 1.2, cx + r * 0.98, cy + r * 0.05);
  // The beard's upper edge sags to 0.425r below the face's centre in the middle, which leaves the
  // mouth line at 0.62r inside the beard.
  cairo_curve_to(cr, cx + r * 0.7, cy + r * 0.55, cx - r * 0.7, cy + r * 0.55, cx - r * 0.98, cy + r * 0.05);
  cairo_close_path(cr);
  linear(cr, 0, cy, 0, cy + r * 1.6, {{0, kBeard}, {1, kBeardShade}});
  cairo_fill_preserve(cr);
  set(cr, kInk);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  const double my = cy + r * 0.62;
  if (pose == Pose::Plain) {  // a small friendly smile
    // Cairo's y axis points down, so angles between 0 and pi trace the lower half of the circle
    // and the mouth curves up at its ends.
    cairo_arc(cr, cx, my - r * 0.12, r * 0.26, 0.35, M_PI - 0.35);
    set(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  } else {  // open mouth: a laugh, or talking
    // Depth of the mouth as a share of r. At the centre the lower lip lies 1.2 * open - 0.015
    // below the mouth line: 0.345r for the laugh, 0.249r for talking. The tongue ends at 0.31r and
    // 0.246r, so there is little room to enlarge it.
    const double open = pose == Pose::Smile ? 0.3 : 0.22;
    cairo_move_to(cr, cx - r * 0.32, my - r * 0.06);
    cairo_curve_to(cr, cx - r * 0.2, my + r * open * 1.6, cx + r * 0.2, my + r * open * 1.6, cx + r * 0.32,
                   my - r * 0.06);
    cairo_close_path(cr);
    fill_outlined(cr, {0.55, 0.12, 0.12}, kInk, 2.5);
    ellipse(cr, cx, my + r * open * 0.8, r * 0.13, r * 0.07);
    set(cr, {0.92, 0.45, 0.45});
    cairo_fill(cr);
  }
  for (double side : {-1.0, 1.0}) {  // moustache
    // Only the x offsets take the sign, so the halves mirror each other and meet at the centre,
    // just under the nose.
    cairo_move_to(cr, cx, cy + r * 0.42);
    cairo_curve_to(cr, cx + side * r * 0.25, cy + r * 0.28, cx + side * r * 0.55, cy + r * 0.35,
                   cx + side * r * 0.62, cy + r * 0.55);
    cairo_curve_to(cr, cx + side * r * 0.4, cy + r * 0.52, cx + side * r * 0.2, cy + r * 0.55, cx,
                   cy + r * 0.5);
    cairo_close_path(cr);
    fill_outlined(cr, kBeard, kInk, 2.5);
  }
  ellipse(cr, cx, cy + r * 0.25, r * 0.17, r * 0.14);
  fill_outlined(cr, {0.95, 0.62, 0.55}, kInk, 2.5);
  // Eyes and bushy brows.
  for (double side : {-1.0, 1.0}) {
    const double ex = cx + side * r * 0.38, ey = cy - r * 0.05;
    set(cr, kInk);
    if (pose == Pose::Smile) {  // shut with laughter
      cairo_set_line_width(cr, 4);
      // These angles lie above the centre, which gives an arch, the opposite of the mouth's arc.
      cairo_arc(cr, ex, ey + r * 0.06, r * 0.12, M_PI * 1.15, M_PI * 1.85);
      cairo_stroke(cr);
    } else {
      ellipse(cr, ex, ey, r * 0.075, r * 0.1);
      cairo_fill(cr);
      set(cr, {1, 1, 1});
      cairo_arc(cr, ex - r * 0.025, ey - r * 0.035, r * 0.028, 0, 2 * M_PI);
      cairo_fill(cr);
    }
    const double lift = pose == Pose::Point ? r * 0.08 : 0;
    // The side test lowers the outer end of each brow by 0.03r: the left end for the left eye, the
    // right end for the right one.
    cairo_move_to(cr, ex - r * 0.2, ey - r * 0.2 - lift + (side > 0 ? 0 : r * 0.03));
    cairo_curve_to(cr, ex - r * 0.05, ey - r * 0.34 - lift, ex + r * 0.12, ey - r * 0.32 - lift,
                   ex + r * 0.22, ey - r * 0.2 - lift + (side > 0 ? r * 0.03 : 0));
    stroke_inked(cr, kBeard, r * 0.13, r * 0.09);
  }
  // Peaked skipper's cap with a gold anchor badge.
  cairo_move_to(cr, cx - r * 1.02, cy - r * 0.42);
  cairo_curve_to(cr, cx - r * 1.1, cy - r * 1.3, cx + r * 1.1, cy - r * 1.3, cx + r * 1.02, cy - r * 0.42);
  cairo_close_path(cr);
  linear(cr, 0, cy - r * 1.2, 0, cy - r * 0.4, {{0, mix(kCap, {1, 1, 1}, 0.2)}, {1, kCap}});
  cairo_fill_preserve(cr);
  set(cr, kInk);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Comes after the brows, so it hides whatever part of them reaches above its lower edge, which
  // lies 0.255r above the face's centre in the middle.
  cairo_move_to(cr, cx - r * 1.05, cy - r * 0.42);  // peak
  cairo_curve_to(cr, cx - r * 0.5, cy - r * 0.2, cx + r * 0.5, cy - r * 0.2, cx + r * 1.05, cy - r * 0.42);
  cairo_curve_to(cr, cx + r * 0.5, cy - r * 0.5, cx - r * 0.5, cy - r * 0.5, cx - r * 1.05, cy - r * 0.42);
  cairo_close_path(cr);
  fill_outlined(cr, {0.06, 0.06, 0.08}, kInk, 2.5);
  set(cr, {0.95, 0.78, 0.3});
  cairo_set_line_width(cr, 3);
  const double ax = cx, ay = cy - r * 0.78;
  cairo_move_to(cr, ax, ay - r * 0.14);
  cairo_line_to(cr, ax, ay + r * 0.14);
  cairo_move_to(cr, ax - r * 0.1, ay - r * 0.06);
  cairo_line_to(cr, ax + r * 0.1, ay - r * 0.06);
  cairo_stroke(cr);
  // The lowest point is 0.02r + 0.12r = 0.14r below the badge's centre, exactly where the shank
  // ends.
  cairo_arc(cr, ax, ay + r * 0.02, r * 0.12, 0.2, M_PI - 0.2);
  cairo_stroke(cr);
}

}  // namespace

void paint_speaker(Canvas& c, Rng&, const PictureRequest& req) {
  // Searches the whole path, so a folder name counts too. "smile" is tested before "point", and a
  // path with neither gives the plain pose.
  const Pose pose = req.path.find("smile") != std::string::npos   ? Pose::Smile
                    : req.path.find("point") != std::string::npos ? Pose::Point
                                                                  : Pose::Plain;
  // Drawn on its own layer, then faded out towards the bottom edge (a half figure).
  Canvas figure(c.width, c.height);
  cairo_t* cr = figure.cr;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const double w = c.width * 0.96, h = c.height * 0.96;
  // Centres the 96% box with a 2% margin on each side. It moves only the layer's context, so the
  // copy below still lines up at 0, 0.
  cairo_translate(cr, c.width * 0.02, c.height * 0.02);
  body(cr, w, h, pose);
  head(cr, w, h, pose);
  // Only the alpha matters in a mask. For a height of 500 the figure is solid down to 400 and gone
  // at 498.
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, c.height * 0.8, 0, c.height - 2);
  cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
  cairo_set_source_surface(c.cr, figure.surface, 0, 0);
  cairo_mask(c.cr, fade);
  // cairo_mask does not take over the caller's reference, so the pattern is released here.
  cairo_pattern_destroy(fade);
}

}  // namespace assetgen
