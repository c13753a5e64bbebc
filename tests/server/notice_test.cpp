// Catch notices over HTTP: a notice belongs to one catch the server credited in the ground's
// competition, whichever of the three requests arrives first, and shows that catch once; a
// notice for a refused catch, a repeated one, a mismatching one or one on a fresh free trip
// with no catch at all is refused or never shown.
#include "support.h"

namespace server::test {
namespace {

class Notices : public ServerTest {
 protected:
  // Catches sent as a client without trip records sends them: the checks every catch meets
  // before its replay (the server credits such catches only by this setting).
  void configure(api::ServerOptions& options) override { options.limits.unrecorded_catches = true; }
  // A player on a competition trip of ground 1 (one species caught on ground 0 first).
  Player entrant(const std::string& id) {
    Player p = sign_in(id, id);
    advance(8000);
    call(22, {{"fish_no", "5"}, {"fish_size", "30"}}, &p);
    call(2, {{"fish_point", "420"}, {"map_no", "0"}}, &p);
    EXPECT_EQ(call(8, {{"map_no", "1"}}, &p).body, "401");
    advance(8000);  // a cast's time after the trip began
    return p;
  }
  HttpReply catch_fish(const Player& p, int size) {
    return call(22, {{"fish_no", "5"}, {"fish_size", std::to_string(size)}}, &p);
  }
  HttpReply claim(const Player& p, int points) {
    return call(2, {{"fish_point", std::to_string(points)}, {"map_no", "1"}}, &p);
  }
  HttpReply notice(const Player& p, int fish, const std::string& size, int points) {
    return call(10,
                {{"map_no", "1"},
                 {"fish_no", std::to_string(fish)},
                 {"fish_size", size},
                 {"point", std::to_string(points)}},
                &p);
  }
  std::int64_t notices() { return sql("SELECT COUNT(*) FROM notices")[0].integer(0); }
};

TEST_P(Notices, ACreditedCatchGetsItsNoticeOnceWhicheverRequestComesFirst) {
  // c the catch, p its coin claim, n its notice.
  const std::vector<std::string> orders = {"cpn", "ncp", "npc", "cnp", "pnc"};
  std::int64_t shown = 0;
  for (std::size_t i = 0; i < orders.size(); ++i) {
    Player p = entrant("order-" + std::to_string(i));
    for (char step : orders[i]) {
      if (step == 'c') catch_fish(p, 31);
      if (step == 'p') claim(p, 434);
      if (step == 'n') {
        EXPECT_EQ(notice(p, 5, "31.2", 434).body, "1") << orders[i];
      }
    }
    EXPECT_EQ(notices(), ++shown) << orders[i];
    const auto line = split(call(11, {{"map_no", "1"}, {"notice_no", "-1"}}).body, ',');
    ASSERT_EQ(line.size(), 7u);
    EXPECT_EQ(line[0], "order-" + std::to_string(i));
    EXPECT_EQ(line[2] + "," + line[3], "31,434") << "the catch as the server credited it";
    EXPECT_EQ(notice(p, 5, "31", 434).body, "1") << "a second notice waits for another catch";
    EXPECT_EQ(notices(), shown) << orders[i] << ": one notice per catch";
    advance(8000);
  }
}

TEST_P(Notices, NoNoticeWithoutACreditedCatch) {
  Player p = entrant("no-catch");
  // The attack: a free trip renews the trip, and notices came without any catch.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(call(8, {{"map_no", "1"}}, &p).body, "401");
    notice(p, 5, "30", 420);
    advance(4000);
  }
  EXPECT_EQ(notices(), 0);

  // A catch the server refused (too large for the species), its claim and its notice.
  advance(8000);
  notice(p, 5, "51", 714);
  catch_fish(p, 51);
  claim(p, 714);
  EXPECT_EQ(notices(), 0) << "a notice for a refused catch";

  // A credited catch, then a notice that is not that catch.
  advance(8000);
  catch_fish(p, 30);
  claim(p, 420);
  EXPECT_EQ(notice(p, 5, "30", 700).body, "0") << "more points than were credited";
  EXPECT_EQ(notice(p, 5, "30", 420).body, "1") << "waits for a catch that never comes";
  advance(8000);
  catch_fish(p, 40);
  claim(p, 560);
  EXPECT_EQ(notices(), 0) << "a notice is published only with the catch it was sent with";

  // A catch outside the competition (ground 0's trip) has no notice either.
  EXPECT_EQ(call(8, {{"map_no", "0"}}, &p).body, "401");
  advance(8000);
  catch_fish(p, 30);
  call(2, {{"fish_point", "420"}, {"map_no", "0"}}, &p);
  EXPECT_EQ(notice(p, 5, "30", 420).body, "0");
  EXPECT_EQ(notices(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Notices, ::testing::Values("sqlite", "postgresql"), backend_name);

}  // namespace
}  // namespace server::test
