// Reading generated pictures back for the asset checks: RGBA pixels of a PNG and a few
// measures of them (colour at a point, share of transparent edge pixels), and the contrast of
// two colours.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/vec3.hpp>

namespace asset_test {

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;  // 0..255, not premultiplied
};

struct Pixels {
  int width = 0, height = 0;
  std::vector<Rgba> data;
  const Rgba& at(int x, int y) const { return data[static_cast<std::size_t>(y) * width + x]; }
  // The colour at a point given as shares of the width and height.
  const Rgba& at_share(double sx, double sy) const {
    return at(static_cast<int>(sx * (width - 1)), static_cast<int>(sy * (height - 1)));
  }
};

// Throws std::runtime_error when the file is not a readable PNG.
Pixels read_png(const std::filesystem::path& file);

// Largest alpha found in the outermost `ring` pixels round the picture.
int max_edge_alpha(const Pixels& p, int ring = 1);

// The most common opaque colour, each channel quantised to `step` (its centre is returned).
Rgba main_colour(const Pixels& p, int step = 32);

// The centre of mass of the opaque pixels, as shares of the width and height.
struct Centre {
  double x = 0.5, y = 0.5;
};
Centre opaque_centre(const Pixels& p);

// The WCAG contrast ratio of two colours (channels 0..1): from 1 (the same) to 21.
double contrast(glm::dvec3 a, glm::dvec3 b);

}  // namespace asset_test
