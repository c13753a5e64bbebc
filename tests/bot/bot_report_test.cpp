// The bot's summary counts the catches the server credited, not the fish it saw landed: a
// refused catch is counted as refused, one without the server's word as unconfirmed.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "app/bot/bot_report.h"

namespace {

using app::bot::BotReport;
using app::bot::CastResult;

TEST(BotReport, CatchesAreTheServersFigure) {
  struct Case {
    const char* name;
    std::map<int, game::net::CatchVerdicts> verdicts;
    int caught, refused, unconfirmed, ground3_caught, ground3_refused;
  };
  // Three fish landed on ground 3, one on ground 5; one line lost on ground 3.
  const Case cases[] = {
      {"all credited", {{3, {3, 0, 0}}, {5, {1, 0, 0}}}, 4, 0, 0, 3, 0},
      {"one refused", {{3, {2, 1, 0}}, {5, {1, 0, 0}}}, 3, 1, 0, 2, 1},
      {"a reply without the mark", {{3, {2, 0, 1}}, {5, {1, 0, 0}}}, 3, 0, 1, 2, 0},
      {"no reply yet", {{3, {3, 0, 0}}}, 3, 0, 1, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BotReport report;
    for (int i = 0; i < 3; ++i) report.count(3, CastResult::Caught);
    report.count(3, CastResult::LineLost);
    report.count(5, CastResult::Caught);
    report.take_verdicts(c.verdicts);
    const auto j = nlohmann::json::parse(report.summary_json());
    EXPECT_EQ(j["casts"], 5);
    EXPECT_EQ(j["landed"], 4);
    EXPECT_EQ(j["caught"], c.caught);
    EXPECT_EQ(j["refused"], c.refused);
    EXPECT_EQ(j["unconfirmed"], c.unconfirmed);
    EXPECT_EQ(j["line_lost"], 1);
    EXPECT_EQ(j["grounds"]["3"]["casts"], 4);
    EXPECT_EQ(j["grounds"]["3"]["caught"], c.ground3_caught);
    EXPECT_EQ(j["grounds"]["3"]["refused"], c.ground3_refused);
  }
}

// Before any reply, nothing is caught yet: the fish seen landed wait for the server's word.
TEST(BotReport, LandedFishAreNotCaughtWithoutTheServersWord) {
  BotReport report;
  report.count(0, CastResult::Caught);
  const auto j = nlohmann::json::parse(report.summary_json());
  EXPECT_EQ(j["landed"], 1);
  EXPECT_EQ(j["caught"], 0);
  EXPECT_EQ(j["grounds"]["0"]["caught"], 0);
}

}  // namespace
