// Operators' actions: a ban refuses a player's commands (and sign-in) with the reason until it
// is lifted; grants and takes go through the ledger or not at all; mails reach one player or
// every unbanned one in their inbox order; look-ups by number, name and install id; and every
// action leaves an audit row.
#include <cstdio>

#include "server/core/admin.h"
#include "server_process.h"
#include "support.h"

namespace server::test {
namespace {

namespace admin = core::admin;

// Each test acts through the admin functions on the fixture's connection, then checks the effect
// mostly through game commands, as a player's client would see it.
class Admin : public ServerTest {
 protected:
  admin::Actor actor() const { return {"test:operator", now()}; }
  // Runs one action in its own write transaction. An AdminError thrown inside passes out to
  // EXPECT_THROW, and the tests count on nothing of that action being kept.
  void act(const std::function<void(store::Tx&)>& body) { conn_->run(store::TxKind::write, body); }
  // Rows with the same time are ordered by action name, so a ban and an unban in one millisecond
  // still list as ban, then unban.
  std::vector<std::string> audit_actions(const Player& p) {
    std::vector<std::string> out;
    for (const auto& r :
         sql("SELECT action, actor FROM admin_audit WHERE account_id = $1 ORDER BY at_ms, action",
             {std::stoll(p.no)}))
      out.push_back(r.text(0) + " by " + r.text(1));
    return out;
  }
  std::int64_t id(const Player& p) const { return std::stoll(p.no); }
};

TEST_P(Admin, ABanRefusesEveryCommandAndSignInWithTheReasonUntilLifted) {
  Player p = sign_in("banned-install", "Cheater");
  act([&](store::Tx& tx) { admin::ban(tx, actor(), id(p), "impossible catches"); });
  for (int command : {9, 23, 13}) {  // coininfo, catched_fish, not_read_count
    const HttpReply r = call(command, {}, &p);
    EXPECT_EQ(r.status, 403) << command;
    EXPECT_EQ(r.body, "Banned: impossible catches\n") << command;
  }
  const HttpReply again = client_->post({{"command", "1"},
                                         {"gpgs_id", "banned-install"},
                                         {"gpgs_nickname", "Cheater"},
                                         {"lang_code", "10"},
                                         {"version", "zof225"}});
  EXPECT_EQ(again.status, 403) << "signing in again does not get round the ban";
  EXPECT_EQ(call(17, {}).status, 200) << "commands without an account are not refused";

  act([&](store::Tx& tx) { admin::unban(tx, actor(), id(p), "appeal accepted"); });
  EXPECT_EQ(call(9, {}, &p).status, 200);
  // Three refusals: the ban is already lifted, the account does not exist, and the reason is
  // empty. The audit list checked below holds no row for them.
  EXPECT_THROW(act([&](store::Tx& tx) { admin::unban(tx, actor(), id(p), "twice"); }), admin::AdminError);
  EXPECT_THROW(act([&](store::Tx& tx) { admin::ban(tx, actor(), 999999, "nobody"); }), admin::AdminError);
  EXPECT_THROW(act([&](store::Tx& tx) { admin::ban(tx, actor(), id(p), ""); }), admin::AdminError)
      << "no action without a reason";
  EXPECT_EQ(audit_actions(p), (std::vector<std::string>{"ban by test:operator", "unban by test:operator"}));
}

// The cases share one account and run in order, so each expected balance builds on the one before:
// 3,000 + 500 = 3,500 coins, then 3,500 - 1,500 = 2,000, where the three refusals leave it.
TEST_P(Admin, GrantsAndTakesGoThroughTheLedgerOrChangeNothing) {
  const Player p = sign_in("granted");  // 3,000 coins, 10 sushi, 0 VP
  struct Case {
    const char* what;
    admin::Amounts amounts;
    const char* reason;
    bool accepted;
    std::int64_t coins, sushi, vp;  // after
  };
  // The third case would add 100 coins and take 1 VP from a balance of 0. The VP cannot be taken,
  // so the coins must not arrive either.
  const Case cases[] = {
      {"a grant of each", {500, 2, 30}, "compensation", true, 3500, 12, 30},
      {"a take", {-1500, 0, -30}, "duplicated prize", true, 2000, 12, 0},
      {"a take beyond the VP refuses the coins too", {100, 0, -1}, "too much", false, 2000, 12, 0},
      {"nothing to grant", {0, 0, 0}, "empty", false, 2000, 12, 0},
      {"no reason", {10, 0, 0}, "", false, 2000, 12, 0},
  };
  for (const Case& c : cases) {
    const auto grant = [&] {
      act([&](store::Tx& tx) { admin::grant(tx, actor(), id(p), c.amounts, c.reason); });
    };
    if (c.accepted)
      EXPECT_NO_THROW(grant()) << c.what;
    else
      EXPECT_THROW(grant(), admin::AdminError) << c.what;
    EXPECT_EQ(account_value(p, "coins"), c.coins) << c.what;
    EXPECT_EQ(account_value(p, "sushi"), c.sushi) << c.what;
    EXPECT_EQ(account_value(p, "vp"), c.vp) << c.what;
    EXPECT_TRUE(audit_clean()) << c.what;
  }
  // One ledger row for each currency that moves: 3 for the first grant, 2 for the take, whose
  // sushi amount is 0, and none for the refusals.
  EXPECT_EQ(
      sql("SELECT COUNT(*) FROM ledger WHERE account_id = $1 AND reason = 'admin'", {id(p)})[0].integer(0),
      5);
  EXPECT_EQ(audit_actions(p).size(), 2u) << "refused grants leave no audit row";
  EXPECT_EQ(split(call(9, {}, &p).body, ':')[0], "2000") << "the game sees the new balance";
}

TEST_P(Admin, MailsReachOnePlayerOrEveryUnbannedOneInInboxOrder) {
  const Player a = sign_in("mail-a"), b = sign_in("mail-b"), banned = sign_in("mail-banned");
  act([&](store::Tx& tx) { admin::ban(tx, actor(), id(banned), "spam"); });
  admin::MailSpec refund{.type = 4, .from = "Saltline", .ground = 0, .rank = "0", .coin = "1500"};
  act([&](store::Tx& tx) { EXPECT_EQ(admin::mail(tx, actor(), id(a), refund, "lost trip"), 1); });
  admin::MailSpec sorry{.type = 16};
  std::int64_t sent = 0;
  act([&](store::Tx& tx) { sent = admin::mail(tx, actor(), std::nullopt, sorry, "downtime"); });
  EXPECT_EQ(sent, 2);
  // The reply splits into mails at semicolons and into fields at commas, and gives one piece more
  // than there are mails: a size of 2 means one mail.
  const auto inbox = [&](const Player& p) { return split(call(6, {{"mail_no", "0"}}, &p).body, ';'); };
  const auto mails_a = inbox(a);
  ASSERT_EQ(mails_a.size(), 3u) << "two mails and the list's end";
  EXPECT_EQ(split(mails_a[0], ',')[0], "1");
  EXPECT_EQ(split(mails_a[0], ',')[3], "4");
  EXPECT_EQ(split(mails_a[0], ',')[6], "1500");
  EXPECT_EQ(split(mails_a[1], ',')[0], "2") << "the mail to all numbers on from each player's own";
  EXPECT_EQ(split(mails_a[1], ',')[3], "16");
  EXPECT_EQ(inbox(b).size(), 2u);
  EXPECT_EQ(sql("SELECT COUNT(*) FROM mails WHERE account_id = $1", {id(banned)})[0].integer(0), 0);
  // inbox(b) has already listed this mail, so listing the inbox does not mark it read.
  EXPECT_EQ(call(13, {}, &b).body, "1") << "the mail is unread";

  // The comma in "1,000" and the semicolons in ";;" are the inbox reply's own separators; let
  // through, they would shift the fields or split the mail for whoever reads it.
  for (admin::MailSpec bad : {admin::MailSpec{.type = 1}, admin::MailSpec{.type = 3, .coin = "1,000"},
                              admin::MailSpec{.type = 3, .from = ";;"}})
    EXPECT_THROW(act([&](store::Tx& tx) { admin::mail(tx, actor(), id(a), bad, "bad"); }), admin::AdminError);
  EXPECT_EQ(inbox(a).size(), 3u) << "refused mails send nothing";
}

TEST_P(Admin, FindsPlayersByNumberNameAndInstallId) {
  const Player a = sign_in("install-1", "Salty Sam"), b = sign_in("install-2", "salty_sue"),
               c = sign_in("install-3", "Other");
  const auto ids = [&](admin::FindBy by, const std::string& text) {
    std::vector<std::int64_t> out;
    conn_->run(store::TxKind::read, [&](store::Tx& tx) {
      // Emptied inside the body, so that running the body again could not list a player twice.
      out.clear();
      for (const auto& s : admin::find(tx, by, text)) out.push_back(s.id);
    });
    return out;
  };
  using V = std::vector<std::int64_t>;
  EXPECT_EQ(ids(admin::FindBy::name, "salty"), (V{id(a), id(b)})) << "the start of a name, any case";
  // As a LIKE wildcard the underscore would also match the space in "Salty Sam" and return a as
  // well.
  EXPECT_EQ(ids(admin::FindBy::name, "SALTY_"), (V{id(b)})) << "an underscore is a letter, not a wildcard";
  EXPECT_EQ(ids(admin::FindBy::name, "%"), V{}) << "a percent sign is a letter, not a wildcard";
  EXPECT_EQ(ids(admin::FindBy::install_id, "install-3"), (V{id(c)}));
  EXPECT_EQ(ids(admin::FindBy::install_id, "install-9"), V{});
  EXPECT_EQ(ids(admin::FindBy::id, c.no), (V{id(c)}));
  // Text that is not a number is an error, unlike an unknown install id, which gives an empty
  // list.
  EXPECT_THROW(ids(admin::FindBy::id, "x"), admin::AdminError);

  // The most refused catches first.
  for (int i = 0; i < 3; ++i) call(22, {{"fish_no", "9999"}, {"fish_size", "10"}}, &b);
  // Fish 9999 is refused each time, three times for b and once for a. Player c has no refusals and
  // stays off the list, hence its size of 2.
  call(22, {{"fish_no", "9999"}, {"fish_size", "10"}}, &a);
  std::vector<admin::PlayerSummary> top;
  conn_->run(store::TxKind::read, [&](store::Tx& tx) { top = admin::most_refused(tx, now() - kMinute, 10); });
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[0].id, id(b));
  EXPECT_EQ(top[0].refusals, 3);
  EXPECT_EQ(top[1].id, id(a));
}

INSTANTIATE_TEST_SUITE_P(Backends, Admin, ::testing::Values("sqlite", "postgresql"), backend_name);

// The command line: exit status, and what it says when it refuses.
TEST(AdminCommandLine, ActionsReportWhatHappenedAndRefusalsSayWhatToCorrect) {
  // The block below signs in one player, who becomes number 1 in the fresh database. The server
  // object is gone before the first command runs; the commands reach the database through --db.
  const std::string db = fresh_database_url("sqlite");
  {
    ServerProcess server(db);
    Client client(server.url());
    client.post({{"command", "1"},
                 {"gpgs_id", "cli"},
                 {"gpgs_nickname", "Cli"},
                 {"lang_code", "10"},
                 {"version", "zof225"}});
  }
  const auto run = [&](const std::string& args) {
    // Error output is joined to the text read back, so a refusal's message is found wherever it is
    // printed. The shell behind popen removes the single quotes around the reasons.
    const std::string command =
        std::string(SALTLINE_SERVER_BINARY) + " admin " + args + " --db " + db + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[256];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) out += buffer;
    // A pipe that did not open gives -1, which reads as exit status 255 on Linux and so matches
    // neither 0 nor 1.
    const int status = pipe ? pclose(pipe) : -1;
    return std::make_pair(WEXITSTATUS(status), out);
  };
  // The order matters, as the commands share one database: 3,000 + 250 gives 3,250; 99 sushi is
  // more than a new player's 10; find prints the reason of the ban before it; and the mail to all
  // reaches 0 because the one player is banned by then. The last case reads back the first one's
  // audit row, where --by alice became cli:alice.
  const struct {
    std::string args;
    int status;
    std::string says;
  } cases[] = {
      {"grant --player 1 --coins 250 --reason 'event prize' --by alice", 0, "3250"},
      {"grant --player 1 --sushi -99 --reason oops", 1, "nothing was changed"},
      {"ban --player 2 --reason nobody", 1, "no player number 2"},
      {"ban --player 1 --reason 'bot'", 0, "banned"},
      {"find --name cl", 0, "bot"},
      {"mail --all --type 16 --reason downtime", 0, "0 mails sent"},
      {"mail --type 16 --reason downtime", 1, "--player NO or --all"},
      {"show --player 1", 0, "cli:alice grant: coin +250, event prize"},
  };
  for (const auto& c : cases) {
    const auto [status, out] = run(c.args);
    EXPECT_EQ(status, c.status) << c.args << "\n" << out;
    EXPECT_NE(out.find(c.says), std::string::npos) << c.args << "\n" << out;
  }
  drop_database(db);
}

}  // namespace
}  // namespace server::test
