// Competition rules over HTTP: the schedule of the event ground, the entry fee and its
// refusals, the re-entry bar after leaving early, and sushi prizes for a full field.
#include "support.h"

namespace server::test {
namespace {

class Competitions : public ServerTest {
 protected:
  // Catches sent as a client without trip records sends them: the checks every catch meets
  // before its replay (the server credits such catches only by this setting).
  void configure(api::ServerOptions& options) override { options.limits.unrecorded_catches = true; }
  // A player who has caught one species (ground 1 is open to them).
  Player angler(const std::string& id) {
    Player p = sign_in(id, id);
    land(p, 0);
    return p;
  }
  void land(const Player& p, int map, int size = 30) {
    advance(8000);  // a fishing cycle takes at least 7 s
    call(22, {{"fish_no", "5"}, {"fish_size", std::to_string(size)}}, &p);
    call(2, {{"fish_point", std::to_string(14 * size)}, {"map_no", std::to_string(map)}}, &p);
  }
};

TEST_P(Competitions, TheEventRunsDailyFromNoonOnGroundNine) {
  Player p = angler("event");
  EXPECT_EQ(call(17, {}).body, "60,60,90,90,180,180,360,360,0") << "10:00 UTC: no event yet";
  // Field 0 is -1 while no competition runs on the ground; otherwise it holds the minutes left,
  // which later tests use to reach the end.
  EXPECT_EQ(split(call(7, {{"map_no", "9"}}, &p).body, ':')[0], "-1");
  advance(2 * 60 * kMinute);  // 12:00
  EXPECT_EQ(call(17, {}).body, "60,60,90,90,180,180,360,360,300");
  EXPECT_EQ(split(call(7, {{"map_no", "9"}}, &p).body, ':')[11], "300");
  EXPECT_EQ(call(8, {{"map_no", "9"}}, &p).body, "501") << "ground 9 needs nine species";
  EXPECT_EQ(call(8, {{"map_no", "10"}}, &p).body, "501") << "the boat is out on Saturdays only";
}

TEST_P(Competitions, FeesRestrictionsAndTheBar) {
  Player p = angler("fees");
  // The balance is set by hand, so a matching ledger row must follow or audit_clean would fail.
  // Its delta is 500 minus the sum of the earlier rows: after a balance of 3,420 it would be
  // -2,920. The sequence number is raised first, so the new row can take it.
  sql("UPDATE accounts SET coins = 500, ledger_seq = ledger_seq + 1 WHERE id = $1", {std::stoll(p.no)});
  sql("INSERT INTO ledger (account_id, seq, currency, delta, balance, reason, at_ms) "
      "SELECT id, ledger_seq, 'coin', 500 - (SELECT SUM(delta) FROM ledger WHERE account_id = $1 AND "
      "currency = 'coin'), "
      "500, 'test_set', 0 FROM accounts WHERE id = $1",
      {std::stoll(p.no)});
  EXPECT_EQ(call(8, {{"map_no", "1"}}, &p).body, "201") << "1,000 coins to enter";
  EXPECT_EQ(account_value(p, "coins"), 500);
  // 500 + 5,000 - 1,000 for the entry leaves the 4,500 expected below.
  grant(p, "coin", 5000);
  EXPECT_EQ(call(8, {{"map_no", "1"}}, &p).body, "401");
  EXPECT_EQ(account_value(p, "coins"), 4500) << "the fee enters the competition";
  EXPECT_EQ(call(8, {{"map_no", "1"}}, &p).body, "401");
  EXPECT_EQ(account_value(p, "coins"), 4500) << "a later trip into the same competition is not charged";
  EXPECT_EQ(call(38, {{"map_no", "1"}, {"bait", "4"}}, &p).body, "1");
  EXPECT_EQ(call(8, {{"map_no", "1"}}, &p).body, "301") << "left early with baits: barred for 10 minutes";
  EXPECT_EQ(split(call(7, {{"map_no", "1"}}, &p).body, ':')[16], "10");
  // One second past the bar; the same competition is still running, so the return is free and the
  // balance stays at 4,500.
  advance(10 * kMinute + 1000);
  EXPECT_EQ(split(call(7, {{"map_no", "1"}}, &p).body, ':')[16], "-1");
  EXPECT_EQ(call(8, {{"map_no", "1"}}, &p).body, "401");
  EXPECT_EQ(account_value(p, "coins"), 4500);
  advance(60 * kMinute);  // the next competition on the ground: a new entry
  EXPECT_EQ(call(8, {{"map_no", "1"}}, &p).body, "401");
  EXPECT_EQ(account_value(p, "coins"), 3500);
  EXPECT_TRUE(audit_clean());
}

TEST_P(Competitions, TenEntrantsShareSushiPrizes) {
  std::vector<Player> field;
  for (int i = 0; i < 10; ++i) {
    Player p = angler("field" + std::to_string(i));
    ASSERT_EQ(call(8, {{"map_no", "1"}}, &p).body, "401");
    // Scores run from 280 to 406 with no ties. With one fish each, the ranking is the same whether
    // the ground counts the sum or the best fish.
    land(p, 1, 20 + i);  // player i scores 14 x (20 + i)
    field.push_back(p);
  }
  // Asked as field[0], so field 13 is that player's own place, while fields 3 and 12 give the
  // leader and the number of entrants.
  auto comp = split(call(7, {{"map_no", "1"}}, &field[0]).body, ':');
  ASSERT_EQ(comp.size(), 17u);
  EXPECT_EQ(comp[3], "field9");
  EXPECT_EQ(comp[12], "10");
  EXPECT_EQ(comp[13], "10") << "the lowest score is last";
  advance(std::stoll(comp[0]) * kMinute);
  call(13, {}, &field[0]);  // pays the ended competition out
  EXPECT_EQ(account_value(field[9], "sushi"), 13);
  EXPECT_EQ(account_value(field[8], "sushi"), 12);
  EXPECT_EQ(account_value(field[7], "sushi"), 11);
  EXPECT_EQ(account_value(field[6], "sushi"), 10);
  // Pool: 20,000 seed + half of ten 1,000 fees = 25,000; 50 / 30 / 20 %.
  EXPECT_NE(call(6, {{"mail_no", "0"}}, &field[9]).body.find(",2,1,1,12500,0;"), std::string::npos);
  // The mail reads kind, ground, place, coins: third place gets 20 % of 25,000 = 5,000.
  EXPECT_NE(call(6, {{"mail_no", "0"}}, &field[7]).body.find(",2,1,3,5000,0;"), std::string::npos);
  EXPECT_EQ(sql("SELECT COUNT(*) FROM comp_settled")[0].integer(0), 1);
  // A second player's command 13 finds the competition already settled and must not pay again.
  call(13, {}, &field[1]);
  EXPECT_EQ(account_value(field[9], "sushi"), 13) << "paid once";
  EXPECT_TRUE(audit_clean());
}

TEST_P(Competitions, PrizesGoOnlyToEntrantsWhoCaughtSomethingThatScored) {
  // One angler lands a fish; one lands a fish claimed at 0 points; nine enter and catch nothing.
  Player fisher = angler("fisher");
  ASSERT_EQ(call(8, {{"map_no", "1"}}, &fisher).body, "401");
  land(fisher, 1, 30);
  Player zero = angler("zero");
  ASSERT_EQ(call(8, {{"map_no", "1"}}, &zero).body, "401");
  advance(8000);
  call(22, {{"fish_no", "5"}, {"fish_size", "30"}}, &zero);
  call(2, {{"fish_point", "0"}, {"map_no", "1"}}, &zero);
  std::vector<Player> idle;
  for (int i = 0; i < 9; ++i) {
    idle.push_back(angler("idle" + std::to_string(i)));
    ASSERT_EQ(call(8, {{"map_no", "1"}}, &idle.back()).body, "401");
  }
  auto comp = split(call(7, {{"map_no", "1"}}, &fisher).body, ':');
  ASSERT_EQ(comp.size(), 17u);
  EXPECT_EQ(comp[12], "11");
  // Two entrants caught something: two tenths of the 20,000 seed, and half of eleven fees.
  EXPECT_EQ(comp[1], std::to_string(4000 + 5500));
  const std::int64_t sushi_before = account_value(fisher, "sushi");
  advance(std::stoll(comp[0]) * kMinute);
  call(13, {}, &fisher);  // pays the ended competition out
  EXPECT_NE(call(6, {{"mail_no", "0"}}, &fisher).body.find(",2,1,1,4750,0;"), std::string::npos);
  EXPECT_EQ(account_value(fisher, "sushi"), sushi_before) << "sushi needs ten entrants who caught something";
  for (const Player* p : {&zero, &idle[0], &idle[1], &idle[8]})
    EXPECT_EQ(call(6, {{"mail_no", "0"}}, p).body.find(",2,1,"), std::string::npos) << "a prize for nothing";
  EXPECT_EQ(sql("SELECT COUNT(*) FROM ledger WHERE reason = 'competition_prize'")[0].integer(0), 1);
  EXPECT_TRUE(audit_clean());
}

TEST_P(Competitions, PlacesAreExactToAHundredThenReadAsAHundredPlus) {
  // 101 entrants ahead by score; then ties broken by the earlier entry.
  Player me = angler("me");
  ASSERT_EQ(call(8, {{"map_no", "1"}}, &me).body, "401");
  for (int i = 0; i < 101; ++i) {
    const Player p = sign_in("ahead" + std::to_string(i));
    sql("INSERT INTO comp_entries (comp_key, account_id, map_no, end_ms, score, fees, entered_ms, catches) "
        "SELECT comp_key, $2, map_no, end_ms, $3, 0, entered_ms + $4, 1 FROM comp_entries WHERE account_id = "
        "$1",
        {std::stoll(me.no), std::stoll(p.no), std::int64_t{i < 98 ? 500 : 100}, std::int64_t{i - 99}});
  }
  sql("UPDATE comp_entries SET score = 100 WHERE account_id = $1", {std::stoll(me.no)});
  // 98 score more; of three with the same score one entered earlier, one at the same time (a
  // later account) and one later: 99 ahead.
  EXPECT_EQ(split(call(7, {{"map_no", "1"}}, &me).body, ':')[13], "100");
  sql("UPDATE comp_entries SET score = 99 WHERE account_id = $1", {std::stoll(me.no)});
  EXPECT_EQ(split(call(7, {{"map_no", "1"}}, &me).body, ':')[13], "100+");
}

TEST_P(Competitions, TheBoatSailsOnSaturdaysForTenSpeciesAndItsFee) {
  EXPECT_EQ(call(25, {}).body, "2:14:20000") << "Wednesday 10:00: two days and fourteen hours to go";
  Player p = angler("sailor");
  advance(2 * 24 * 60 * kMinute + 14 * 60 * kMinute);  // Saturday 00:00
  EXPECT_EQ(call(25, {}).body, "0:0:20000");
  EXPECT_EQ(split(call(7, {{"map_no", "10"}}, &p).body, ':')[11], "1440");
  EXPECT_EQ(call(8, {{"map_no", "10"}}, &p).body, "501") << "one species is not enough for the boat";
  sql("UPDATE accounts SET best_sizes = '30,40,20,10,10,10,10,10,10,10,0' WHERE id = $1", {std::stoll(p.no)});
  EXPECT_EQ(call(8, {{"map_no", "10"}}, &p).body, "201") << "20,000 coins for the boat";
  grant(p, "coin", 20000);
  const std::int64_t before = account_value(p, "coins");
  EXPECT_EQ(call(8, {{"map_no", "10"}}, &p).body, "401");
  EXPECT_EQ(account_value(p, "coins"), before - 20000);
  EXPECT_EQ(split(call(7, {{"map_no", "10"}}, &p).body, ':')[1], "110000")
      << "a tenth of the seed until ten entrants have caught something, plus half the fee";
  EXPECT_TRUE(audit_clean());
}

TEST_P(Competitions, EventAndBoatResultsComeAsTheirOwnMailKinds) {
  // Wednesday 10:00. The inbox says "Special event at ..." for kind 14, "Boat tournament at ..."
  // for kind 15.
  Player p = angler("winner");
  sql("UPDATE accounts SET best_sizes = '30,40,20,10,10,10,10,10,10,10,0' WHERE id = $1", {std::stoll(p.no)});
  grant(p, "coin", 40000);
  struct Case {
    const char* map;
    std::int64_t wait_ms;  // until the competition runs
    const char* mail;      // ",kind,ground,place,"
  } cases[] = {{"9", 2 * 60 * kMinute, ",14,9,1,"}, {"10", (2 * 24 + 14) * 60 * kMinute, ",15,10,1,"}};
  for (const Case& c : cases) {
    advance(c.wait_ms);
    ASSERT_EQ(call(8, {{"map_no", c.map}}, &p).body, "401") << c.map;
    // A scoring catch (only those win prizes); fish 5 does not bite on these grounds.
    sql("UPDATE comp_entries SET score = 420, catches = 1 WHERE account_id = $1", {std::stoll(p.no)});
    advance(std::stoll(split(call(7, {{"map_no", c.map}}, &p).body, ':')[0]) * kMinute);
    call(13, {}, &p);  // pays the ended competition out
    EXPECT_NE(call(6, {{"mail_no", "0"}}, &p).body.find(c.mail), std::string::npos) << c.map;
  }
  EXPECT_TRUE(audit_clean());
}

TEST_P(Competitions, TheBestSingleFishCountsWhenTheKindSaysSo) {
  // Ground 1 slots alternate kinds; find one of kind 1 by moving an hour at a time.
  Player p = angler("kind");
  // The kind is read before each move, so the clock stays put if the current slot already fits and
  // moves two hours at most.
  for (int i = 0; i < 2 && split(call(7, {{"map_no", "1"}}, &p).body, ':')[14] != "1"; ++i)
    advance(60 * kMinute);
  ASSERT_EQ(split(call(7, {{"map_no", "1"}}, &p).body, ':')[14], "1");
  ASSERT_EQ(call(8, {{"map_no", "1"}}, &p).body, "401");
  // The larger fish comes first: 560 then 280. A sum would show 840 and the latest fish 280, so
  // only the best fish gives 560.
  land(p, 1, 40);
  land(p, 1, 20);
  EXPECT_EQ(split(call(7, {{"map_no", "1"}}, &p).body, ':')[4], "560") << "the best fish, not the sum";
}

INSTANTIATE_TEST_SUITE_P(Backends, Competitions, ::testing::Values("sqlite", "postgresql"), backend_name);

}  // namespace
}  // namespace server::test
