// The game-state record: defaults as scripts read them, by-name round trips, refused writes,
// reset, and the debug-log gate.
#include "state/variables.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"
#include "state/variable_access.h"

namespace {

// Exercises access by name to the one global record, game::variables, and compares it with direct
// access to its fields. As the tests share that record, the fixture resets it before and after
// each of them. Reading gives an optional text, where nullopt covers both an absent value and an
// unknown name. Writing returns whether the text was accepted, and a refused write must leave the
// field alone.
class Variables : public testing::Test {
 protected:
  void SetUp() override { game::reset_variables(); }
  void TearDown() override { game::reset_variables(); }
};

TEST_F(Variables, DefaultsReadByName) {
  // An absent string and an empty one differ: nickname starts as nullopt, competition_old as "".
  // An unknown name also reads as nullopt, so a read alone cannot tell it from an absent value.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"selected_map", "0"},
      {"notice_no", "-1"},
      {"catching_info", "-1,-1,-1,-1"},
      {"fish12_catch_rate", "0,0,0,0,0,0,0,0,0,0,0,0"},
      {"is_log", "false"},
      {"version", "zof225"},
      {"user_index", std::nullopt},
      {"nickname", std::nullopt},
      {"rank_bonus", "1"},
      {"lang_type", "-1"},
      {"owned_rod", std::nullopt},
      {"delete_hook_index", "-1"},
      {"competition_info", "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1"},
      {"competition_old", ""},
      {"chat_index", "-1"},
      {"this_year", "-1"},
      {"recently_record", std::nullopt},
      {"assist", "0,-1,-1,-1,-1,-1,-1,-1"},
      {"vip_info", "0,0,0,0,0"},
      {"announcer_list", "0,0,0,0,0"},
      {"is_sound", "1"},
      {"is_vibration", "1"},
      {"error_type", "0"},
      {"selected_item5_pos", "0"},
      {"fishlist", "0"},
      {"maillist", "0"},
      {"no_such_field", std::nullopt},
  };
  for (const auto& [name, text] : cases) EXPECT_EQ(game::read_variable(name), text) << name;
}

TEST_F(Variables, WritesRoundTripInTextForm) {
  struct Case {
    const char* name;
    const char* written;
    const char* read;
  };
  // Numbers are parsed and printed again rather than kept as text, so "1e-3" comes back as
  // "0.001". Lists of strings take any length, as vip_info shows with seven elements against its
  // default five, while fish12_catch_rate keeps exactly twelve.
  const Case cases[] = {
      {"my_coin", "12345", "12345"},
      {"target_fish_index", "-1", "-1"},
      {"tide_power", "6.25", "6.25"},
      {"wind_speed", "0.1", "0.1"},
      {"selected_map_pos", "1e-3", "0.001"},
      {"is_popup", "true", "true"},
      {"is_log", "false", "false"},
      {"nickname", "Kim Bo", "Kim Bo"},
      {"nickname", "", ""},
      {"competition_old", "a:b:c", "a:b:c"},
      {"owned_float", "3,0,,1", "3,0,,1"},
      {"owned_etc", "", ""},
      {"vip_info", "1,0,0,0,0,0,2", "1,0,0,0,0,0,2"},
      {"fish12_catch_rate", "0.5,0,0,0,0,0,0,0,0,0,0,1", "0.5,0,0,0,0,0,0,0,0,0,0,1"},
  };
  // The record is not reset between cases, so the checks after the loop see the last write to each
  // field; for nickname that is the empty string.
  for (const Case& c : cases) {
    EXPECT_TRUE(game::write_variable(c.name, c.written)) << c.name;
    EXPECT_EQ(game::read_variable(c.name), std::string(c.read)) << c.name;
  }
  EXPECT_EQ(game::variables.my_coin, 12345);
  // Every comma separates, so two in a row keep an empty element, and an empty text gives a list
  // with one empty element instead of an empty list.
  EXPECT_EQ(game::variables.owned_float, (std::vector<std::string>{"3", "0", "", "1"}));
  EXPECT_EQ(game::variables.owned_etc, std::vector<std::string>{""}) << "one empty element";
  EXPECT_EQ(game::variables.nickname, std::optional<std::string>(""));
  EXPECT_FLOAT_EQ(game::variables.fish12_catch_rate[11], 1.0f);
}

