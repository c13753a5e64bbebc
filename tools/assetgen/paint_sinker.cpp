// Sinker pictures in the shape their names say: split shot on the line, an egg with the line
// through it, a bell with a swivel eye, a bullet, a pyramid, a six-sided bank sinker and a
// long painted deep-drop weight, all in shaded lead.
#include <algorithm>
#include <cmath>
#include <string>

#include "pictures.h"

namespace assetgen {

namespace {

// Paints one sinker picture, its shape chosen by words in the leaf of the request's path. Each
// body takes the same steps: lay a cairo path, set a gradient or flat colour, fill while keeping
// the path, then stroke that path as a dark rim. The helpers work on one cairo context, so the
// path, colour and line width left by one step carry into the next. Paint order gives depth: line
// or eye first, body over it, details last.
constexpr Rgb kLead{0.46, 0.48, 0.52};

// Only sets the source, so the caller lays the path first and fills it after. For r = 100 the
// highlight is centred 35 left and 35 up, and the darkest stop comes 130 from there, which puts
// the shadow at the lower right.
void lead(cairo_t* cr, double cx, double cy, double r, Rgb base = kLead) {
  radial(cr, cx - r * 0.35, cy - r * 0.35, r * 0.05, r * 1.3,
         {{0, mix(base, {1, 1, 1}, 0.7)},
          {0.35, mix(base, {1, 1, 1}, 0.15)},
          {0.8, base},
          {1, mix(base, {0, 0, 0}, 0.5)}});
}

// cairo_stroke uses up the path, so callers fill with the preserving call first; a plain fill
// would leave nothing to outline.
void outline(cairo_t* cr, Rgb base = kLead) {
  set(cr, mix(base, {0, 0, 0}, 0.6));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void line_through(cairo_t* cr, double x, double y0, double y1) {
  set(cr, {0.2, 0.45, 0.35}, 0.9);
  cairo_set_line_width(cr, 1.8);
  cairo_move_to(cr, x, y0);
  cairo_line_to(cr, x, y1);
  cairo_stroke(cr);
}

// A brass swivel eye above (x, y).
void eye(cairo_t* cr, double x, double y) {
  set(cr, {0.78, 0.6, 0.25});
  cairo_set_line_width(cr, 3);
  // With a 3-wide stroke the ring reaches from y - 16.5 to y - 1.5, and the stem runs on to y + 2,
  // where the body painted later overlaps it. These sizes do not grow with the canvas.
  cairo_arc(cr, x, y - 9, 6, 0, 2 * M_PI);
  cairo_stroke(cr);
  cairo_rectangle(cr, x - 2.5, y - 4, 5, 6);
  cairo_fill(cr);
}

}  // namespace

void paint_sinker(Canvas& c, Rng& rng, const PictureRequest& req) {
  cairo_t* cr = c.cr;
  const double w = c.width, h = c.height, cx = w / 2;
  const std::string name = leaf_of(req.path);
  auto is = [&](const char* word) { return name.find(word) != std::string::npos; };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The first match wins, anywhere in the name: one holding both "egg" and "deep" becomes an egg.
  // A name with none of the words falls through to the bell.
  if (is("split") || is("shot")) {  // three split shots pinched on the line
    line_through(cr, cx, h * 0.06, h * 0.94);
    const double rs[] = {w * 0.15, w * 0.12, w * 0.09};
    for (int i = 0; i < 3; ++i) {
      const double y = h * (0.25 + 0.26 * i);
      cairo_arc(cr, cx, y, rs[i], 0, 2 * M_PI);
      lead(cr, cx, y, rs[i]);
      cairo_fill_preserve(cr);
      outline(cr);
      set(cr, {0.15, 0.15, 0.17});  // the split
      cairo_set_line_width(cr, 1.5);
      cairo_move_to(cr, cx - rs[i], y);
      cairo_line_to(cr, cx + rs[i], y);
      cairo_stroke(cr);
    }
  } else if (is("egg")) {
    line_through(cr, cx, h * 0.06, h * 0.94);
    ellipse(cr, cx, h * 0.5, w * 0.24, h * 0.33);
    lead(cr, cx, h * 0.5, w * 0.3);
    cairo_fill_preserve(cr);
    outline(cr);
    set(cr, {0.1, 0.1, 0.12});
    ellipse(cr, cx, h * 0.18, 3, 1.5);
    cairo_fill(cr);
  } else if (is("bullet")) {
    line_through(cr, cx, h * 0.06, h * 0.94);
    cairo_move_to(cr, cx, h * 0.14);
    cairo_curve_to(cr, cx + w * 0.16, h * 0.3, cx + w * 0.2, h * 0.6, cx + w * 0.2, h * 0.82);
    cairo_line_to(cr, cx - w * 0.2, h * 0.82);
    cairo_curve_to(cr, cx - w * 0.2, h * 0.6, cx - w * 0.16, h * 0.3, cx, h * 0.14);
    cairo_close_path(cr);
    lead(cr, cx, h * 0.55, w * 0.28);
    cairo_fill_preserve(cr);
    outline(cr);
  } else if (is("pyramid")) {  // three faces in light, half light and shade
    const double top = h * 0.22, base = h * 0.86, half = w * 0.34, front = h * 0.92;
    eye(cr, cx, top);
    cairo_move_to(cr, cx, top);
    cairo_line_to(cr, cx - half, base);
    cairo_line_to(cr, cx + w * 0.06, front);
    cairo_close_path(cr);
    set(cr, mix(kLead, {1, 1, 1}, 0.35));
    cairo_fill_preserve(cr);
    outline(cr);
    // Starts from the same top and front points as the light face, so the two share an edge; move
    // them together or a gap opens.
    cairo_move_to(cr, cx, top);
    cairo_line_to(cr, cx + w * 0.06, front);
    cairo_line_to(cr, cx + half, base - h * 0.04);
    cairo_close_path(cr);
    set(cr, mix(kLead, {0, 0, 0}, 0.25));
    cairo_fill_preserve(cr);
    outline(cr);
  } else if (is("bank")) {  // a six-sided teardrop with flats
    eye(cr, cx, h * 0.2);
    // Shares of the width from the centre line and of the height from the top, in order round the
    // outline. The first point meets the eye at 0.2.
    const double pts[][2] = {{0, 0.2},     {0.12, 0.38}, {0.2, 0.7},   {0.1, 0.88},
                             {-0.1, 0.88}, {-0.2, 0.7},  {-0.12, 0.38}};
    for (std::size_t i = 0; i < std::size(pts); ++i) {
      if (i == 0)
        cairo_move_to(cr, cx + w * pts[i][0], h * pts[i][1]);
      else
        cairo_line_to(cr, cx + w * pts[i][0], h * pts[i][1]);
    }
    cairo_close_path(cr);
    lead(cr, cx, h * 0.62, w * 0.3);
    cairo_fill_preserve(cr);
    outline(cr);
    set(cr, mix(kLead, {1, 1, 1}, 0.45), 0.7);  // the flats' edges
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, cx, h * 0.2);
    cairo_line_to(cr, cx - w * 0.04, h * 0.88);
    cairo_stroke(cr);
  } else if (is("deep")) {  // a long heavy torpedo, painted bright with a glow stripe
    const Rgb paint{0.98, 0.45, 0.1};
    eye(cr, cx, h * 0.2);
    // The corner radius is half the 0.26w width, so both ends become half circles.
    rounded_rect(cr, cx - w * 0.13, h * 0.2, w * 0.26, h * 0.74, w * 0.13);
    lead(cr, cx, h * 0.45, w * 0.35, paint);
    cairo_fill_preserve(cr);
    outline(cr, paint);
    set(cr, {0.75, 1, 0.6}, 0.9);
    for (int i = 0; i < 3; ++i) {
      cairo_rectangle(cr, cx - w * 0.13, h * (0.42 + 0.15 * i), w * 0.26, h * 0.04);
      cairo_fill(cr);
    }
    set(cr, {0.1, 0.1, 0.1});
    cairo_arc(cr, cx, h * 0.31, w * 0.045, 0, 2 * M_PI);  // a painted eye
    cairo_fill(cr);
  } else {  // the plain bell sinker
    eye(cr, cx, h * 0.24);
    cairo_move_to(cr, cx, h * 0.24);
    cairo_curve_to(cr, cx + w * 0.08, h * 0.3, cx + w * 0.28, h * 0.6, cx + w * 0.24, h * 0.76);
    // The control points pull toward 0.9h, but the curve only gets down to (2 * 0.76 + 6 * 0.9) /
    // 8 = 0.865h at the centre.
    cairo_curve_to(cr, cx + w * 0.2, h * 0.9, cx - w * 0.2, h * 0.9, cx - w * 0.24, h * 0.76);
    cairo_curve_to(cr, cx - w * 0.28, h * 0.6, cx - w * 0.08, h * 0.3, cx, h * 0.24);
    cairo_close_path(cr);
    lead(cr, cx, h * 0.6, w * 0.3);
    cairo_fill_preserve(cr);
    outline(cr);
  }
  (void)rng;
}

}  // namespace assetgen
