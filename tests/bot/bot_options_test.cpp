// The bot's start time: a UTC minute written YYYY-MM-DDTHH:MM, refused in any other form, and
// only with a bot run on the built-in server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game/options.h"

namespace app::game {
namespace {

// Checks how a command line turns into bot options. The first test calls parse_utc_minute
// directly; the others pass whole argument lists through the parse helper and look at the exit
// code, where -1 means the options were accepted, 2 refused and 0 a run that ends after --version.
// Accepted options are copied out, so that bot_start_ms and runs_on_virtual_clock can be checked
// on them.
TEST(BotStart, AUtcMinuteIsReadToTheMillisecond) {
  EXPECT_EQ(parse_utc_minute("2026-12-21T18:00"), 1797876000000);
  EXPECT_EQ(parse_utc_minute("2024-02-29T23:59"), 1709251140000) << "a leap day";
  // Among these are an hour of 24, a minute of 60, 29 February in a year that is not a leap year,
  // and a month and hour with the wrong digits.
  for (const char* bad :
       {"", "2026-12-21", "2026-12-21 18:00", "2026-12-21T18:00Z", "2026-12-21T24:00", "2026-12-21T18:60",
        "2026-02-29T10:00", "2026-13-01T10:00", "26-12-21T18:00", "2026-12-21T8:00"})
    EXPECT_FALSE(parse_utc_minute(bad)) << bad;
}

int parse(std::vector<std::string> args, GameOptions* out = nullptr) {
  // The program name goes in before any pointer is taken, because inserting afterwards would move
  // the strings that argv points into.
  args.insert(args.begin(), "saltline");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  ParsedOptions parsed = parse_options(static_cast<int>(argv.size()), argv.data());
  if (out) *out = parsed.options;
  // -1 stands for "no exit code", so it cannot be mixed up with the 0 and 2 expected here.
  return parsed.exit_code.value_or(-1);
}

TEST(BotStart, OnlyABotRunOnTheBuiltInServerTakesIt) {
  GameOptions o;
  EXPECT_EQ(parse({"--headless", "--bot", "3", "--bot-start", "2026-12-21T18:00"}, &o), -1);
  EXPECT_EQ(o.bot_start_ms, 1797876000000);
  EXPECT_EQ(parse({"--headless", "--bot", "3", "--bot-start", "tomorrow"}), 2);
  EXPECT_EQ(parse({"--headless", "--bot-start", "2026-12-21T18:00"}), 2) << "no bot";
  EXPECT_EQ(parse({"--headless", "--bot", "3", "--bot-start", "2026-12-21T18:00", "--server",
                   "http://127.0.0.1:9/zof_server.php"}),
            2)
      << "another server keeps its own clock";
}

TEST(BotClock, VirtualOnTheBuiltInServerRealAgainstAnother) {
  GameOptions o;
  ASSERT_EQ(parse({"--headless", "--bot", "3"}, &o), -1);
  EXPECT_TRUE(runs_on_virtual_clock(o));
  ASSERT_EQ(parse({"--headless", "--bot", "3", "--server", "http://127.0.0.1:9"}, &o), -1);
  EXPECT_FALSE(runs_on_virtual_clock(o)) << "the other server's rules count time by its clock";
  ASSERT_EQ(parse({"--headless", "--frames", "30", "--server", "http://127.0.0.1:9"}, &o), -1);
  EXPECT_TRUE(runs_on_virtual_clock(o)) << "a counted run without a bot stays fast";
}

TEST(Options, NoBotOfNoTripsNoTinyWindowAndAVersion) {
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--headless", "--bot", "0"},
                                              {"--headless", "--bot", "-3"},
                                              {"--headless", "--bot", "many"},
                                              {"--window", "10x10"},
                                              {"--window", "720x479"}})
    EXPECT_EQ(parse(bad), 2) << bad.back();
  GameOptions o;
  // 720x479 above fails by a single unit of height, while this size passes exactly at the limit.
  EXPECT_EQ(parse({"--window", "270x480"}, &o), -1) << "the smallest window";
  EXPECT_EQ(parse({"--version"}), 0);
}

}  // namespace
}  // namespace app::game