TEST_F(Variables, RefusedWritesChangeNothing) {
  // Each row breaks one rule: trailing characters, empty or fractional text for an integer, a
  // value beyond 32 bits, a number that is not finite, a boolean other than "true" or "false", a
  // wrong element count or a bad element. Record lists refuse even "0", the very text they read as
  // when empty.
  const std::pair<const char*, const char*> cases[] = {
      {"my_coin", "12a"},
      {"my_coin", ""},
      {"my_coin", "1.5"},
      {"my_coin", "99999999999"},
      {"tide_power", "fast"},
      {"tide_power", "nan"},
      {"is_log", "yes"},
      {"is_log", "1"},
      {"fish12_catch_rate", "1,2"},
      {"fish12_catch_rate", "a,0,0,0,0,0,0,0,0,0,0,0"},
      {"fishlist", "3"},
      {"maillist", "0"},
      {"no_such_field", "1"},
  };
  for (const auto& [name, text] : cases) {
    // Comparing with the earlier value shows a write that returns false but has already stored
    // something.
    const std::optional<std::string> before = game::read_variable(name);
    EXPECT_FALSE(game::write_variable(name, text)) << name << " = " << text;
    EXPECT_EQ(game::read_variable(name), before) << name;
  }
}

TEST_F(Variables, EveryFieldReadsBackWhatItWrites) {
  // These fields can be read by name but not written. A new record list must be added here too, or
  // the loop below expects its write to succeed.
  const std::set<std::string_view> kRecordLists = {
      "fishlist",    "fishlist_now", "maplist",  "skylist",       "rodlist",
      "floatlist",   "weightlist",   "hooklist", "tutorial_list", "stringlist",
      "countrylist", "AniObj_list",  "maillist", "ranklist",      "hoflist"};
  std::set<std::string_view> seen;
  for (const std::string_view name : game::variable_names()) {
    EXPECT_TRUE(seen.insert(name).second) << "listed twice: " << name;
    EXPECT_TRUE(game::has_variable(name)) << name;
    const std::optional<std::string> value = game::read_variable(name);
    // Without a text there is nothing to write back.
    if (!value) continue;  // absent strings and empty lists
    const bool record_list = kRecordLists.contains(name);
    EXPECT_EQ(game::write_variable(name, *value), !record_list) << name;
    EXPECT_EQ(game::read_variable(name), value) << name;
  }
  // The loop would pass on an empty or shortened name list, so two known names are checked as
  // well.
  EXPECT_TRUE(seen.contains("AniObj_list"));
  EXPECT_TRUE(seen.contains("selected_item1_pos"));
}

TEST_F(Variables, ResetRestoresDefaults) {
  game::variables.my_coin = 9;
  game::variables.nickname = "x";
  game::variables.vip_info = {"1"};
  game::variables.maillist.push_back({});
  game::reset_variables();
  EXPECT_EQ(game::variables.my_coin, 0);
  EXPECT_FALSE(game::variables.nickname.has_value());
  EXPECT_EQ(game::variables.vip_info.size(), 5u);
  EXPECT_TRUE(game::variables.maillist.empty());
}

TEST_F(Variables, LogGateFollowsIsLog) {
  game::install_log_gate();
  EXPECT_FALSE(engine::Log::enabled());
  // The gate looks at is_log on each call, so changing the field takes effect without installing
  // it again.
  game::variables.is_log = true;
  EXPECT_TRUE(engine::Log::enabled());
  game::variables.is_log = false;
  EXPECT_FALSE(engine::Log::enabled());
  // The log keeps its gate beyond this test, so it is taken out before other tests in the process
  // run.
  engine::Log::set_gate(nullptr);
}

}  // namespace
