// The shop's rules without a screen: hook quantity steps, rod value texts with the bracketed
// comparison, the one-level raise of each rod type with its result texts, the menu table and
// the grid cell widths by screen shape.
#include <gtest/gtest.h>

#include "shop/dynamic_cellsize.h"
#include "shop/hook_quantity.h"
#include "shop/menus.h"
#include "shop/rod_values.h"

namespace {

using game::RodItem;
using namespace game::shop;

// The steps are 1, 10, 20 and so on to 100. The first is uneven: plus takes 1 to 10, not 11, and
// minus takes 10 to 1, not 0. At either end the quantity stays where it is.
TEST(HookQuantity, StepsThroughOneTenTwentyUpToAHundred) {
  struct Case {
    int from;
    bool plus;
    int to;
  };
  const Case cases[] = {
      {1, true, 10},  {10, true, 20},  {90, true, 100}, {100, true, 100},
      {10, false, 1}, {20, false, 10}, {1, false, 1},   {100, false, 90},
  };
  for (const Case& c : cases)
    EXPECT_EQ(next_hook_quantity(c.from, c.plus), c.to) << c.from << (c.plus ? " plus" : " minus");
}

TEST(RodValues, ShortFormsAndTheBracketedComparison) {
  EXPECT_EQ(short_number(0.1f), "0.1");
  // The sum is made in float and must still print as a short decimal, without the digits of its
  // rounding error.
  EXPECT_EQ(short_number(1.3f + 0.1f), "1.4");
  EXPECT_EQ(short_number(150.0f), "150");
  // Seven digits are written out in full, not with an exponent.
  EXPECT_EQ(short_number(1234567.0f), "1234567");

  RodItem shown{.rill_power = 160,
                .road_height = 1.2f,
                .road_power = 1.3f,
                .road_sensitive = 1.1f,
                .line_gage_max = 170,
                .groggy1 = 4,
                .groggy2 = 3};
  RodItem equipped{.rill_power = 150,
                   .road_height = 1,
                   .road_power = 1,
                   .road_sensitive = 1,
                   .line_gage_max = 150,
                   .groggy1 = 4,
                   .groggy2 = 2};
  using Texts = std::array<std::string, kRodValues>;
  // The texts come in display order, not in the order of the struct: road_height, road_power,
  // line_gage_max, rill_power, road_sensitive, and last the product of the two groggy values, here
  // 4 * 3 = 12.
  EXPECT_EQ(rod_value_texts(shown), (Texts{"1.2", "1.3", "170", "160", "1.1", "12"}));
  // The equipped rod's value stands in brackets behind the shown one. The last pair compares
  // products: 4 * 3 = 12 against 4 * 2 = 8.
  EXPECT_EQ(rod_value_texts(shown, equipped),
            (Texts{"1.2(1)", "1.3(1)", "170(150)", "160(150)", "1.1(1)", "12(8)"}));
}

TEST(RodUpgrade, EachTypeShowsTheOldValuesWithItsStepAndIsRaisedOnce) {
  struct Case {
    int type;
    // The texts give the value before the raise and the step added to it, while the floats below
    // are the rod's values after it. For type 1, "170 + 10" goes with 180 and "160 + 2" with 162.
    std::array<std::optional<std::string>, 3> middle;  // road_power, line_gage_max, rill_power
    float power_after, gage_after, reel_after;
  };
  // A value its type does not raise is shown alone, such as "160" for type 2. An unknown type has
  // no texts at all for these three.
  const Case cases[] = {
      {1, {"1.3", "170 + 10", "160 + 2"}, 1.3f, 180, 162},
      {2, {"1.3 + 0.1", "170 + 5", "160"}, 1.4f, 175, 160},
      {3, {"1.3", "170 + 5", "160 + 5"}, 1.3f, 175, 165},
      {4, {std::nullopt, std::nullopt, std::nullopt}, 1.3f, 170, 160},  // no step: left as it was
  };
  for (const Case& c : cases) {
    // A new rod for each case, because raise_one_level() changes the rod it is given.
    RodItem rod{.rill_power = 160,
                .road_height = 140,
                .road_power = 1.3f,
                .road_sensitive = 1.1f,
                .line_gage_max = 170,
                .groggy1 = 4,
                .groggy2 = 3,
                .type = c.type};
    const UpgradeTexts texts = raise_one_level(rod);
    SCOPED_TRACE("type " + std::to_string(c.type));
    // Height, sensitivity and the groggy product (4 * 3) have no step in any type, so their texts
    // are the same in every case, type 4 included.
    EXPECT_EQ(texts.values[0], "140");
    EXPECT_EQ(texts.values[1], c.middle[0]);
    EXPECT_EQ(texts.values[2], c.middle[1]);
    EXPECT_EQ(texts.values[3], c.middle[2]);
    EXPECT_EQ(texts.values[4], "1.1");
    EXPECT_EQ(texts.values[5], "12");
    EXPECT_FLOAT_EQ(rod.road_power, c.power_after);
    EXPECT_FLOAT_EQ(rod.line_gage_max, c.gage_after);
    EXPECT_FLOAT_EQ(rod.rill_power, c.reel_after);
    EXPECT_FLOAT_EQ(rod.road_height, 140);
  }
}

TEST(RodUpgrade, ThePowerStepReadsAsTheRulesTenthAtEveryLevel) {
  // Raised level by level, the float sums reach values whose difference prints as 0.0999999.
  for (const float start : {1.0f, 1.5f, 2.0f, 2.2f}) {
    // The rod is kept through all 14 raises so that the rounding errors of the float sums add up;
    // a new rod for each level would not show them.
    RodItem rod{.road_power = start, .line_gage_max = 100, .type = 2};
    for (int level = 1; level < 15; ++level) {
      // A missing text becomes "" and fails the check below, where reading an empty optional would
      // not be allowed.
      const std::string text = raise_one_level(rod).values[1].value_or("");
      EXPECT_TRUE(text.ends_with(" + 0.1")) << start << " at level " << level << ": " << text;
      // Looks through the whole text, so an old value printed like 1.4999999 fails as well as a
      // bad step.
      EXPECT_EQ(text.find("99"), std::string::npos) << text;
    }
  }
}

TEST(Menus, NumbersLettersAndTheirFreeRows) {
  // The numbers have a gap: 4 has no menu although 5 does, so callers have to expect null between
  // valid numbers as well as outside them.
  EXPECT_EQ(menu_of(4), nullptr);
  EXPECT_EQ(menu_of(6), nullptr);
  EXPECT_EQ(menu_of(-1), nullptr);
  struct Case {
    int number;
    char letter;
    int free_row;
    int title, desc;
  };
  // The letter follows the number, counted from 'a', and the gap is kept: 5 is 'f', and 'e' would
  // be the missing 4.
  const Case cases[] = {{0, 'a', -1, 21, 22},
                        {1, 'b', 3, 25, 26},
                        {2, 'c', 2, 27, 28},
                        {3, 'd', 0, 29, 30},
                        {5, 'f', -1, 23, 24}};
  for (const Case& c : cases) {
    const Menu* m = menu_of(c.number);
    ASSERT_NE(m, nullptr) << c.number;
    EXPECT_EQ(m->letter, c.letter);
    EXPECT_EQ(m->free_row, c.free_row);
    EXPECT_EQ(m->title_string, c.title);
    EXPECT_EQ(m->desc_string, c.desc);
    // Compares pointers: both lookups must lead to the same entry of the table, not to equal
    // copies.
    EXPECT_EQ(menu_of_letter(std::string(1, c.letter)), m);
  }
  EXPECT_EQ(menu_of_letter("e"), nullptr);
  // The text has to be exactly one letter; starting with a valid one is not enough.
  EXPECT_EQ(menu_of_letter("ab"), nullptr);
  EXPECT_EQ(menu_of_letter(""), nullptr);
}

TEST(DynamicCellsize, WidensCellsOnlyBeyondNineBySixteen) {
  EXPECT_FLOAT_EQ(dynamic_cellsize::width_rate_of(1080, 1920), 1.0f);
  // The rate is width / height over 9 / 16 = 0.5625. 1080 x 2160 gives 0.5 / 0.5625 = 0.8889, so a
  // taller screen goes below 1, and 1536 x 2048 gives 0.75 / 0.5625 = 1.3333.
  EXPECT_FLOAT_EQ(dynamic_cellsize::width_rate_of(1080, 2160), (1080.0f / 2160.0f) / 0.5625f);
  EXPECT_NEAR(dynamic_cellsize::width_rate_of(1080, 2160), 0.8889f, 1e-4f);
  EXPECT_FLOAT_EQ(dynamic_cellsize::width_rate_of(1536, 2048), (1536.0f / 2048.0f) / 0.5625f);
  // A height of 0 must not be divided by.
  EXPECT_FLOAT_EQ(dynamic_cellsize::width_rate_of(720, 0), 1.0f);  // no screen yet: as designed
}

}  // namespace
