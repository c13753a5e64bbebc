// Fish book habitat texts and the large view's scale.
#include <gtest/gtest.h>

#include "data/languages.h"
#include "screen_strings.h"
#include "screens/fishbook/habitat_text.h"
#include "state/variables.h"

namespace game::screens {
namespace {
using test::S;

// Checks the habitat text of a fish for several depth classes and list separators, and the scale
// of the large fish view. Numbered strings let each expected text show which string was picked.
TEST(HabitatText, DepthClassRangeAndBottomsForBottomFish) {
  test::use_numbered_strings();
  FishItem fish;
  fish.waterlevel_min = 5;
  fish.waterlevel_max = 30;
  fish.sand = true;
  fish.grass = true;
  // Sand and grass are already set, yet class 1 must not list them; class 3 below does.
  fish.waterlevel = 1;
  EXPECT_EQ(habitat_text(fish), S(313) + " / " + S(316) + "5.0 ~ 30.0 m");
  fish.waterlevel = 3;
  EXPECT_EQ(habitat_text(fish), S(315) + " / " + S(316) + "5.0 ~ 30.0 m / " + S(72) + ", " + S(75));
  game::variables.lang_type = game::kLangJapanese;  // a Japanese or Chinese list takes "、"
  EXPECT_EQ(habitat_text(fish), S(315) + " / " + S(316) + "5.0 ~ 30.0 m / " + S(72) + "、" + S(75));
  game::variables.lang_type = game::kLangEnglish;
  // Class 0 has no name of its own, so the text begins with the separator.
  fish.waterlevel = 0;
  EXPECT_EQ(habitat_text(fish), " / " + S(316) + "5.0 ~ 30.0 m");
}

TEST(FishviewScale, BestSizeOverHundredPlusHalf) {
  EXPECT_FLOAT_EQ(fishview_scale("50"), 1.0f);
  // 130 / 100 + 0.5 = 1.8; a size of 0 still leaves a scale of 0.5.
  EXPECT_FLOAT_EQ(fishview_scale("130"), 1.8f);
  EXPECT_FLOAT_EQ(fishview_scale("0"), 0.5f);
}

}  // namespace
}  // namespace game::screens
