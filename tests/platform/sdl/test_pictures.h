// Test pictures for the window tests: small PNG files written pixel by pixel into a folder
// that a test adds to the resources.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace test_pictures {

// Writes a w x h picture whose pixel (x, y) has colour and opacity `colour(x, y)` (0..255 each).
inline void write_picture_rgba(const std::filesystem::path& file, int w, int h,
                               const std::function<glm::ivec4(int, int)>& colour) {
  std::filesystem::create_directories(file.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const glm::ivec4 c = colour(x, y);
      static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
          SDL_MapRGBA(s->format, static_cast<Uint8>(c.r), static_cast<Uint8>(c.g), static_cast<Uint8>(c.b),
                      static_cast<Uint8>(c.a));
    }
  ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

// The same, opaque throughout.
inline void write_picture(const std::filesystem::path& file, int w, int h,
                          const std::function<glm::ivec3(int, int)>& colour) {
  write_picture_rgba(file, w, h, [&](int x, int y) { return glm::ivec4(colour(x, y), 255); });
}

}  // namespace test_pictures
