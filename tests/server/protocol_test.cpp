// The wire through real HTTP: reply layouts of every command, the version check, status
// codes for malformed requests (with nothing changed), and the session token.
#include <regex>

#include "server/core/commands.h"
#include "support.h"

namespace server::test {
namespace {

// Exercises the command protocol over HTTP on both database backends. sign_in yields a player's
// number, session token and reply fields, call sends a numbered command for that player, and
// client_->post sends exactly the fields given, which the malformed and unauthenticated cases
// need. Replies are compared as text or by pattern, and where a refusal must have no effect the
// coins or row counts are read from the database as well. Within a test the order of calls
// matters, because later replies depend on what earlier ones stored.
class Protocol : public ServerTest {
 protected:
  // Every command's layout, a catch among them, without a fishing scene's trip record.
  void configure(api::ServerOptions& options) override { options.limits.unrecorded_catches = true; }
};

TEST_P(Protocol, FirstSignInCreatesTheStartingAccountAndLaterOnesReturnIt) {
  Player p = sign_in("device-1", "Mina", 23);
  // The whole reply in field order. The number and token are generated, so they are taken from the
  // reply itself and the token's form is checked separately; the rest are starting values, such as
  // 3000 coins, or what was passed to sign_in, such as the 23.
  const std::vector<std::string> expected = {
      p.no, "Mina", "3000", "1,0", "0,0,0,1", "0,0,1", "1,0", "3,10", "0", "3",     "3",
      "2",  "0",    "KR",   "23",  "0",       "0",     "0",   "0",    "0", p.token, "0,0,0,0,0,0,0,0,0,0,0",
      "0",  "1,1"};
  EXPECT_EQ(p.info, expected);
  EXPECT_TRUE(std::regex_match(p.token, std::regex("[0-9a-f]{64}")));

  // The different nickname and 10 show that a known id gets its stored account back: the name sent
  // here is ignored.
  Player again = sign_in("device-1", "Ignored", 10);
  EXPECT_EQ(again.no, p.no);
  EXPECT_EQ(again.info[1], "Mina");
  EXPECT_NE(again.token, p.token) << "each sign-in issues a new session token";
  EXPECT_EQ(call(9, {}, &p).status, 401) << "the earlier token is no longer valid";
  EXPECT_EQ(call(9, {}, &again).body, "3000:3:10");

  auto stored = sql("SELECT login_hash, token_hash FROM accounts WHERE id = $1", {std::stoll(p.no)});
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].text(0).find("device-1"), std::string::npos) << "the login id is stored hashed";
  EXPECT_NE(stored[0].text(1), again.token) << "the token is stored hashed";
}

TEST_P(Protocol, AnotherVersionGets101ForEveryCommand) {
  Player p = sign_in("device-2");
  for (const char* command : {"1", "2", "4", "9", "11", "14", "22", "34", "38"}) {
    // These posts carry no token and lack fields that several of the commands require, yet they
    // get 101 and not 401 or 400, so the version check has to come before both of those checks.
    HttpReply r = client_->post({{"command", command}, {"version", "zof224"}, {"no", p.no}});
    EXPECT_EQ(r.status, 200) << command;
    EXPECT_EQ(r.body, "101") << command;
  }
  EXPECT_EQ(account_value(p, "coins"), 3000);
}

