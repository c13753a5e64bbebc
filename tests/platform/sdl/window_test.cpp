// The display check of the window: SDL drawing offscreen without being asked for it means
// there is no display (a stale DISPLAY), which the game reports as such.
#include <gtest/gtest.h>

#include "platform/sdl/window.h"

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

}  // namespace
