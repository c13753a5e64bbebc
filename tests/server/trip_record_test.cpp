// Trip seeds and the trip record a catch carries: the server draws a seed when a trip opens
// and for each visit to the fishing scene, replays the record a catch carries with the trip
// core and credits only the fish, size and points the replay lands. A claim the replay does not
// bear out (a bigger size, a fish not on the line, a landing with no fight, a record of another
// seed or sent again, a clock ahead of the wall, another ground) is refused and counted once.
#include <functional>

#include "base/resources.h"
#include "data/table_bundle.h"
#include "support.h"
#include "trip/trip_player.h"

namespace server::test {
namespace {

class TripRecords : public ServerTest {
 protected:
  std::string seed(const Player& p, int map, int bait) {
    HttpReply r = call(39, {{"map_no", std::to_string(map)}, {"bait", std::to_string(bait)}}, &p);
    EXPECT_EQ(r.status, 200) << r.body;
    return r.body;
  }
  // The tables the server reads, for the angler that plays the trips.
  static trip::TripTables tables() {
    static const data::TableBundle bundle = trip::load_trip_tables(base::Resources({fixtures_dir()}));
    return trip::trip_tables_of(bundle);
  }
  // A new visit on the beginner ground with the starting rig, played to its first landing
  // while the server's clock runs as long as the trip did.
  trip::PlayedTrip play(const Player& p) {
    const std::uint64_t s = std::stoull(seed(p, 0, 5));
    rules::TripConditions c;
    c.nets = 3;  // a new account's
    c.wind_speed = 3;
    c.tide_power = 5.5f;
    c.now_time = 4;
    c.base_bait = 5;
    trip::PlayedTrip played = trip::play_until_landing(tables(), c, s, {3, 0, 3, 2, 0});
    EXPECT_TRUE(played.landing) << "the angler landed nothing";
    advance(static_cast<std::int64_t>(played.record.simulated_s() * 1000) + 500);
    return played;
  }
  // A catch of `fish` at `size` with `record`, and its claim of `points` for `map`; the coins
  // credited.
  std::int64_t land(const Player& p, int fish, int size, const std::string& record, int points, int map = 0,
                    long* status = nullptr) {
    const std::int64_t before = account_value(p, "coins");
    HttpReply r = call(
        22, {{"fish_no", std::to_string(fish)}, {"fish_size", std::to_string(size)}, {"trip_record", record}},
        &p);
    if (status) *status = r.status;
    call(2, {{"fish_point", std::to_string(points)}, {"map_no", std::to_string(map)}}, &p);
    return account_value(p, "coins") - before;
  }
  std::int64_t refusals(const Player& p) {
    return sql("SELECT COUNT(*) FROM refused_catches WHERE account_id = $1", {std::stoll(p.no)})[0].integer(
        0);
  }
};

TEST_P(TripRecords, EachTripAndEachVisitGetsItsOwnSeed) {
  Player p = sign_in("seed-1");
  const std::string first = seed(p, 0, 5);
  ASSERT_FALSE(first.empty());
  EXPECT_GT(std::stoll(first), 0);
  const std::int64_t trip = account_value(p, "trip_seq");
  const std::string back = seed(p, 0, 3);
  EXPECT_NE(back, first) << "back from the rig screen mid-trip: a new visit's seed";
  EXPECT_EQ(account_value(p, "trip_seq"), trip) << "on the same trip";
  const std::string second = seed(p, 0, 5);
  EXPECT_NE(second, back);
  EXPECT_EQ(account_value(p, "trip_seq"), trip + 1)
      << "a full set of baits on the beginner ground is a new free trip";
  EXPECT_EQ(std::to_string(account_value(p, "trip_seed")), second);

  // Elsewhere the trip is the one update_reward opened.
  sql("UPDATE accounts SET best_sizes = '30,30,30,30,30,30,30,30,30,30' WHERE id = $1", {std::stoll(p.no)});
  ASSERT_EQ(call(8, {{"map_no", "1"}}, &p).body, "401");
  const std::int64_t ground_one = account_value(p, "trip_seq");
  EXPECT_NE(seed(p, 1, 5), second);
  EXPECT_EQ(account_value(p, "trip_seq"), ground_one);
  EXPECT_EQ(account_value(p, "trip_map"), 1);
}

TEST_P(TripRecords, OnlyWhatTheReplayLandsIsCredited) {
  Player p = sign_in("seed-2");
  using rules::TripInputKind;
  // Each case plays a fresh visit, changes what it claims, and sends it.
  struct Case {
    const char* what;
    std::function<void(trip::PlayedTrip&, int& fish, int& size, int& points, int& map)> forge;
    bool credited;
  };
  const std::vector<Case> cases = {
      {"the catch as played", [](trip::PlayedTrip&, int&, int&, int&, int&) {}, true},
      {"the right fish, bigger", [](trip::PlayedTrip&, int&, int& size, int&, int&) { size += 1; }, false},
      {"a fish that was not on the line",
       [](trip::PlayedTrip&, int& fish, int&, int&, int&) { fish = fish == 5 ? 6 : 5; }, false},
      {"a landing with no fight",
       [](trip::PlayedTrip& t, int&, int&, int&, int&) {
         t.record.inputs = {t.record.inputs.front(), t.record.inputs.back()};
       },
       false},
      {"another trip's seed", [](trip::PlayedTrip& t, int&, int&, int&, int&) { t.record.seed += 1; }, false},
      {"a record from another ground",
       [](trip::PlayedTrip& t, int&, int&, int&, int&) { t.record.conditions.ground = 1; }, false},
      {"a coin claim for another ground", [](trip::PlayedTrip&, int&, int&, int&, int& map) { map = 1; },
       false},
      {"more points than the replay scores",
       [](trip::PlayedTrip&, int&, int&, int& points, int&) { points += 1; }, false},
      {"a clock ahead of the wall",
       [](trip::PlayedTrip& t, int&, int&, int&, int&) {
         for (auto& in : t.record.inputs) in.step += 1000;  // 20 s more than the visit lasted
         t.record.inputs.front().step = 0;
       },
       false},
  };
  std::int64_t expected_refusals = 0;
  for (const Case& c : cases) {
    trip::PlayedTrip played = play(p);
    ASSERT_TRUE(played.landing) << c.what;
    int fish = played.landing->fish_no, size = played.landing->size, points = played.landing->points, map = 0;
    const int fair_points = points;
    c.forge(played, fish, size, points, map);
    const std::int64_t credited = land(p, fish, size, rules::encode_trip_record(played.record), points, map);
    EXPECT_EQ(credited, c.credited ? fair_points : 0) << c.what;
    if (!c.credited) ++expected_refusals;
    EXPECT_EQ(refusals(p), expected_refusals) << c.what << ": counted once";
  }
  EXPECT_TRUE(audit_clean());
}

TEST_P(TripRecords, ARecordSentAgainOrOfAnEarlierVisitLandsNothing) {
  Player p = sign_in("seed-3");
  const trip::PlayedTrip played = play(p);
  ASSERT_TRUE(played.landing);
  const trip::Landing& l = *played.landing;
  const std::string record = rules::encode_trip_record(played.record);
  EXPECT_EQ(land(p, l.fish_no, l.size, record, l.points), l.points);
  advance(10000);
  EXPECT_EQ(land(p, l.fish_no, l.size, record, l.points), 0) << "the same record again";
  EXPECT_EQ(refusals(p), 1);

  // A new visit draws a new seed: a record of the visit before lands nothing.
  const trip::PlayedTrip earlier = play(p);
  seed(p, 0, 3);
  advance(10000);
  EXPECT_EQ(land(p, earlier.landing->fish_no, earlier.landing->size,
                 rules::encode_trip_record(earlier.record), earlier.landing->points),
            0);
  EXPECT_EQ(refusals(p), 2);

  // A catch without a record lands nothing unless the server is told to take them.
  advance(10000);
  const std::int64_t before = account_value(p, "coins");
  call(22, {{"fish_no", std::to_string(l.fish_no)}, {"fish_size", std::to_string(l.size)}}, &p);
  call(2, {{"fish_point", std::to_string(l.points)}, {"map_no", "0"}}, &p);
  EXPECT_EQ(account_value(p, "coins"), before);
  EXPECT_EQ(refusals(p), 3);

  // A record that is not one at all is a malformed request: HTTP 400, nothing stored.
  long status = 0;
  const std::string trip = seed(p, 0, 5);
  advance(10000);
  EXPECT_EQ(land(p, l.fish_no, l.size, trip + ";0c3.0.3.2;9l", l.points, 0, &status), 0);
  EXPECT_EQ(status, 400);
  EXPECT_EQ(refusals(p), 3);
  EXPECT_TRUE(audit_clean());
}

INSTANTIATE_TEST_SUITE_P(Backends, TripRecords, ::testing::Values("sqlite", "postgresql"), backend_name);

}  // namespace
}  // namespace server::test