TEST_P(Protocol, MalformedRequestsGet400AndChangeNothing) {
  Player p = sign_in("device-3");
  // The table is sent with a valid token, so that a 400 comes from the fields and not from a
  // missing session.
  const std::string auth = p.token;
  struct Case {
    const char* what;
    Fields fields;
  };
  // Numbers must parse to their last character: "1x" and "1 " are refused although both begin with
  // a digit. A repeated field is refused even when both copies agree.
  const std::vector<Case> cases = {
      {"no command", {{"version", "zof225"}}},
      {"unknown command", {{"command", "19"}, {"version", "zof225"}}},
      {"command not a number", {{"command", "four"}, {"version", "zof225"}}},
      {"missing version", {{"command", "9"}, {"no", p.no}}},
      {"missing field",
       {{"command", "4"}, {"version", "zof225"}, {"no", p.no}, {"type", "b"}, {"item_no", "0"}}},
      {"count not a number",
       {{"command", "4"},
        {"version", "zof225"},
        {"no", p.no},
        {"type", "b"},
        {"item_no", "0"},
        {"count", "1x"}}},
      {"item outside the table",
       {{"command", "4"},
        {"version", "zof225"},
        {"no", p.no},
        {"type", "b"},
        {"item_no", "9"},
        {"count", "1"}}},
      {"unknown item type",
       {{"command", "4"},
        {"version", "zof225"},
        {"no", p.no},
        {"type", "z"},
        {"item_no", "0"},
        {"count", "1"}}},
      {"no not a number", {{"command", "9"}, {"version", "zof225"}, {"no", "1 "}}},
      {"field sent twice", {{"command", "9"}, {"version", "zof225"}, {"no", p.no}, {"no", p.no}}},
      {"depth out of range",
       {{"command", "3"},
        {"version", "zof225"},
        {"no", p.no},
        {"rod", "0"},
        {"waterlevel", "99"},
        {"float", "3"},
        {"weight", "2"},
        {"hook", "0"}}},
      {"empty sign-in id",
       {{"command", "1"},
        {"gpgs_id", ""},
        {"gpgs_nickname", "x"},
        {"lang_code", "10"},
        {"version", "zof225"}}},
      {"bad VIP type",
       {{"command", "35"}, {"version", "zof225"}, {"no", p.no}, {"type", "6"}, {"param", "0"}}},
  };
  for (const Case& c : cases) {
    HttpReply r = client_->post(c.fields, auth);
    EXPECT_EQ(r.status, 400) << c.what << ": " << r.body;
    EXPECT_NE(r.body.find("Bad request"), std::string::npos) << c.what;
  }
  // The raw posts fail before any command is read: a wrong content type, a multipart body with no
  // complete part, and a 70 KiB body that is over the size limit and so gets 413.
  EXPECT_EQ(client_->post_raw("text/plain", "command=9").status, 400);
  EXPECT_EQ(client_->post_raw("multipart/form-data; boundary=xyz", "--xyz\r\nno headers end").status, 400);
  EXPECT_EQ(client_->post_raw("multipart/form-data; boundary=xyz", std::string(70 * 1024, 'a')).status, 413);
  EXPECT_EQ(client_->post({{"command", "14"}, {"version", "zof225"}}, std::string(20 * 1024, 't')).status,
            431)
      << "headers beyond 16 KiB";
  // The path and method are judged apart from the fields: a GET on a served path gives 405, a good
  // request to an unknown path gives 404, and the second served path answers as normal.
  EXPECT_EQ(client_->get("/zof_server.php").status, 405);
  EXPECT_EQ(client_->post({{"command", "14"}, {"version", "zof225"}}, "", "/index.php").status, 404);
  EXPECT_EQ(client_->post({{"command", "14"}, {"version", "zof225"}}, "", "/zof_server_test.php").status,
            200);
  EXPECT_EQ(account_value(p, "coins"), 3000);
  // Both ledger rows date from the sign-in, since every later request naming this account was
  // refused.
  EXPECT_EQ(sql("SELECT COUNT(*) FROM ledger WHERE account_id = $1", {std::stoll(p.no)})[0].integer(0), 2);
}

TEST_P(Protocol, CommandsWithAPlayerNeedThatPlayersToken) {
  Player a = sign_in("device-a", "Alpha");
  Player b = sign_in("device-b", "Bravo");
  // Three ways to fail: no token, a live token used with another player's number, and a token of
  // the right length that was never issued. The forged one shows that a token is tied to its
  // account and not merely looked up.
  Player no_token = a;
  no_token.token.clear();
  Player forged = a;  // A's token with B's number
  forged.no = b.no;
  Player wrong = a;
  wrong.token = std::string(64, '0');
  for (const Player* p : {&no_token, &forged, &wrong}) {
    EXPECT_EQ(call(4, {{"type", "b"}, {"item_no", "0"}, {"count", "1"}}, p).status, 401);
    // Command 34 deletes an account, so the checks below would also fail if one of these calls had
    // got through.
    EXPECT_EQ(call(34, {}, p).status, 401);
  }
  HttpReply r = client_->post({{"command", "9"}, {"version", "zof225"}, {"no", a.no}}, "", "/zof_server.php");
  EXPECT_EQ(r.status, 401);
  EXPECT_EQ(account_value(a, "coins"), 3000);
  EXPECT_EQ(account_value(b, "coins"), 3000);
  EXPECT_EQ(call(9, {}, &b).body, "3000:3:10");
  EXPECT_EQ(call(14, {}).status, 200) << "commands without a player need no token";
}

