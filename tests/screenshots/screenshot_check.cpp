// screenshot_check: fails (exit 1) when a screenshot is blank or nearly so, or when a label in
// a given region does not stand out from what is behind it (WCAG contrast ratio).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include <SDL2/SDL_image.h>
#include <CLI/CLI.hpp>

#include "platform/sdl/sdl_platform.h"

namespace {

double channel(unsigned char v) {
  const double c = v / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The contrast of a label against its background inside a region: the pixels split into two
// classes at the luminance that best separates them (Otsu); the smaller class is the label.
// The label's median is compared with the tenth of the background nearest to it, so a
// gradient behind the text is judged by its worst part. Returns 0 when the region shows no
// label (fewer than 1% of its pixels in the smaller class).
double label_contrast(const std::vector<unsigned char>& rgba, int width, int x0, int y0, int w, int h) {
  std::vector<double> lum;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const unsigned char* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
      lum.push_back(0.2126 * channel(p[0]) + 0.7152 * channel(p[1]) + 0.0722 * channel(p[2]));
    }
  std::sort(lum.begin(), lum.end());
  const std::size_t n = lum.size();
  std::vector<double> prefix(n + 1, 0);
  for (std::size_t i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + lum[i];
  std::size_t split = n / 2;
  double best = -1;
  for (std::size_t k = 1; k < n; ++k) {
    const double m0 = prefix[k] / k, m1 = (prefix[n] - prefix[k]) / (n - k);
    const double between = static_cast<double>(k) * (n - k) * (m0 - m1) * (m0 - m1);
    if (between > best) best = between, split = k;
  }
  const bool label_dark = split < n - split;
  const std::size_t label_n = label_dark ? split : n - split;
  if (label_n < n / 100) return 0;
  const double label = label_dark ? lum[split / 2] : lum[split + (n - split) / 2];
  const double background = label_dark ? lum[split + (n - split) / 10] : lum[split - split / 10 - 1];
  return (std::max(label, background) + 0.05) / (std::min(label, background) + 0.05);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"screenshot_check: fails when a PNG frame is blank (one colour) or shows too little"};
  std::string file;
  int min_colours = 16;
  double min_share = 0.001;
  app.add_option("file", file, "the PNG")->required()->check(CLI::ExistingFile);
  app.add_option("--min-colours", min_colours, "fewest distinct colours a drawn frame has");
  app.add_option("--min-share", min_share, "least share of pixels that differ from the most common colour");
  std::vector<int> label_region;
  double min_contrast = 4.5;
  app.add_option("--label", label_region, "x y w h of a region holding a label that must stand out")
      ->expected(4);
  app.add_option("--min-contrast", min_contrast,
                 "least contrast ratio of that label against what is behind it");
  CLI11_PARSE(app, argc, argv);
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    std::fprintf(stderr, "screenshot_check: cannot read %s: %s\n", file.c_str(), IMG_GetError());
    return 1;
  }
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  std::vector<unsigned char> rgba(static_cast<std::size_t>(s->w) * s->h * 4);
  for (int y = 0; y < s->h; ++y)
    std::memcpy(rgba.data() + static_cast<std::size_t>(y) * s->w * 4,
                static_cast<unsigned char*>(s->pixels) + y * s->pitch, static_cast<std::size_t>(s->w) * 4);
  const auto check = platform::sdl::check_frame(rgba, {s->w, s->h});
  const int width = s->w, height = s->h;
  SDL_FreeSurface(s);
  if (!label_region.empty()) {
    const int x = label_region[0], y = label_region[1], w = label_region[2], h = label_region[3];
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width || y + h > height) {
      std::fprintf(stderr, "screenshot_check: label region %d %d %d %d lies outside the %dx%d frame\n", x, y,
                   w, h, width, height);
      return 1;
    }
    const double ratio = label_contrast(rgba, width, x, y, w, h);
    std::printf("%s: label at %d,%d %dx%d has contrast %.2f:1\n", file.c_str(), x, y, w, h, ratio);
    if (ratio < min_contrast) {
      std::fprintf(stderr,
                   "screenshot_check: %s: the label at %d,%d %dx%d has contrast %.2f:1, below %.1f:1\n",
                   file.c_str(), x, y, w, h, ratio, min_contrast);
      return 1;
    }
  }
  std::printf("%s: %dx%d, %d colours, %.1f%% drawn over the background\n", file.c_str(), check.size.x,
              check.size.y, check.distinct_colours, check.non_background * 100);
  if (check.blank() || check.distinct_colours < min_colours || check.non_background < min_share) {
    std::fprintf(stderr, "screenshot_check: %s looks blank\n", file.c_str());
    return 1;
  }
  return 0;
}
