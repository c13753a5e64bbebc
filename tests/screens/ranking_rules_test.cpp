// Year list, angler of the year and the player's own place.
#include <gtest/gtest.h>

#include "screens/ranking/hof_rules.h"

namespace game::screens {
namespace {

// Checks the ranking rules on plain rows: which years the list offers, who is angler of the year
// and which place the player holds. No globals or scene are involved, so each test builds its own
// input.
TEST(HofYears, FromTheNewestYearDownTo2017) {
  EXPECT_EQ(hof_years("2019"), (std::vector<std::string>{"2019", "2018", "2017"}));
  EXPECT_EQ(hof_years("2017"), (std::vector<std::string>{"2017"}));
  // A year before 2017 and a text that is not a number both give an empty list.
  for (const char* none : {"2016", "-1", "", "20x9"}) EXPECT_TRUE(hof_years(none).empty()) << none;
}

std::vector<Hof> months(std::vector<std::pair<const char*, const char*>> name_reward) {
  std::vector<Hof> rows;
  for (auto [name, reward] : name_reward) rows.push_back(Hof{"2020-01", "KR", name, reward});
  return rows;
}

TEST(AnglerOfTheYear, OnlyACompleteYearNamesTheFirstBestReward) {
  std::vector<std::pair<const char*, const char*>> year(12, {"other", "100"});
  // Rows 3 and 8 tie at 900, so the earlier one has to win.
  year[3] = {"first_best", "900"};
  year[8] = {"later_tie", "900"};
  EXPECT_EQ(angler_of_the_year(months(year)), "first_best");

  year.pop_back();
  EXPECT_EQ(angler_of_the_year(months(year)), std::nullopt) << "eleven months name nobody";

  // A complete year without any reward gives an empty name, which differs from the nullopt of an
  // incomplete year.
  const std::vector<std::pair<const char*, const char*>> zeros(12, {"nobody", "0"});
  EXPECT_EQ(angler_of_the_year(months(zeros)), "") << "rewards must beat 0";
}

TEST(OwnPlace, FirstRowWithThePlayersNameOrNone) {
  const std::vector<Rank> rows = {{"1", "KR", "a", "10"}, {"2", "JP", "me", "9"}, {"3", "US", "me", "8"}};
  EXPECT_EQ(own_place(rows, "me"), "2");
  EXPECT_EQ(own_place(rows, "absent"), std::nullopt);
  EXPECT_EQ(own_place({}, "me"), std::nullopt);
}

}  // namespace
}  // namespace game::screens
