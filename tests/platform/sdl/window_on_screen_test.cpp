// The window on a real screen: run under Xvfb with a screen smaller than 720 x 1280
// (SALTLINE_TEST_SCREEN names its size), the default window opens scaled down to fit it at
// 9:16, and a size that was asked for is kept. One window per process (each case is its own
// test run): SDL does not reliably reopen X11 video in a process that closed it.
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

bool on_a_test_screen() { return screen_size().x > 0 && std::getenv("DISPLAY"); }

TEST(WindowOnAScreen, TheDefaultWindowFitsTheScreen) {
  if (!on_a_test_screen()) GTEST_SKIP() << "needs an X screen named by SALTLINE_TEST_SCREEN";
  platform::sdl::WindowOptions o;
  o.fit_to_screen = true;
  const platform::sdl::Window window(o);
  // Xvfb has no window manager: the usable area is the whole screen and there is no frame.
  const glm::ivec2 screen = screen_size();
  EXPECT_EQ(window.window_size(), platform::sdl::fit_window_size(screen));
  EXPECT_LE(window.window_size().y, screen.y);
}

TEST(WindowOnAScreen, AGivenSizeIsKept) {
  if (!on_a_test_screen()) GTEST_SKIP() << "needs an X screen named by SALTLINE_TEST_SCREEN";
  platform::sdl::WindowOptions o;
  o.width = 300;
  o.height = 500;
  const platform::sdl::Window window(o);
  EXPECT_EQ(window.window_size(), glm::ivec2(300, 500));
}

}  // namespace
