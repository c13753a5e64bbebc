// A whole player life over HTTP: sign-in, settings, buying, equipping, catching, losing
// tackle, a rod upgrade, a competition with its payout as mail, the ranking and hall of
// fame, chat, assists, VIP with a friend's code, and reset; the ledger audit stays clean.
#include "support.h"

namespace server::test {
namespace {

class Life : public ServerTest {
 protected:
  // Catches sent as a client without trip records sends them: the checks every catch meets
  // before its replay (the server credits such catches only by this setting).
  void configure(api::ServerOptions& options) override { options.limits.unrecorded_catches = true; }
  // Lands fish 5 (catalogue number) of `size` cm worth `points` on ground `map`; the coin
  // claim is sent first when `claim_first` (the two requests race in the game).
  void land(const Player& p, int size, int points, int map, bool claim_first = false) {
    advance(10000);
    const Fields catch_fields = {{"fish_no", "5"}, {"fish_size", std::to_string(size)}};
    const Fields claim_fields = {{"fish_point", std::to_string(points)}, {"map_no", std::to_string(map)}};
    if (claim_first) {
      EXPECT_EQ(call(2, claim_fields, &p).body, "1");
      EXPECT_EQ(call(22, catch_fields, &p).status, 200);
    } else {
      EXPECT_EQ(call(22, catch_fields, &p).status, 200);
      EXPECT_EQ(call(2, claim_fields, &p).body, "1");
    }
  }
  std::string piece(const HttpReply& r, char sep, std::size_t i) {
    auto pieces = split(r.body, sep);
    return i < pieces.size() ? pieces[i] : "<missing>";
  }
};

TEST_P(Life, FromFirstSignInToReset) {
  Player a = sign_in("life-a", "Ann");
  Player b = sign_in("life-b", "Ben");
  EXPECT_EQ(a.info[13], "US");

  // Settings: a taken nickname is refused with 203, a bad one with 201.
  EXPECT_EQ(call(18, {{"nick", "Angler A"}, {"cont", "KR"}, {"lang", "23"}}, &a).body, "1");
  EXPECT_EQ(call(18, {{"nick", "Angler A"}, {"cont", "KR"}, {"lang", "23"}}, &b).body, "203");
  EXPECT_EQ(call(18, {{"nick", "a;b"}, {"cont", "KR"}, {"lang", "23"}}, &b).body, "201");

  // Shop: the float costs its table price; a rod beyond the coins is refused with 201.
  EXPECT_EQ(call(4, {{"type", "b"}, {"item_no", "0"}, {"count", "1"}}, &a).body, "100");
  EXPECT_EQ(call(4, {{"type", "a"}, {"item_no", "1"}, {"count", "1"}}, &a).body, "201");
  EXPECT_EQ(call(4, {{"type", "b"}, {"item_no", "3"}, {"count", "1"}}, &a).body, "201")
      << "the free float is not sold";
  EXPECT_EQ(call(9, {}, &a).body, "2900:3:10");
  EXPECT_EQ(
      call(3, {{"rod", "0"}, {"waterlevel", "7"}, {"float", "0"}, {"weight", "2"}, {"hook", "0"}}, &a).body,
      "1");

  // A catch on the beginner ground, claim first: credited once.
  land(a, 30, 420, 0, /*claim_first=*/true);
  EXPECT_EQ(account_value(a, "coins"), 3320);
  EXPECT_EQ(call(2, {{"fish_point", "420"}, {"map_no", "0"}}, &a).body, "1")
      << "a repeated claim waits for a catch";
  EXPECT_EQ(account_value(a, "coins"), 3320);

  // A strong fish breaks the line: the float goes, the free sinker and hook stay.
  EXPECT_EQ(call(5, {{"fish_power", "4.5"}}, &a).body, "b");
  Player a2 = sign_in("life-a");
  EXPECT_EQ(a2.info[4], "0,0,0,1");
  EXPECT_EQ(a2.info[10], "3") << "the lost float falls back to float 3";
  a = a2;

  // Rod upgrade: a spare copy and level x 100000 coins.
  grant(a, "coin", 200000);
  sql("UPDATE accounts SET rods = '2,0' WHERE id = $1", {std::stoll(a.no)});
  EXPECT_EQ(call(28, {{"rod_index", "0"}}, &a).body, "2,1;1,0;103320");
  EXPECT_EQ(call(28, {{"rod_index", "0"}}, &a).body, "2,1;1,0;103320") << "no spare copy left";

  // Competition on ground 1: entry fee, standings, payout as mail when it ends.
  EXPECT_EQ(call(8, {{"map_no", "2"}}, &a).body, "501") << "ground 2 needs two species";
  EXPECT_EQ(call(8, {{"map_no", "1"}}, &a).body, "401");
  land(a, 30, 420, 1);
  // The catch notice the game sends with the landing.
  EXPECT_EQ(call(10, {{"map_no", "1"}, {"fish_no", "5"}, {"fish_size", "30"}, {"point", "420"}}, &a).body,
            "1");
  EXPECT_EQ(piece(call(11, {{"map_no", "1"}, {"notice_no", "-1"}}), ',', 0), "Angler A");
  land(b, 20, 280, 0);
  EXPECT_EQ(call(8, {{"map_no", "1"}}, &b).body, "401");
  land(b, 20, 280, 1);
  HttpReply comp = call(7, {{"map_no", "1"}}, &a);
  auto p = split(comp.body, ':');
  ASSERT_EQ(p.size(), 17u) << comp.body;
  EXPECT_EQ(p[1], "5000") << "two tenths of the seed (two entrants caught something), half the fees";
  EXPECT_EQ((std::vector<std::string>{p[2], p[3], p[4], p[5], p[6], p[7], p[8]}),
            (std::vector<std::string>{"KR", "Angler A", "420", "US", "Ben", "280", ""}));
  EXPECT_EQ(p[12], "2");
  EXPECT_EQ(p[13], "1");

  const std::int64_t coins_before = account_value(a, "coins");
  advance(std::stoll(p[0]) * kMinute + kMinute);
  EXPECT_EQ(call(13, {}, &a).body, "1") << "the prize mail arrived";
  HttpReply mail = call(6, {{"mail_no", "0"}}, &a);
  EXPECT_NE(mail.body.find(",2,1,1,2500,0;"), std::string::npos) << mail.body;
  EXPECT_EQ(account_value(a, "coins"), coins_before + 2500);
  EXPECT_NE(call(6, {{"mail_no", "0"}}, &b).body.find(",2,1,2,1500,0;"), std::string::npos);
  EXPECT_EQ(call(12, {}, &a).body, "1");
  EXPECT_EQ(call(13, {}, &a).body, "0");
  HttpReply ranking = call(14, {});
  EXPECT_NE(ranking.body.find(";1,KR,Angler A,2500;2,US,Ben,1500;"), std::string::npos) << ranking.body;
  EXPECT_EQ(call(16, {{"year", "2026"}}).body, "");
  advance(10LL * 24 * 60 * kMinute);  // into January 2027
  EXPECT_EQ(call(16, {{"year", "2026"}}).body, "2026-12-01,KR,Angler A,2500:");
  EXPECT_EQ(call(15, {}).body, "2027");
  EXPECT_EQ(sign_in("life-a").info[22], "1") << "last season's winner gets the ranking bonus";

  // Chat.
  EXPECT_EQ(call(32, {{"chat_content", "good morning"}}, &b).body, "1");
  HttpReply chat = call(31, {{"chat_index", "-1"}});
  EXPECT_EQ(chat.body, "1&Ben#good morning");
  EXPECT_EQ(call(31, {{"chat_index", "1"}}).body, "1&");
  // Ordinary punctuation stays; only the chat's separators and tag brackets go.
  EXPECT_EQ(call(32, {{"chat_content", "hi, all: 3;4 <b>&#$!"}}, &b).body, "1");
  EXPECT_EQ(call(31, {{"chat_index", "1"}}).body, "2&Ben#hi, all: 3;4 b!");

  // Assists: collected only when the time is up; finish-now costs sushi.
  a = sign_in("life-a");
  EXPECT_EQ(piece(call(27, {{"type", "select"}, {"assist_no", "1"}}, &a), ';', 1), "60");
  EXPECT_EQ(piece(call(27, {{"type", "result"}, {"assist_no", "1"}}, &a), ';', 2), "-1");
  advance(61 * kMinute);
  HttpReply done = call(27, {{"type", "result"}, {"assist_no", "1"}}, &a);
  auto d = split(done.body, ';');
  ASSERT_EQ(d.size(), 9u) << done.body;
  EXPECT_EQ(d[0], "0");
  EXPECT_TRUE(d[2] == "1" || d[2] == "2" || d[2] == "3" || d[2] == "4") << done.body;
  call(27, {{"type", "select"}, {"assist_no", "4"}}, &a);
  HttpReply now = call(27, {{"type", "finishnow"}, {"assist_no", "4"}}, &a);
  EXPECT_EQ(piece(now, ';', 6), "2") << "8 sushi for assist 4: " << now.body;
  EXPECT_NE(piece(now, ';', 2), "-1");
  call(27, {{"type", "select"}, {"assist_no", "4"}}, &a);
  EXPECT_EQ(piece(call(27, {{"type", "finishnow"}, {"assist_no", "4"}}, &a), ';', 0), "4")
      << "not enough sushi";
  EXPECT_EQ(piece(call(27, {{"type", "cancel"}, {"assist_no", "4"}}, &a), ';', 0), "0");

  // VIP: a VP pack with a friend's code, perks, the VIP word. The code pays its owner for a
  // buyer who has caught fish and finished the beginner course.
  EXPECT_EQ(call(21, {}, &a).body, "1");
  grant(a, "sushi", 20);
  EXPECT_EQ(call(36, {{"vpcode", b.no}}, &a).body, "B**");
  EXPECT_EQ(piece(call(35, {{"type", "7"}, {"param", b.no}}, &a), ';', 0), "100");
  EXPECT_EQ(account_value(a, "sushi"), 15) << "pack 1 costs 7 sushi with a friend's code";
  EXPECT_EQ(account_value(b, "vp"), 10);
  EXPECT_NE(call(6, {{"mail_no", "1"}}, &b).body.find(",Angler A,"), std::string::npos);
  EXPECT_EQ(call(35, {{"type", "2"}, {"param", "0"}}, &a).body, "50;168;0;0;;D9D9D9;0;0");
  EXPECT_EQ(call(35, {{"type", "4"}, {"param", "0"}}, &a).body, "20;168;0;168;;D9D9D9;0;0");
  EXPECT_EQ(call(35, {{"type", "5"}, {"param", "Big,;Fish;FF00aa"}}, &a).body,
            "20;168;0;168;BigFish;FF00aa;0;0");
  EXPECT_EQ(call(35, {{"type", "10"}, {"param", "0"}}, &a).body, "20;168;0;168;BigFish;FF00aa;0;0")
      << "100 VP needed";
  EXPECT_EQ(call(35, {{"type", "11"}, {"param", "0"}}, &a).body, "10;168;0;168;BigFish;FF00aa;0;0");
  EXPECT_EQ(call(35, {{"type", "12"}, {"param", "12"}}, &a).body, "10;168;0;168;BigFish;FF00aa;0;12");

  // Shares pay once.
  EXPECT_EQ(call(20, {{"type", "2"}}, &a).body, "1");
  const std::int64_t after_share = account_value(a, "coins");
  EXPECT_EQ(call(20, {{"type", "2"}}, &a).body, "1");
  EXPECT_EQ(account_value(a, "coins"), after_share);
  EXPECT_EQ(sign_in("life-a").info[17], "1");

  EXPECT_TRUE(audit_clean());

  // Reset deletes the account; the next sign-in starts a new one.
  a = sign_in("life-a");
  EXPECT_EQ(call(34, {}, &a).body, "1");
  EXPECT_EQ(call(9, {}, &a).status, 401);
  Player fresh = sign_in("life-a", "Ann");
  EXPECT_NE(fresh.no, a.no);
  EXPECT_EQ(fresh.info[2], "3000");
  EXPECT_TRUE(audit_clean());
}

// "_x3": three server instances on one database, every request going to the next instance.
INSTANTIATE_TEST_SUITE_P(Backends, Life,
                         ::testing::Values("sqlite", "postgresql", "sqlite_x3", "postgresql_x3"),
                         backend_name);

}  // namespace
}  // namespace server::test
