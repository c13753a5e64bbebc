// Colours given to the transparent pixels of a picture: the nearest visible pixel's, with the
// opacity left at 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/alpha_bleed.h"

namespace {

using Pixels = std::vector<std::uint8_t>;

TEST(AlphaBleed, TransparentPixelsTakeTheNearestVisibleColour) {
  // One row: red, three transparent, blue. The middle one is as near to both; the others go
  // to their own side.
  Pixels row = {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 128};
  platform::sdl::bleed_into_transparent(row, 5, 1);
  EXPECT_EQ(Pixels(row.begin() + 4, row.begin() + 8), (Pixels{255, 0, 0, 0}));
  EXPECT_EQ(Pixels(row.begin() + 12, row.begin() + 16), (Pixels{0, 0, 255, 0}));
  EXPECT_EQ(row[11], 0) << "opacity stays 0";
  EXPECT_EQ(Pixels(row.begin(), row.begin() + 4), (Pixels{255, 0, 0, 255})) << "visible pixels unchanged";
  EXPECT_EQ(Pixels(row.begin() + 16, row.end()), (Pixels{0, 0, 255, 128}));

  // Diagonal steps count: the far corner of a 3 x 3 picture with one green pixel is green.
  Pixels square(9 * 4, 0);
  square[1] = 200;
  square[3] = 255;
  platform::sdl::bleed_into_transparent(square, 3, 3);
  for (int i = 1; i < 9; ++i) {
    EXPECT_EQ(square[static_cast<std::size_t>(i) * 4 + 1], 200) << "pixel " << i;
    EXPECT_EQ(square[static_cast<std::size_t>(i) * 4 + 3], 0) << "pixel " << i;
  }

  // Farther than 16 pixels from anything visible: the mean visible colour.
  Pixels wide(40 * 4, 0);
  wide[0] = 250, wide[3] = 255;                    // red at the left end
  wide[39 * 4 + 2] = 250, wide[39 * 4 + 3] = 255;  // blue at the right end
  platform::sdl::bleed_into_transparent(wide, 40, 1);
  EXPECT_EQ(Pixels(wide.begin() + 16 * 4, wide.begin() + 17 * 4), (Pixels{250, 0, 0, 0}));
  EXPECT_EQ(Pixels(wide.begin() + 20 * 4, wide.begin() + 21 * 4), (Pixels{125, 0, 125, 0}));
  EXPECT_EQ(Pixels(wide.begin() + 23 * 4, wide.begin() + 24 * 4), (Pixels{0, 0, 250, 0}));

  Pixels empty(4 * 4, 0);
  empty[0] = 9;  // a colour under opacity 0 with nothing visible: left alone
  platform::sdl::bleed_into_transparent(empty, 2, 2);
  EXPECT_EQ(empty[0], 9);
}

}  // namespace
