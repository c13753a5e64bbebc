// screenshot_check: fails (exit 1) when a screenshot is blank or nearly so.
#include <cstdio>
#include <cstring>
#include <vector>

#include <CLI/CLI.hpp>
#include <SDL2/SDL_image.h>

#include "platform/sdl/sdl_platform.h"

int main(int argc, char** argv) {
  CLI::App app{"screenshot_check: fails when a PNG frame is blank (one colour) or shows too little"};
  std::string file;
  int min_colours = 16;
  double min_share = 0.001;
  app.add_option("file", file, "the PNG")->required()->check(CLI::ExistingFile);
  app.add_option("--min-colours", min_colours, "fewest distinct colours a drawn frame has");
  app.add_option("--min-share", min_share, "least share of pixels that differ from the most common colour");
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
    std::memcpy(rgba.data() + static_cast<std::size_t>(y) * s->w * 4, static_cast<unsigned char*>(s->pixels) + y * s->pitch,
                static_cast<std::size_t>(s->w) * 4);
  const auto check = platform::sdl::check_frame(rgba, {s->w, s->h});
  SDL_FreeSurface(s);
  std::printf("%s: %dx%d, %d colours, %.1f%% drawn over the background\n", file.c_str(), check.size.x, check.size.y,
              check.distinct_colours, check.non_background * 100);
  if (check.blank() || check.distinct_colours < min_colours || check.non_background < min_share) {
    std::fprintf(stderr, "screenshot_check: %s looks blank\n", file.c_str());
    return 1;
  }
  return 0;
}
