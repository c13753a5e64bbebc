// Hex colours of the sky table.
#include "data/colors.h"

#include <gtest/gtest.h>

namespace {

// Runs the colour parser over accepted and refused spellings. Prefixes are dropped first, "#" even
// from the middle of the text, and exactly six or eight hex digits must remain. Six digits get
// alpha 255, while 0x11223344 gives 17, 34, 51 and alpha 68. A leading space is not dropped, so it
// spoils the text.
TEST(HexColors, SixOrEightDigitsAfterRemovingPrefixes) {
  using C = data::HexColor;
  const std::pair<const char*, std::optional<C>> cases[] = {{"FF8000", C{255, 128, 0, 255}},
                                                            {"#a0b0c0", C{160, 176, 192, 255}},
                                                            {"0x11223344", C{17, 34, 51, 68}},
                                                            {"#0x0A0B0C", C{10, 11, 12, 255}},
                                                            {"00#00#00", C{0, 0, 0, 255}},
                                                            {"12345", std::nullopt},
                                                            {"1234567", std::nullopt},
                                                            {"GG0000", std::nullopt},
                                                            {"", std::nullopt},
                                                            {" FF8000", std::nullopt},
                                                            {"#FF80001", std::nullopt}};
  // Comparing optionals keeps a refused text apart from black, which is a valid colour.
  for (const auto& [text, expected] : cases) EXPECT_EQ(data::parse_hex_color(text), expected) << text;
}

}  // namespace
