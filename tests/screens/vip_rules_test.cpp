// VIP remaining times, the word parameter and the stored announcer choice.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "screen_strings.h"
#include "screens/vip/vip_rules.h"

namespace game::screens {
namespace {
using test::S;

// Checks the VIP helpers as plain functions, with no scene open: the text for remaining hours, the
// parameter sent for the VIP word, and the announcer numbers that are drawn and stored. The text
// cases compare whole strings, so spaces and tags count. The announcer cases seed the random
// source first.
TEST(VipRemain, DaysAndHoursInGreenExpiredInRed) {
  test::use_numbered_strings();
  const std::string green = " <color=#00ff00>";
  const struct {
    int hours;
    std::string text;
  } cases[] = {
      {0, " <color=#ff0000>" + S(404) + "</color>"}, {-3, " <color=#ff0000>" + S(404) + "</color>"},
      {5, green + "5" + S(354) + "</color>"},        {24, green + "1" + S(353) + " </color>"},
      {48, green + "2" + S(353) + " </color>"},      {50, green + "2" + S(353) + " 2" + S(354) + "</color>"},
  };
  // 50 hours split into 2 × 24 + 2, so both parts show; 48 leaves no hours, but the space after
  // the day unit stays.
  for (const auto& c : cases) EXPECT_EQ(remain_text(c.hours), c.text) << c.hours;
}

TEST(VipWord, SemicolonsDroppedAndOnlyHexColoursKept) {
  const struct {
    const char* word;
    const char* color;
    const char* param;
  } cases[] = {
      {"hi", "", "hi;D9D9D9"},
      {"hi", "FFC600", "hi;FFC600"},
      {"hi", "ffg600", "hi;D9D9D9"},
      {"a;b", "abc", "ab;abc"},
      {";;", "0", ";0"},
  };
  for (const auto& c : cases) EXPECT_EQ(myword_param(c.word, c.color), c.param) << c.word << " " << c.color;
}

TEST(VipAnnouncers, DrawnOnceStoredAndRedrawnWhenDamaged) {
  engine::Settings settings;
  engine::Random random;
  random.seed(7);
  const auto first = stored_announcers(settings, random);
  ASSERT_EQ(first.size(), kAnnouncerChoices);
  for (const auto& n : first) {
    EXPECT_GE(std::stoi(n), 1);
    EXPECT_LE(std::stoi(n), kAnnouncerPictures);
  }
  EXPECT_EQ(stored_announcers(settings, random), first) << "reopening shows the same five";

  // Two entries are fewer than kAnnouncerChoices, so the stored text counts as damaged and a full
  // set is drawn.
  settings.set_string(kAnnouncerKey, "1,2");
  EXPECT_EQ(stored_announcers(settings, random).size(), kAnnouncerChoices);
}

TEST(VipAnnouncers, DrawsCoverTheWholeRange) {
  engine::Random random;
  random.seed(1);
  bool low = false, high = false;
  // 400 draws of five give 2000 numbers, about 15 for each of 137 values, so both ends should turn
  // up.
  for (int i = 0; i < 400; ++i)
    for (const auto& n : draw_announcers(random)) {
      low |= n == "1";
      high |= n == "137";
      ASSERT_LE(std::stoi(n), 137);
    }
  EXPECT_TRUE(low && high);
}

}  // namespace
}  // namespace game::screens
