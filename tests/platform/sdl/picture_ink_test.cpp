// The inked rectangle of a picture (what the UI draws of it) and its opacity.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/picture_ink.h"

namespace {

// A 4 x 3 picture from a map of its pixels' opacities: '.' 0, 'h' 128, '#' 255.
std::vector<std::uint8_t> picture(const std::string& rows) {
  std::vector<std::uint8_t> rgba;
  for (const char c : rows) {
    if (c == '|') continue;
    rgba.insert(rgba.end(), {10, 20, 30, static_cast<std::uint8_t>(c == '#' ? 255 : c == 'h' ? 128 : 0)});
  }
  return rgba;
}

TEST(PictureInk, BoxHoldsEveryPixelThatIsNotFullyTransparent) {
  struct Case {
    const char* rows;  // three rows of four
    glm::ivec4 box;
    bool opaque;
  } cases[] = {
      {"####|####|####", {0, 0, 4, 3}, true},
      {"####|##h#|####", {0, 0, 4, 3}, false},  // one half-transparent pixel: blended
      {"....|.#..|....", {1, 1, 2, 2}, false},  // a single inked pixel
      {"...h|....|h...", {0, 0, 4, 3}, false},  // faint ink in opposite corners spans it all
      {"....|..##|..#.", {2, 1, 4, 3}, false},  // ink in the lower right only
      {"....|....|....", {0, 0, 0, 0}, false},  // nothing to draw
  };
  for (const Case& c : cases) {
    const platform::sdl::PictureInk ink = platform::sdl::ink_of(picture(c.rows), 4, 3);
    EXPECT_EQ(ink.box, c.box) << c.rows;
    EXPECT_EQ(ink.opaque, c.opaque) << c.rows;
    EXPECT_EQ(ink.empty(), c.box == glm::ivec4(0)) << c.rows;
  }
}

TEST(PictureInk, FractionsGrowByTheMarginAndStayInsideThePicture) {
  platform::sdl::PictureInk ink;
  ink.box = {20, 10, 60, 90};  // in a 100 x 100 picture
  EXPECT_EQ(platform::sdl::ink_fractions(ink, {100, 100}, {0, 0}), glm::vec4(0.2f, 0.1f, 0.6f, 0.9f));
  EXPECT_EQ(platform::sdl::ink_fractions(ink, {100, 100}, {5, 2}), glm::vec4(0.15f, 0.08f, 0.65f, 0.92f));
  EXPECT_EQ(platform::sdl::ink_fractions(ink, {100, 100}, {30, 30}), glm::vec4(0, 0, 0.9f, 1))
      << "a margin past the picture's edge stops at it";
}

}  // namespace