// One call of every command, each reply checked against its layout.
TEST_P(Protocol, EveryCommandAnswersInItsLayout) {
  Player p = sign_in("device-4", "Layout");
  // Eleven numbers each followed by a comma, then a last one without: twelve in all.
  const std::string list_of_12 = "(-?[0-9.]+,){11}-?[0-9.]+";
  struct Case {
    int number;
    Fields fields;
    std::string pattern;  // whole-reply regular expression
  };
  // The rows run in order on one account and build on each other. Hook 1 answers 0 until ten of
  // item 1 are bought for 300, then 1; coins go from 3000 to 2700, and the 420 claimed for the
  // catch makes the 3120 seen in later rows. An empty pattern matches only an empty reply. Command
  // 34 has to stay last because it removes the account.
  const std::vector<Case> cases = {
      {3, {{"rod", "0"}, {"waterlevel", "5"}, {"float", "3"}, {"weight", "2"}, {"hook", "1"}}, "0"},
      {4, {{"type", "d"}, {"item_no", "1"}, {"count", "10"}}, "300"},
      {3, {{"rod", "0"}, {"waterlevel", "5"}, {"float", "3"}, {"weight", "2"}, {"hook", "1"}}, "1"},
      {9, {}, "2700:3:10"},
      {22, {{"fish_no", "5"}, {"fish_size", "30"}}, "1,9"},
      {2, {{"fish_point", "420"}, {"map_no", "0"}}, "1"},
      {23, {}, "30,0,0,0,0,0,0,0,0,0,0"},
      {5, {{"fish_power", "1.5"}}, "c"},
      {24, {{"item_index", "0"}}, "1"},
      {28, {{"rod_index", ""}}, "1,1;1,0;3120"},
      {7, {{"map_no", "1"}}, "[0-9]+:2000:::0:::0:::0:60:0:-1:[01]:[0-4]:-1"},
      {7, {{"map_no", "0"}}, "(-1:){16}-1"},
      {17, {}, "60,60,90,90,180,180,360,360,0"},
      {33, {{"map_no", "1"}}, list_of_12},
      {8, {{"map_no", "1"}}, "401"},
      {10, {{"map_no", "1"}, {"fish_no", "5"}, {"fish_size", "30"}, {"point", "420"}}, "1"},
      // No catch of this competition trip was credited: the notice waits for one and none shows
      // (notice_test.cpp has the notice of a credited catch).
      {11, {{"map_no", "1"}, {"notice_no", "-1"}}, ",,,,,,"},
      {11, {{"map_no", "1"}, {"notice_no", "1"}}, ",,,,,,"},
      {14, {}, "[0-9]+;[0-9]+;"},
      {15, {}, "2026"},
      {16, {{"year", "2026"}}, ""},
      {16, {{"year", "-1"}}, ""},
      {18, {{"nick", "Layout2"}, {"cont", "US"}, {"lang", "22"}}, "1"},
      {18, {{"nick", ""}, {"cont", "US"}, {"lang", "22"}}, "201"},
      {20, {{"type", "1"}}, "1"},
      {6, {{"mail_no", "0"}}, "1,,[-0-9 :]+,3,0,,1000,0;"},
      {13, {}, "1"},
      {12, {}, "1"},
      {13, {}, "0"},
      {21, {}, "1"},
      {25, {}, "2:14:20000"},
      {26, {}, "2026-12-23 10:00,Layout,0,30,420,0,0,5,3,2,1,1,0,D9D9D9;"},
      {27, {{"type", "select"}, {"assist_no", "0"}}, "0;0;-1;0;0;0;10;3120;2"},
      {27, {{"type", "select"}, {"assist_no", "2"}}, "2;120;-1;0;0;0;10;3120;2"},
      {32, {{"chat_content", "hi & #there$"}}, "1"},
      {31, {{"chat_index", "-1"}}, "1&Layout2#hi  there"},
      {31, {{"chat_index", "1"}}, "1&"},
      {35, {{"type", "1"}, {"param", "0"}}, "0;0;0;0;;D9D9D9;0;0"},
      {36, {{"vpcode", p.no}}, "L\\*\\*\\*\\*\\*2"},
      {36, {{"vpcode", "999999"}}, ""},
      {38, {{"map_no", "1"}, {"bait", "3"}}, "1"},
      {34, {}, "1"},
  };
  for (const Case& c : cases) {
    HttpReply r = call(c.number, c.fields, &p);
    EXPECT_EQ(r.status, 200) << "command " << c.number << ": " << r.body;
    // regex_match must cover the whole reply, so extra text before or after the expected layout
    // fails too.
    EXPECT_TRUE(std::regex_match(r.body, std::regex(c.pattern)))
        << "command " << c.number << " replied \"" << r.body << "\", expected /" << c.pattern << "/";
  }
  // The same token worked for every row above, so this 401 comes from the deletion.
  EXPECT_EQ(call(9, {}, &p).status, 401) << "the account is gone after reset";
  EXPECT_TRUE(audit_clean());
}

