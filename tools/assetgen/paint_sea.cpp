// The sea's textures: two tiling normal maps (sums of waves whose frequencies are whole
// numbers of cycles across the tile), foam (tiling fractal noise, no cell edges) and two caustic patterns
// (the bright edges of tiling Voronoi cells). Every one wraps seamlessly at its edges.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "pictures.h"

namespace assetgen {

namespace {

constexpr double kTau = 6.283185307179586;

void put(Canvas& c, int x, int y, double r, double g, double b) {
  auto* data = cairo_image_surface_get_data(c.surface);
  const int stride = cairo_image_surface_get_stride(c.surface);
  auto byte = [](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  reinterpret_cast<std::uint32_t*>(data + y * stride)[x] =
      0xFF000000u | byte(r) << 16 | byte(g) << 8 | byte(b);
}

template <class Fn>
void fill(Canvas& c, Fn colour) {
  cairo_surface_flush(c.surface);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) colour(x, y);
  cairo_surface_mark_dirty(c.surface);
}

// A ripple field of `count` waves with whole-number frequencies between `lo` and `hi` cycles
// per tile; its normals, the slope scaled by `strength`.
void paint_normals(Canvas& c, Rng& rng, int count, int lo, int hi, double strength) {
  struct Wave {
    double fx, fy, amp, phase;
  };
  std::vector<Wave> waves;
  for (int i = 0; i < count; ++i) {
    int fx = 0, fy = 0;
    while (fx == 0 && fy == 0) {
      const double f = rng.range(lo, hi + 1), a = rng.range(0, kTau);
      fx = static_cast<int>(std::lround(f * std::cos(a)));
      fy = static_cast<int>(std::lround(f * std::sin(a)));
    }
    const double freq = std::hypot(fx, fy);
    waves.push_back(
        {static_cast<double>(fx), static_cast<double>(fy), rng.range(0.6, 1.0) / freq, rng.range(0, kTau)});
  }
  fill(c, [&](int x, int y) {
    const double u = static_cast<double>(x) / c.width, v = static_cast<double>(y) / c.height;
    double dx = 0, dy = 0;
    for (const Wave& w : waves) {
      const double k = std::cos(kTau * (w.fx * u + w.fy * v) + w.phase) * w.amp;
      dx += k * w.fx;
      dy += k * w.fy;
    }
    const double nx = -dx * strength / count, ny = -dy * strength / count;
    const double len = std::sqrt(nx * nx + ny * ny + 1);
    put(c, x, y, nx / len * 0.5 + 0.5, ny / len * 0.5 + 0.5, 1 / len * 0.5 + 0.5);
  });
}

// Value noise on a `cells` × `cells` lattice that wraps round the tile.
class TilingNoise {
 public:
  TilingNoise(Rng& rng, int cells) : cells_(cells), values_(static_cast<std::size_t>(cells * cells)) {
    for (double& v : values_) v = rng.next();
  }
  double at(double u, double v) const {
    const double x = u * cells_, y = v * cells_;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = smooth(x - x0), fy = smooth(y - y0);
    const double a = cell(x0, y0), b = cell(x0 + 1, y0), c = cell(x0, y0 + 1), d = cell(x0 + 1, y0 + 1);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
  }

 private:
  static double smooth(double t) { return t * t * (3 - 2 * t); }
  double cell(int x, int y) const {
    const int i = ((x % cells_) + cells_) % cells_, j = ((y % cells_) + cells_) % cells_;
    return values_[static_cast<std::size_t>(j * cells_ + i)];
  }
  int cells_;
  std::vector<double> values_;
};

// Brightness of the edges of Voronoi cells round `cells` × `cells` points that wrap round the
// tile: 1 on an edge, falling to 0 at `width` (in cells) from it.
class TilingCells {
 public:
  TilingCells(Rng& rng, int cells)
      : cells_(cells), px_(static_cast<std::size_t>(cells * cells)), py_(px_.size()) {
    for (std::size_t i = 0; i < px_.size(); ++i) {
      px_[i] = rng.next();
      py_[i] = rng.next();
    }
  }
  double edge(double u, double v, double width) const {
    u *= cells_;
    v *= cells_;
    const int cx = static_cast<int>(std::floor(u)), cy = static_cast<int>(std::floor(v));
    double f1 = 1e9, f2 = 1e9;
    for (int j = -1; j <= 1; ++j)
      for (int i = -1; i <= 1; ++i) {
        const int gx = cx + i, gy = cy + j;
        const int wx = ((gx % cells_) + cells_) % cells_, wy = ((gy % cells_) + cells_) % cells_;
        const auto k = static_cast<std::size_t>(wy * cells_ + wx);
        const double d = std::hypot(gx + px_[k] - u, gy + py_[k] - v);
        if (d < f1) {
          f2 = f1;
          f1 = d;
        } else if (d < f2) {
          f2 = d;
        }
      }
    return std::clamp(1.0 - (f2 - f1) / width, 0.0, 1.0);
  }

 private:
  int cells_;
  std::vector<double> px_, py_;
};

double fractal(const std::vector<TilingNoise>& octaves, double u, double v) {
  double n = 0, weight = 0.5, total = 0;
  for (const TilingNoise& o : octaves) {
    n += o.at(u, v) * weight;
    total += weight;
    weight *= 0.6;
  }
  return n / total;
}

// Foam: patches of fractal noise, mottled by a finer noise of bubbles (soft speckle, no cell
// edges: drawn over a wave face, a net of edges reads as cracked glass).
void paint_foam(Canvas& c, Rng& rng) {
  std::vector<TilingNoise> octaves;
  for (int cells : {6, 12, 24, 48}) octaves.emplace_back(rng, cells);
  std::vector<TilingNoise> bubbles;
  for (int cells : {32, 64}) bubbles.emplace_back(rng, cells);
  fill(c, [&](int x, int y) {
    const double u = static_cast<double>(x) / c.width, v = static_cast<double>(y) / c.height;
    const double patch = std::clamp((fractal(octaves, u, v) - 0.42) / 0.22, 0.0, 1.0);
    const double lace = 0.65 + 0.35 * fractal(bubbles, u, v);
    const double g = patch * patch * (3 - 2 * patch) * lace;
    put(c, x, y, g, g, g);
  });
}

void paint_caustics(Canvas& c, Rng& rng, int cells) {
  const TilingCells pattern(rng, cells);
  fill(c, [&](int x, int y) {
    const double g = std::pow(
        pattern.edge(static_cast<double>(x) / c.width, static_cast<double>(y) / c.height, 0.22), 2.2);
    put(c, x, y, g, g, g);
  });
}

}  // namespace

void paint_sea(Canvas& c, Rng& rng, const PictureRequest& req) {
  const std::string leaf = leaf_of(req.path);
  if (leaf == "normal0")
    paint_normals(c, rng, 28, 1, 7, 2.2);
  else if (leaf == "normal1")
    paint_normals(c, rng, 36, 3, 12, 2.6);
  else if (leaf == "foam")
    paint_foam(c, rng);
  else if (leaf == "caustics1")
    paint_caustics(c, rng, 5);
  else
    paint_caustics(c, rng, 7);
}

}  // namespace assetgen
