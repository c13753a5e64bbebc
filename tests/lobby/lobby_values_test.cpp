// The values the lobby derives: ground descriptions, the competition panel's prize, fee,
// sushi and leader texts, the cleaned chat message, and the rolled trip.
#include <gtest/gtest.h>

#include "data/languages.h"
#include "engine/core/random.h"
#include "lobby/chat_message.h"
#include "lobby/competition_info.h"
#include "lobby/ground_texts.h"
#include "lobby/trip_roll.h"
#include "state/variables.h"

namespace {

using namespace game::lobby;

// Compares the lobby's text, price and roll helpers with literal results. The fixture loads a
// handful of labels into the global string table, which the helpers read by index, and tests may
// then change the language in the same globals. Competition data goes in as a list of strings in
// which the position gives the meaning: 0 holds the minutes left, 1 the prize, 11 the length, 12
// the entrants and 13 the player's own place.
class LobbyValues : public ::testing::Test {
 protected:
  // The reset comes first because it would wipe the labels. The size of 450 keeps the highest
  // index filled here, 446, in range.
  LobbyValues() {
    game::reset_variables();
    auto& strings = game::variables.stringlist;
    strings.resize(450);
    strings[72].str = "Sand";
    strings[73].str = "Rock";
    strings[74].str = "Coral";
    strings[75].str = "Sea grass";
    strings[323].str = "Catch d1 kinds (d1)";
    strings[446].str = "Catch 1 kind";
    strings[384].str = " x 10,000";
    strings[273].str = " min";
    strings[432].str = "d1 h d2 min";
  }
  // The variables outlive a test, so a language or label left behind would change the texts the
  // next one gets.
  ~LobbyValues() override { game::reset_variables(); }
};

TEST_F(LobbyValues, DepthRangeIsWrittenInMetresWithOneDecimal) {
  EXPECT_EQ(depth_range_text(0.5f), "6.5 ~ 11.5 m");
  EXPECT_EQ(depth_range_text(0.4f), "5.2 ~ 9.2 m");
  EXPECT_EQ(depth_range_text(1.0f), "13.0 ~ 23.0 m");
  // The ends are 13 and 23 times the argument. Here they are 3.25 and 5.75, and both round up; a
  // formatter that takes exact halves to the even digit would give 3.2.
  EXPECT_EQ(depth_range_text(0.25f), "3.3 ~ 5.8 m");
}

TEST_F(LobbyValues, BottomListsTheFlagsInTheirOrder) {
  game::MapItem none, one, several;
  one.rock = true;
  // Sand is set last yet expected first, so the order comes from the function and not from the
  // caller.
  several.rock = several.grass = several.sand = true;
  EXPECT_EQ(bottom_text(none), "");
  EXPECT_EQ(bottom_text(one), "Rock");
  EXPECT_EQ(bottom_text(several), "Sand, Rock, Sea grass");
  for (const int cjk : {game::kLangJapanese, game::kLangSimplifiedChinese, game::kLangTraditionalChinese}) {
    game::variables.lang_type = cjk;
    EXPECT_EQ(bottom_text(several), "Sand、Rock、Sea grass") << cjk;
  }
  game::variables.lang_type = game::kLangKorean;
  EXPECT_EQ(bottom_text(several), "Sand, Rock, Sea grass");
}

// Both d1 marks in string 323 take the number, while a count of 1 switches to string 446, which
// has no mark.
TEST_F(LobbyValues, LockTextNamesTheCountEverywhereTheStringAsksForIt) {
  EXPECT_EQ(lock_text(4), "<color=#FFFF00>Catch 4 kinds (4)</color>");
  EXPECT_EQ(lock_text(1), "<color=#FFFF00>Catch 1 kind</color>") << "one kind, in the singular";
}

// Lengths are matched against known values, not divided by 60: 90 gives 2 sushi, while 300 gives
// none although it still has a fee.
TEST_F(LobbyValues, CompetitionFeesAndSushiByLength) {
  struct Case {
    const char* length;
    int sushi;
    const char* fee;
  } cases[] = {{"60", 1, "1000"},     {"90", 2, "3000"},   {"180", 3, "5000"}, {"360", 6, "10000"},
               {"1440", 24, "20000"}, {"300", 0, "10000"}, {"45", 0, ""},      {"", 0, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(sushi_unit(c.length), c.sushi) << c.length;
    EXPECT_EQ(moving_cost(c.length, "20000"), c.fee) << c.length;
  }
}

TEST_F(LobbyValues, PanelTextsOfACompetition) {
  std::vector<std::string> info = {"45", "1234567", "KR", "Kai", "90",  "",   "",
                                   "",   "",        "",   "",    "180", "12", "-1"};
  EXPECT_FALSE(no_competition(info));
  EXPECT_EQ(total_reward_text(info), "1,234,567");
  EXPECT_EQ(entrants_text(info), "- / 12");
  EXPECT_EQ(leader_label("KR", "Kai", "90"), "Kai  [90]");
  EXPECT_EQ(leader_label("", "Kai", "90"), "-");
  // With length 300 and 25990000 the prize is written in ten thousands: 25990000 / 10000 = 2599,
  // followed by label 384.
  info[11] = "300";
  info[1] = "25990000";
  EXPECT_EQ(total_reward_text(info), "2,599 x 10,000");
  info[13] = "3";
  EXPECT_EQ(entrants_text(info), "3 / 12");
  // As a number "-0" is just zero, so a less-than-zero check on the parsed minutes would miss it.
  for (const char* minutes : {"-1", "-0"}) {
    info[0] = minutes;
    EXPECT_TRUE(no_competition(info)) << minutes;
  }
  info[0] = "45";
  info[1] = "0";
  EXPECT_TRUE(no_competition(info));
}

// 335 minutes split into 5 * 60 + 35. Text that is no number passes through with the minute label.
TEST_F(LobbyValues, TimeLeftReadsInHoursFromAnHourOn) {
  struct Case {
    const char* minutes;
    const char* text;
  } cases[] = {{"0", "0 min"},        {"59", "59 min"},        {"60", "1 h 0 min"},
               {"335", "5 h 35 min"}, {"1439", "23 h 59 min"}, {"x", "x min"}};
  for (const Case& c : cases) EXPECT_EQ(remain_text(c.minutes), c.text) << c.minutes;
}

// Place -1 means not entered, so the 90 minute fee of 3000 applies; place 2 makes the trip free.
TEST_F(LobbyValues, AnEnteredCompetitionCostsNothingMore) {
  std::vector<std::string> info = {"45", "50000", "", "", "0", "", "", "0", "", "", "0", "90", "4", "-1"};
  EXPECT_FALSE(entered(info));
  EXPECT_EQ(trip_cost(info, "20000"), "3000");
  info[13] = "2";
  EXPECT_TRUE(entered(info));
  EXPECT_EQ(trip_cost(info, "20000"), "0");
  info.resize(13);  // a short reply names no place
  EXPECT_FALSE(entered(info));
  EXPECT_EQ(trip_cost(info, "20000"), "3000");
}

TEST_F(LobbyValues, ChatMessagesLoseTheStoreSeparators) {
  EXPECT_EQ(chat_message("a#b$c&d"), "abcd");
  EXPECT_EQ(chat_message("&#$"), "");
  EXPECT_EQ(chat_message("안녕 #1"), "안녕 1");
}

TEST_F(LobbyValues, ATripStartsWithFiveBaitsZeroedScoresAndWeatherInRange) {
  engine::Random random(7);
  auto& v = game::variables;
  for (int minute : {0, 4, 5, 59}) {
    // The values are spoiled before each roll, so the checks prove that the roll itself sets them.
    v.base_bait = 1;
    v.total_point = v.get_point = v.prehit_count = v.target_fish_count = 9;
    v.notice_no = 3;
    roll_trip(random, minute);
    EXPECT_EQ(v.now_time, minute / 5);
    EXPECT_EQ(v.base_bait, 5);
    EXPECT_EQ(v.total_point + v.get_point + v.prehit_count + v.target_fish_count, 0);
    EXPECT_EQ(v.notice_no, -1);
  }
  for (int i = 0; i < 1000; ++i) {
    roll_trip(random, 0);
    ASSERT_GE(v.tide_power, 4.0f);
    ASSERT_LE(v.tide_power, 8.0f);
    ASSERT_GE(v.wind_speed, 2.0f);
    // The wind's upper bound is the tide of the same roll, not a fixed number.
    ASSERT_LE(v.wind_speed, v.tide_power);
  }
}

}  // namespace
