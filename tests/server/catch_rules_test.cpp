// Catches checked against the tables and the trip: impossible sizes, points, speeds and
// more catches than baits are refused and recorded, never credited.
#include "support.h"

namespace server::test {
namespace {

class CatchRules : public ServerTest {
 protected:
  // Catches sent as a client without trip records sends them: the checks every catch meets
  // before its replay (the server credits such catches only by this setting).
  void configure(api::ServerOptions& options) override { options.limits.unrecorded_catches = true; }
  // One landing: catch then claim; returns the coins credited.
  std::int64_t land(const Player& p, int fish, int size, int points, int map = 0,
                    std::int64_t gap_ms = 10000) {
    advance(gap_ms);
    const std::int64_t before = account_value(p, "coins");
    call(22, {{"fish_no", std::to_string(fish)}, {"fish_size", std::to_string(size)}}, &p);
    call(2, {{"fish_point", std::to_string(points)}, {"map_no", std::to_string(map)}}, &p);
    return account_value(p, "coins") - before;
  }
  std::int64_t refusals(const Player& p) {
    return sql("SELECT COUNT(*) FROM refused_catches WHERE account_id = $1", {std::stoll(p.no)})[0].integer(
        0);
  }
};

TEST_P(CatchRules, ImpossibleCatchesAreRefusedAndRecorded) {
  // Fixture fish 5: 10..50 cm, rank 20 -> 0.7 x 20 x size points with a plain hook.
  struct Case {
    const char* what;
    int fish, size, points;
    std::int64_t credited;
  };
  const std::vector<Case> cases = {
      {"a fair catch", 5, 50, 700, 700},
      {"fewer points than it could score", 5, 50, 10, 10},
      {"above the species' largest size", 5, 51, 714, 0},
      {"below its smallest size", 5, 9, 126, 0},
      {"points above what the size gives", 5, 30, 421, 0},
      {"a fish that is not in the table", 999, 30, 10, 0},
  };
  Player p = sign_in("rules-1");
  int expected_refusals = 0;
  for (const Case& c : cases) {
    // Each case on its own trip so the bait count never interferes.
    sql("UPDATE accounts SET trip_seq = 0 WHERE id = $1", {std::stoll(p.no)});
    EXPECT_EQ(land(p, c.fish, c.size, c.points), c.credited) << c.what;
    if (c.credited == 0) ++expected_refusals;
    EXPECT_EQ(refusals(p), expected_refusals) << c.what;
  }
  EXPECT_TRUE(audit_clean());
}

TEST_P(CatchRules, TheDedicatedHookAndTheSizeCharmRaiseTheCeilings) {
  Player p = sign_in("rules-2");
  // Fish 58 (row 1): 20..100 cm, rank 40; hook 1 lands up to 3 of it at once.
  call(4, {{"type", "d"}, {"item_no", "1"}, {"count", "10"}}, &p);
  call(3, {{"rod", "0"}, {"waterlevel", "5"}, {"float", "3"}, {"weight", "2"}, {"hook", "1"}}, &p);
  EXPECT_EQ(land(p, 58, 100, 8400), 8400) << "0.7 x 40 x 100 x 3";
  EXPECT_EQ(land(p, 58, 100, 8401), 0);
  EXPECT_EQ(call(9, {}, &p).status, 200);
  EXPECT_EQ(split(sign_in("rules-2").info[6], ',')[1], "8") << "each catch counts off the hook used";
  p = sign_in("rules-2");
  call(3, {{"rod", "0"}, {"waterlevel", "5"}, {"float", "3"}, {"weight", "2"}, {"hook", "0"}}, &p);
  sql("UPDATE accounts SET trip_seq = 0 WHERE id = $1", {std::stoll(p.no)});
  EXPECT_EQ(land(p, 58, 110, 3080), 0) << "110 cm only with the size charm";
  sql("UPDATE accounts SET perk2_until_ms = $2 WHERE id = $1", {std::stoll(p.no), now() + 3600000});
  EXPECT_EQ(land(p, 58, 110, 3080), 3080);
  EXPECT_EQ(land(p, 58, 111, 3108), 0);
  EXPECT_EQ(split(sign_in("rules-2").info[6], ',')[0], "1") << "hook 0 is never used up";
}

TEST_P(CatchRules, ATripHasFiveBaitsAndCastsTakeTime) {
  Player p = sign_in("rules-3");
  land(p, 5, 30, 420);  // the first species opens ground 1
  ASSERT_EQ(call(8, {{"map_no", "1"}}, &p).body, "401");
  EXPECT_EQ(call(5, {{"fish_power", "-1"}}, &p).body, "")
      << "a snag with free gear loses nothing, but costs a bait";
  for (int i = 0; i < 4; ++i) EXPECT_EQ(land(p, 5, 30, 420, 1), 420) << "catch " << i + 1;
  EXPECT_EQ(land(p, 5, 30, 420, 1), 0) << "a sixth bait does not exist";
  EXPECT_EQ(land(p, 5, 30, 420, 0, 40000), 420) << "a new trip, long enough after the last one began";
  EXPECT_EQ(land(p, 5, 30, 420, 0, 1000), 0) << "two landings one second apart";
  EXPECT_GE(sql("SELECT COUNT(*) FROM refused_catches WHERE reason LIKE 'more catches%'")[0].integer(0), 1);
  EXPECT_TRUE(audit_clean());
}

TEST_P(CatchRules, ACoinClaimNamesTheTripsGround) {
  Player p = sign_in("rules-4");
  land(p, 5, 30, 420);  // the first species opens ground 1
  ASSERT_EQ(call(8, {{"map_no", "1"}}, &p).body, "401");
  const auto records = [&] { return sql("SELECT COUNT(*) FROM records")[0].integer(0); };
  const std::int64_t before = records();
  EXPECT_EQ(land(p, 5, 30, 420, 3), 0) << "a catch on ground 1 claimed for ground 3";
  EXPECT_EQ(records(), before) << "no record booked on another ground";
  EXPECT_EQ(
      sql("SELECT COUNT(*) FROM refused_catches WHERE reason LIKE 'a coin claim for another ground%'")[0]
          .integer(0),
      1);
  EXPECT_EQ(land(p, 5, 30, 420, 1), 420) << "the trip's own ground";
  EXPECT_EQ(records(), before + 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, CatchRules, ::testing::Values("sqlite", "postgresql"), backend_name);

}  // namespace
}  // namespace server::test
