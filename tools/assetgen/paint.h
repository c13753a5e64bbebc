// Drawing helpers shared by the picture painters: a deterministic random source seeded from a
// resource path, colours, common cairo shapes, and the two things drawn alike wherever they
// show (the landing net and the sushi).
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include <cairo.h>

namespace assetgen {

// xorshift64*: the same sequence for the same seed on every machine.
class Rng {
 public:
  explicit Rng(std::string_view seed_text);
  double next();  // [0, 1)
  double range(double a, double b) { return a + (b - a) * next(); }
  int pick(int n) { return static_cast<int>(next() * n) % (n > 0 ? n : 1); }

 private:
  std::uint64_t state_;
};

struct Rgb {
  double r, g, b;
};
// Hue 0..360, saturation and value 0..1.
Rgb hsv(double h, double s, double v);
Rgb mix(Rgb a, Rgb b, double t);
void set(cairo_t* cr, Rgb c, double alpha = 1.0);

// A colour stop of a gradient: offset 0..1, colour, opacity.
struct Stop {
  double at;
  Rgb colour;
  double alpha = 1.0;
};
// Sets a linear gradient from (x0, y0) to (x1, y1) as the source.
void linear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
// Sets a radial gradient round (cx, cy) from radius r0 to r1 as the source.
void radial(cairo_t* cr, double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops);
// A soft-edged blob filled at (cx, cy): an elliptical radial fade from `alpha` at the centre,
// through `mid.alpha` × `alpha` at `mid.at`, to nothing at the edge (clouds, glows, shadows).
struct BlobMid {
  double at = 0.6;
  double alpha = 0.75;
};
void soft_blob(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha,
               BlobMid mid = {});
// An ellipse path centred at (cx, cy), tilted by `angle` radians.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0);
// Relative luminance (WCAG) and the contrast ratio of two colours.
double luminance(Rgb c);
double contrast(Rgb a, Rgb b);

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r);
// A five-pointed star centred at (cx, cy).
void star_path(cairo_t* cr, double cx, double cy, double outer, double inner);
// Runs `draw` on an unbounded recording, then paints what it drew into the box (x, y, w, h)
// of `target`, as large as fits and centred, keeping its proportions. The drawing may use any
// units; it is replayed on a picture of twice the size first, so the target's own transform
// only moves finished pixels.
void draw_fitted(cairo_t* target, double x, double y, double w, double h,
                 const std::function<void(cairo_t*)>& draw);

// A megaphone in the box (0, 0, w, h) facing right: mouthpiece, horn of colour `body` with its
// bell rim, grip, and two sound waves.
void megaphone(cairo_t* cr, double w, double h, Rgb body);

// The landing net, the same wherever it shows: a steel hoop with its bag of mesh on a wooden
// handle, in the box (0, 0, w, h).
void landing_net(cairo_t* cr, double w, double h);
// A piece of salmon nigiri, the same wherever sushi shows, in the box (0, 0, w, h).
void sushi_nigiri(cairo_t* cr, double w, double h);

// Centred text in the default sans face.
void centered_text(cairo_t* cr, const char* utf8, double cx, double cy, double size, bool bold = true);

// A transparent ARGB surface of w x h pixels with a context drawing on it.
struct Canvas {
  Canvas(int w, int h);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  // Writes the PNG; throws std::runtime_error when cairo cannot.
  void save(const char* png_path) const;
  cairo_surface_t* surface;
  cairo_t* cr;
  int width, height;
  // Small text files to write beside the PNG, by extension (".tip"): what the game must know
  // of where the painter put things.
  std::map<std::string, std::string> sidecars;
};

}  // namespace assetgen
