// The display check of the window: SDL drawing offscreen without being asked for it means
// there is no display (a stale DISPLAY), which the game reports as such. The default window's
// size from the screen's usable area.
#include <gtest/gtest.h>

#include "platform/sdl/window.h"
#include "platform/sdl/window_fit.h"

namespace {

TEST(WindowDisplay, OnlyAnUnaskedOffscreenDriverMeansThereIsNoDisplay) {
  struct Case {
    const char* current;
    const char* requested;
    bool no_display;
  };
  const Case cases[] = {
      {"offscreen", nullptr, true},  // DISPLAY pointed nowhere and SDL fell back
      {"offscreen", "", true},           {"offscreen", "x11", true},  // asked for X11, got offscreen
      {"offscreen", "offscreen", false}, {"x11", nullptr, false},
      {"wayland", "wayland", false},     {nullptr, nullptr, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::sdl::fell_back_to_offscreen(c.current, c.requested), c.no_display)
        << (c.current ? c.current : "(none)") << " asked " << (c.requested ? c.requested : "(nothing)");
}

TEST(WindowFit, TheDefaultWindowFitsTheUsableAreaAt9By16) {
  struct Case {
    glm::ivec2 usable, frame, expected;
  };
  const Case cases[] = {
      {{2560, 1400}, {0, 0}, {720, 1280}},   // room enough: the full frame, never larger
      {{720, 1280}, {0, 0}, {720, 1280}},    // exactly the frame
      {{1920, 1040}, {0, 0}, {585, 1040}},   // a 1080p desktop less its panel: height decides
      {{1920, 1040}, {2, 30}, {567, 1008}},  // the title bar and borders come off too
      {{1366, 728}, {0, 0}, {405, 720}},     // a small laptop
      {{600, 2000}, {0, 0}, {594, 1056}},    // a narrow portrait screen: width decides
      {{720, 1279}, {0, 0}, {711, 1264}},    // one point short is enough to shrink
      {{5, 5}, {0, 0}, {9, 16}},             // nothing sensible fits: the smallest 9:16
      {{0, 0}, {0, 0}, {720, 1280}},         // SDL could not tell the usable area
      {{-1, 900}, {0, 0}, {720, 1280}},
  };
  for (const Case& c : cases) {
    const glm::ivec2 size = platform::sdl::fit_window_size(c.usable, c.frame);
    EXPECT_EQ(size, c.expected) << c.usable.x << "x" << c.usable.y << " less " << c.frame.x << "x"
                                << c.frame.y;
    EXPECT_EQ(size.x * 16, size.y * 9) << "9:16 for " << c.usable.x << "x" << c.usable.y;
    if (c.usable.x >= 9 && c.usable.y >= 16) {
      EXPECT_LE(size.x + c.frame.x, c.usable.x);
      EXPECT_LE(size.y + c.frame.y, c.usable.y);
    }
  }
}

}  // namespace