// "-1" would turn the player's chat lines into catch notices, and "101" as the whole reply
// of vpcode_check would read as the version rejection.
TEST_P(Protocol, NicknamesTheGameWouldMisreadAreRefused) {
  for (const std::string nick : {"-1", "101"}) {
    Player p = sign_in("reserved-" + nick, nick);
    EXPECT_EQ(p.info[1], "Angler" + p.no) << nick;
    EXPECT_EQ(call(18, {{"nick", nick}, {"cont", "US"}, {"lang", "10"}}, &p).body, "201") << nick;
    // The masked name keeps its first and last characters and turns each one between into a star:
    // Angler1 gives A*****1. The expectation relies on the account number having one digit.
    EXPECT_EQ(call(36, {{"vpcode", p.no}}, &p).body, "A*****" + p.no) << nick;
    EXPECT_EQ(call(32, {{"chat_content", "hello"}}, &p).body, "1");
  }
  // The reply is an index, "&", then records parted by "$", each a nickname and its line parted by
  // "#". Those separators are why the layout test above sees them dropped from a chat line.
  for (const std::string& record : split(split(call(31, {{"chat_index", "-1"}}).body, '&').at(1), '$'))
    EXPECT_NE(split(record, '#').at(0), "-1") << record;
}

// "Angler" + a number is the default nickname of that account, so nobody else may hold it:
// the ranking screen finds the player's own place by nickname.
TEST_P(Protocol, DefaultNicknamesStayWithTheirAccounts) {
  Player a = sign_in("default-a", "Ann");
  const std::int64_t next = std::stoll(a.no) + 1;
  // With a as account 1, next is 2, the number b is about to get. b asks for Angler3, which no
  // account holds yet, and must still end up as Angler2.
  Player b = sign_in("default-b", "Angler" + std::to_string(next + 1));
  EXPECT_EQ(b.info[1], "Angler" + b.no) << "another account's default is not given at sign-in";
  struct Case {
    std::string nick;
    const char* reply;
  };
  // The order counts, because a is renamed twice at the end. A leading zero does not get round the
  // rule: Angler01 is refused like Angler1 would be for another player. AnglerFish has no number
  // after the word, so it is an ordinary name.
  const std::vector<Case> cases = {
      {"Angler" + std::to_string(next + 1), "203"},  // the next account's default
      {"Angler" + b.no, "203"},                      // b holds it
      {"Angler0" + a.no, "203"},
      {"Angler" + a.no, "1"},  // a's own default
      {"AnglerFish", "1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(call(18, {{"nick", c.nick}, {"cont", "US"}, {"lang", "10"}}, &a).body, c.reply) << c.nick;
  // An empty nickname also falls back to the default. This account takes the number whose name was
  // refused to both b and a, so it finds that name free and is its single holder.
  Player c = sign_in("default-c", "");
  EXPECT_EQ(c.info[1], "Angler" + c.no);
  EXPECT_EQ(sql("SELECT COUNT(*) FROM accounts WHERE nickname = $1", {c.info[1]})[0].integer(0), 1);
}

TEST_P(Protocol, OldHistoryIsPrunedAndNewerStays) {
  // All these lines have time 0, yet 1000 of them survive: chat is kept by count, while the two
  // notices below differ in age and only the one from two days ago goes.
  for (int i = 1; i <= 1003; ++i)
    sql("INSERT INTO chat (id, nickname, content, at_ms) VALUES ($1, 'n', 'm', 0)", {std::int64_t{i}});
  sql("INSERT INTO notices (id, map_no, nickname, fish_row, size, points, announcer, at_ms) "
      "VALUES (1, 1, 'old', 0, 10, 10, 0, $1), (2, 1, 'new', 0, 10, 10, 0, $2)",
      {now() - 2 * 24 * 60 * kMinute, now()});
  // In batches of two rows a table: each call removes a little, the caller repeats.
  int calls = 0;
  for (std::int64_t removed = 1; removed > 0; ++calls)
    conn_->run(store::TxKind::write, [&](store::Tx& tx) { removed = core::prune_history(tx, now(), 2); });
  EXPECT_EQ(calls, 3) << "two calls remove the three old lines and the old notice, a third finds nothing";
  EXPECT_EQ(sql("SELECT COUNT(*), MIN(id) FROM chat")[0].integer(0), 1000);
  EXPECT_EQ(sql("SELECT MIN(id) FROM chat")[0].integer(0), 4);
  EXPECT_EQ(sql("SELECT nickname FROM notices")[0].text(0), "new");
  // The index in the reply is the newest line's id, which pruning from the old end leaves
  // unchanged.
  EXPECT_EQ(split(call(31, {{"chat_index", "1000"}}).body, '&')[0], "1003");
}

// Runs every test of this fixture once per backend, so replies and stored rows must agree on both.
INSTANTIATE_TEST_SUITE_P(Backends, Protocol, ::testing::Values("sqlite", "postgresql"), backend_name);

}  // namespace
}  // namespace server::test
