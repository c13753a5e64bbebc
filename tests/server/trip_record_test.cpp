// Trip seeds and the trip record a catch carries: the server draws each trip's seed when the
// trip opens, and refuses (credits nothing, records the refusal) a catch whose record belongs
// to another trip, ends without a landing, or covers more simulated time than the wall has
// seen since the trip opened.
#include "support.h"

namespace server::test {
namespace {

class TripRecords : public ServerTest {
 protected:
  std::string seed(const Player& p, int map, int bait) {
    HttpReply r = call(39, {{"map_no", std::to_string(map)}, {"bait", std::to_string(bait)}}, &p);
    EXPECT_EQ(r.status, 200) << r.body;
    return r.body;
  }
  // A catch of fixture fish 5 (10..50 cm, rank 20) with `record`, and its claim; the coins credited.
  std::int64_t land(const Player& p, const std::string& record, long* status = nullptr) {
    const std::int64_t before = account_value(p, "coins");
    HttpReply r = call(22, {{"fish_no", "5"}, {"fish_size", "30"}, {"trip_record", record}}, &p);
    if (status) *status = r.status;
    call(2, {{"fish_point", "420"}, {"map_no", "0"}}, &p);
    return account_value(p, "coins") - before;
  }
  std::int64_t refusals(const Player& p) {
    return sql("SELECT COUNT(*) FROM refused_catches WHERE account_id = $1", {std::stoll(p.no)})[0].integer(
        0);
  }
};

TEST_P(TripRecords, EachTripGetsItsOwnSeedWhenItOpens) {
  Player p = sign_in("seed-1");
  const std::string first = seed(p, 0, 5);
  ASSERT_FALSE(first.empty());
  EXPECT_GT(std::stoll(first), 0);
  EXPECT_EQ(seed(p, 0, 3), first) << "back from the rig screen mid-trip: the same trip";
  const std::string second = seed(p, 0, 5);
  EXPECT_NE(second, first) << "a full set of baits on the beginner ground is a new free trip";
  EXPECT_EQ(std::to_string(account_value(p, "trip_seed")), second);

  // Elsewhere the trip is the one update_reward opened.
  sql("UPDATE accounts SET best_sizes = '30,30,30,30,30,30,30,30,30,30' WHERE id = $1", {std::stoll(p.no)});
  ASSERT_EQ(call(8, {{"map_no", "1"}}, &p).body, "401");
  const std::string ground_one = std::to_string(account_value(p, "trip_seed"));
  EXPECT_NE(ground_one, second);
  EXPECT_EQ(seed(p, 1, 5), ground_one);
}

TEST_P(TripRecords, ARecordThatCannotBelongToTheCatchCreditsNothing) {
  Player p = sign_in("seed-2");
  struct Case {
    const char* what;
    std::string record;  // "SEED" becomes the trip's seed
    std::int64_t credited;
  };
  const std::int64_t play_ms = 60000;  // each trip runs a minute of wall time before its catch
  const std::string steps_in_time = std::to_string(play_ms / 20);
  const std::string steps_ahead = std::to_string((play_ms + 3000) / 20);
  const std::vector<Case> cases = {
      {"a record of this trip", "SEED;0c3.0.3.2.0;200s;" + steps_in_time + "l", 420},
      {"another trip's seed", "1;0c3.0.3.2.0;200s;" + steps_in_time + "l", 0},
      {"no landing at its end", "SEED;0c3.0.3.2.0;200s", 0},
      {"a clock ahead of the wall", "SEED;0c3.0.3.2.0;200s;" + steps_ahead + "l", 0},
  };
  std::int64_t expected_refusals = 0;
  for (const Case& c : cases) {
    const std::string trip = seed(p, 0, 5);
    advance(play_ms);
    std::string record = c.record;
    if (record.starts_with("SEED")) record.replace(0, 4, trip);
    EXPECT_EQ(land(p, record), c.credited) << c.what;
    if (c.credited == 0) ++expected_refusals;
    EXPECT_EQ(refusals(p), expected_refusals) << c.what;
  }

  // A record that is not one at all is a malformed request: HTTP 400, nothing stored.
  const std::string trip = seed(p, 0, 5);
  advance(play_ms);
  long status = 0;
  EXPECT_EQ(land(p, trip + ";0c3.0.3.2;" + steps_in_time + "l", &status), 0);
  EXPECT_EQ(status, 400);
  EXPECT_EQ(refusals(p), expected_refusals);
  EXPECT_TRUE(audit_clean());
}

INSTANTIATE_TEST_SUITE_P(Backends, TripRecords, ::testing::Values("sqlite", "postgresql"), backend_name);

}  // namespace
}  // namespace server::test
