// Drawing helpers shared by the picture painters: a deterministic random source seeded from a
// resource path, colours, and common cairo shapes.
#pragma once

#include <cstdint>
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

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r);
// A five-pointed star centred at (cx, cy).
void star_path(cairo_t* cr, double cx, double cy, double outer, double inner);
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
};

}  // namespace assetgen
