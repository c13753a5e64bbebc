// Colour bleeding into transparent pixels: rings grown out from the visible edge.
#include "platform/sdl/alpha_bleed.h"

#include <cstddef>

namespace platform::sdl {

void bleed_into_transparent(std::vector<std::uint8_t>& rgba, int width, int height) {
  if (width <= 0 || height <= 0) return;
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (rgba.size() < count * 4) return;
  // The visible pixels are done; the ones next to a transparent pixel start the search.
  std::vector<std::uint8_t> done(count, 0);
  std::size_t visible = 0;
  for (std::size_t i = 0; i < count; ++i)
    if (rgba[i * 4 + 3] != 0) {
      done[i] = 1;
      ++visible;
    }
  if (visible == count || visible == 0) return;  // opaque throughout (skies, backdrops), or empty
  const std::size_t w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
  std::vector<std::size_t> queue;
  for (std::size_t y = 0, i = 0; y < h; ++y)
    for (std::size_t x = 0; x < w; ++x, ++i)
      if (done[i] && ((x > 0 && !done[i - 1]) || (x + 1 < w && !done[i + 1]) || (y > 0 && !done[i - w]) ||
                      (y + 1 < h && !done[i + w])))
        queue.push_back(i);
  // Ring by ring out to kRings pixels: enough for the mip levels a picture is drawn from.
  // Pixels farther out take the mean visible colour.
  constexpr int kRings = 16;
  std::vector<std::size_t> next;
  for (int ring = 0; ring < kRings && !queue.empty(); ++ring) {
    next.clear();
    for (const std::size_t from : queue) {
      const std::size_t x = from % w, y = from / w;
      for (std::size_t ny = y > 0 ? y - 1 : 0; ny <= y + 1 && ny < h; ++ny)
        for (std::size_t nx = x > 0 ? x - 1 : 0; nx <= x + 1 && nx < w; ++nx) {
          const std::size_t to = ny * w + nx;
          if (done[to]) continue;
          done[to] = 1;
          for (std::size_t c = 0; c < 3; ++c) rgba[to * 4 + c] = rgba[from * 4 + c];
          next.push_back(to);
        }
    }
    queue.swap(next);
  }
  std::uint64_t sum[3] = {0, 0, 0};
  for (std::size_t i = 0; i < count; ++i)
    if (rgba[i * 4 + 3] != 0)
      for (std::size_t c = 0; c < 3; ++c) sum[c] += rgba[i * 4 + c];
  for (std::size_t i = 0; i < count; ++i)
    if (!done[i])
      for (std::size_t c = 0; c < 3; ++c) rgba[i * 4 + c] = static_cast<std::uint8_t>(sum[c] / visible);
}

}  // namespace platform::sdl
