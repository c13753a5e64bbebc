// The default window on a real screen: run under Xvfb with a screen smaller than 720 x 1280
// (SALTLINE_TEST_SCREEN names its size), the window opens scaled down to fit it at 9:16; an
// explicit size is kept.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/sdl/window.h"
#include "platform/sdl/window_fit.h"

namespace {

glm::ivec2 screen_size() {
  const char* text = std::getenv("SALTLINE_TEST_SCREEN");
  glm::ivec2 size{0, 0};
  if (text) std::sscanf(text, "%dx%d", &size.x, &size.y);
  return size;
}

TEST(WindowOnAScreen, TheDefaultWindowFitsTheScreenAndAGivenSizeIsKept) {
  const glm::ivec2 screen = screen_size();
  if (screen.x <= 0 || !std::getenv("DISPLAY"))
    GTEST_SKIP() << "needs an X screen named by SALTLINE_TEST_SCREEN";
  {
    platform::sdl::WindowOptions o;
    o.fit_to_screen = true;
    const platform::sdl::Window window(o);
    // Xvfb has no window manager: the usable area is the whole screen and there is no frame.
    EXPECT_EQ(window.window_size(), platform::sdl::fit_window_size(screen));
    EXPECT_LE(window.window_size().y, screen.y);
  }
  platform::sdl::WindowOptions o;
  o.width = 300;
  o.height = 500;
  const platform::sdl::Window window(o);
  EXPECT_EQ(window.window_size(), glm::ivec2(300, 500));
}

}  // namespace
