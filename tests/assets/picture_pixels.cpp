// PNG pixels through cairo (un-premultiplied) and the measures the asset checks use.
#include "picture_pixels.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

namespace asset_test {

Pixels read_png(const std::filesystem::path& file) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(file.string().c_str());
  // Cairo reports failure through the surface's status, not a null pointer, and even a failed
  // surface must be destroyed before the throw.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    throw std::runtime_error("cannot read " + file.string());
  }
  Pixels p;
  p.width = cairo_image_surface_get_width(s);
  p.height = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* d = cairo_image_surface_get_data(s);
  p.data.resize(static_cast<std::size_t>(p.width) * p.height);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      std::uint32_t v;
      // Cairo packs a pixel as a native-endian 32-bit word, so copying it whole keeps the shifts
      // below right on either byte order.
      std::copy_n(d + y * stride + x * 4, 4, reinterpret_cast<unsigned char*>(&v));
      const int a = static_cast<int>(v >> 24);
      // Undoes the alpha premultiplication, rounding to nearest: 64 at alpha 128 gives (16320 +
      // 64) / 128 = 128. Alpha 0 gives 0 rather than dividing by zero.
      auto un = [a](std::uint32_t c) {
        return a ? static_cast<int>(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a)) : 0;
      };
      p.data[static_cast<std::size_t>(y) * p.width + x] = {un((v >> 16) & 0xFF), un((v >> 8) & 0xFF),
                                                           un(v & 0xFF), a};
    }
  cairo_surface_destroy(s);
  return p;
}

int max_edge_alpha(const Pixels& p, int ring) {
  int most = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (x < ring || y < ring || x >= p.width - ring || y >= p.height - ring)
        most = std::max(most, p.at(x, y).a);
  return most;
}

// Counts pixels per colour bucket: at step 32 a red of 200 falls in bucket 6 and returns as 208,
// so the result can be off by half a step. A tie goes to the lowest bucket in r, g, b order; with
// no pixel above alpha 200 the result is all zeros.
Rgba main_colour(const Pixels& p, int step) {
  std::map<std::tuple<int, int, int>, int> counts;
  for (const Rgba& c : p.data)
    if (c.a > 200) ++counts[{c.r / step, c.g / step, c.b / step}];
  if (counts.empty()) return {};
  const auto best =
      std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; });
  const auto [r, g, b] = best->first;
  return {r * step + step / 2, g * step + step / 2, b * step + step / 2, 255};
}

// Weights each pixel by its alpha and ignores those at 32 or below, so a faint haze does not shift
// the centre. With none left it returns the default middle, 0.5, 0.5.
Centre opaque_centre(const Pixels& p) {
  double sx = 0, sy = 0, n = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (const int a = p.at(x, y).a; a > 32) {
        sx += x * a, sy += y * a, n += a;
      }
  if (n == 0) return {};
  return {sx / n / p.width, sy / n / p.height};
}

namespace {
// Turns an sRGB channel into linear light, which the luminance weights need.
double channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double luminance(glm::dvec3 c) {
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
}  // namespace

// Taking the larger luminance on top makes the order of the colours irrelevant.
double contrast(glm::dvec3 a, glm::dvec3 b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace asset_test
