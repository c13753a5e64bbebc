// Faucets and floods a hostile player could open: throwaway accounts paying a friend's code,
// unlimited sign-ups from one address, predictable assist rewards.
#include <set>

#include "support.h"

namespace server::test {
namespace {

// Gives piece i of the reply body; a reply with too few pieces yields "<missing>", so the
// comparison fails with readable text instead of indexing past the end.
std::string piece(const HttpReply& r, char separator, std::size_t i) {
  const auto pieces = split(r.body, separator);
  return i < pieces.size() ? pieces[i] : "<missing>";
}

class Abuse : public ServerTest {
 protected:
  // A player who finished the beginner course and has a credited catch.
  Player veteran(const std::string& id) {
    // Both steps are needed for the buyer to count: with only the course or only a catch, the
    // owner earns nothing, as the case table below shows. The course goes through the server as
    // command 21, while the catch is written straight into best_sizes.
    Player p = sign_in(id);
    call(21, {}, &p);
    sql("UPDATE accounts SET best_sizes = '30' WHERE id = $1", {std::stoll(p.no)});
    return p;
  }
  // Buys VP pack 1 with `code`; the buyer's VP afterwards.
  std::string buy_pack(const Player& buyer, const Player& owner) {
    // A new account starts with 10 sushi, so this makes 20; the pack costs 7 with a code, which
    // leaves the 13 the first test expects.
    grant(buyer, "sushi", 10);
    return piece(call(35, {{"type", "7"}, {"param", owner.no}}, &buyer), ';', 0);
  }
  // Counts all mails of the account, so callers compare the number before and after a purchase.
  std::int64_t mails(const Player& p) {
    return sql("SELECT COUNT(*) FROM mails WHERE account_id = $1", {std::stoll(p.no)})[0].integer(0);
  }
};

// One owner serves all the cases, so every check on the owner is a difference against values read
// just before the purchase.
TEST_P(Abuse, AFriendsCodePaysOnlyForBuyersWhoReallyPlayedOnceEach) {
  const Player owner = sign_in("owner");
  struct Case {
    const char* what;
    bool finished_course, caught;
    std::int64_t owner_vp_gain;
  };
  // The four combinations of the two conditions. The paying one has to stay last: the repeat
  // purchase below signs in as "buyer-3", the account made for the fourth row.
  const std::vector<Case> cases = {
      {"a new account", false, false, 0},
      {"the course finished, no catch", true, false, 0},
      {"a catch, the course not finished", false, true, 0},
      {"a player who played", true, true, 10},
  };
  int n = 0;
  for (const Case& c : cases) {
    const Player buyer = sign_in("buyer-" + std::to_string(n++));
    if (c.finished_course) call(21, {}, &buyer);
    if (c.caught) sql("UPDATE accounts SET best_sizes = '12' WHERE id = $1", {std::stoll(buyer.no)});
    // Read after the buyer is set up and before the purchase, so that only the purchase itself can
    // change the numbers.
    const std::int64_t vp = account_value(owner, "vp"), mail = mails(owner);
    EXPECT_EQ(buy_pack(buyer, owner), "100") << c.what << ": the buyer still gets the pack";
    EXPECT_EQ(account_value(buyer, "sushi"), 13) << c.what << ": at the price with a code";
    EXPECT_EQ(account_value(owner, "vp") - vp, c.owner_vp_gain) << c.what;
    EXPECT_EQ(mails(owner) - mail, c.owner_vp_gain > 0 ? 1 : 0) << c.what;
  }
  // The same buyer again: no second bonus.
  const Player again = sign_in("buyer-3");
  // 200 is two packs of 100 VP: the buyer's own purchase goes through again even though the owner
  // gets nothing for it.
  EXPECT_EQ(buy_pack(again, owner), "200");
  // An absolute value this time: the four cases and the repeat together paid a single bonus of 10.
  EXPECT_EQ(account_value(owner, "vp"), 10);
  EXPECT_TRUE(audit_clean());
}

TEST_P(Abuse, AFriendsCodePaysAtMostTheDailyCapPerOwner) {
  const Player owner = sign_in("owner");
  // Twelve different buyers, because a repeat purchase by one buyer pays nothing and would never
  // reach the cap. The last two go over it: 100 VP instead of 120.
  for (int i = 0; i < 12; ++i) buy_pack(veteran("vet-" + std::to_string(i)), owner);
  EXPECT_EQ(account_value(owner, "vp"), 10 * 10) << "ten bonuses a day by default";
  // 24 × 60 minutes is a whole day, so the next purchase falls outside the day of the first twelve
  // whatever hour the clock started at. It adds one bonus, 100 + 10 = 110.
  advance(24 * 60 * kMinute);
  buy_pack(veteran("vet-next-day"), owner);
  EXPECT_EQ(account_value(owner, "vp"), 11 * 10) << "the cap starts again the next day";
  EXPECT_TRUE(audit_clean());
}

TEST_P(Abuse, AnAssistRewardIsDrawnSecretlyAtTheStartNotFromTheAccountAndTime) {
  const Player p = sign_in("assist");
  // Enough sushi to finish twelve assists before their time is up.
  grant(p, "sushi", 100);
  std::set<std::string> rewards;
  for (int i = 0; i < 12; ++i) {
    // Always started at the same moment by the same account: the old rule's only inputs.
    clock_->store(kStartMs);
    const HttpReply started = call(27, {{"type", "select"}, {"assist_no", "2"}}, &p);
    EXPECT_EQ(piece(started, ';', 2), "-1") << "nothing about the reward is shown: " << started.body;
    // Read between the start and the finish: if the finish then pays exactly this kind and amount,
    // the reward was fixed before the player asked for it.
    const auto kept = sql("SELECT assist_reward_kind, assist_reward_amount FROM accounts WHERE id = $1",
                          {std::stoll(p.no)});
    const HttpReply done = call(27, {{"type", "finishnow"}, {"assist_no", "2"}}, &p);
    // The amount's place in the reply depends on the reward: piece 4 when the kind is "5", piece 5
    // for other kinds.
    const std::string amount = piece(done, ';', 2) == "5" ? piece(done, ';', 4) : piece(done, ';', 5);
    EXPECT_EQ(piece(done, ';', 2), kept[0].text(0)) << "the reward decided at the start: " << done.body;
    EXPECT_EQ(amount, kept[0].text(1)) << done.body;
    // The colon keeps pairs apart that would otherwise read alike, such as 1 with 23 and 12 with
    // 3.
    rewards.insert(piece(done, ';', 2) + ":" + amount);
  }
  // A reward computed from account and time alone would leave one entry in the set after twelve
  // identical starts; two different ones are enough to rule that out.
  EXPECT_GT(rewards.size(), 1u) << "the same account and start time gave the same reward every time";
  EXPECT_TRUE(audit_clean());
}

TEST_P(Abuse, FinishingAnAssistWhoseTimeIsUpCostsNoSushi) {
  const Player p = sign_in("assist-late");
  call(27, {{"type", "select"}, {"assist_no", "1"}}, &p);
  // Past the end of assist 1, so the same "finishnow" that would otherwise cut the wait short only
  // collects.
  advance(61 * kMinute);
  const HttpReply done = call(27, {{"type", "finishnow"}, {"assist_no", "1"}}, &p);
  EXPECT_EQ(piece(done, ';', 0), "0") << done.body;
  // "-1" in this piece is what a started assist shows while its reward is hidden; anything else
  // means it was paid out.
  EXPECT_NE(piece(done, ';', 2), "-1") << "collected: " << done.body;
  EXPECT_EQ(piece(done, ';', 6), "10") << "the starting sushi, untouched";
  EXPECT_TRUE(audit_clean());
}

// The quota is six lines that come back one at a time, one every ten seconds, rather than all
// together when a new minute begins.
TEST_P(Abuse, ChatLinesAreLimitedPerAccountAndMinute) {
  const Player p = sign_in("chatty"), q = sign_in("quiet");
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(call(32, {{"chat_content", "line " + std::to_string(i)}}, &p).body, "1");
  EXPECT_EQ(call(32, {{"chat_content", "one too many"}}, &p).body, "0");
  EXPECT_EQ(call(32, {{"chat_content", "hello"}}, &q).body, "1") << "others still speak";
  // A sixth of a minute restores one line of six, so the next line passes and the one right after
  // it is refused.
  advance(kMinute / 6);
  EXPECT_EQ(call(32, {{"chat_content", "ten seconds later"}}, &p).body, "1") << "one line's quota is back";
  EXPECT_EQ(call(32, {{"chat_content", "and another"}}, &p).body, "0") << "but only one";
  advance(kMinute);
  EXPECT_EQ(call(32, {{"chat_content", "a minute later"}}, &p).body, "1");
  // Refused lines leave no row: 6 at the start, 1 from the other player, 1 after ten seconds and 1
  // after the minute make 9.
  EXPECT_EQ(sql("SELECT COUNT(*) FROM chat")[0].integer(0), 9);
}

TEST_P(Abuse, RefusalsBeyondAFewAnHourAreCountedNotLoggedOneRowEach) {
  const Player p = sign_in("cheat");
  for (int i = 0; i < 25; ++i) {
    // 25 refusals 8 seconds apart span 200 seconds, so they all fall well within one hour's
    // allowance.
    advance(8000);
    call(22, {{"fish_no", "999"}, {"fish_size", "30"}}, &p);  // no such fish
  }
  // The first 20 get a row each and the other 5 only raise a counter: 20 + 5 accounts for all 25.
  EXPECT_EQ(sql("SELECT COUNT(*) FROM refused_catches")[0].integer(0), 20);
  EXPECT_EQ(
      sql("SELECT SUM(refused) FROM refusal_counts WHERE account_id = $1", {std::stoll(p.no)})[0].integer(0),
      5);
}

INSTANTIATE_TEST_SUITE_P(Backends, Abuse, ::testing::Values("sqlite", "postgresql"), backend_name);

class SignupLimit : public ServerTest {
 protected:
  // With a limit of 3, the fourth new account from the test's address is the first to be refused.
  void configure(api::ServerOptions& options) override { options.limits.signups_per_address_hour = 3; }
};

TEST_P(SignupLimit, OneAddressOpensOnlySoManyAccountsAnHour) {
  for (int i = 0; i < 3; ++i) sign_in("new-" + std::to_string(i));
  // Kept in a variable because the same request is sent twice, refused now and accepted an hour
  // later. It is posted directly since the test looks at the refusal's status and text.
  const Fields fourth = {{"command", "1"},
                         {"gpgs_id", "new-3"},
                         {"gpgs_nickname", "X"},
                         {"lang_code", "10"},
                         {"version", "zof225"}};
  const HttpReply refused = client_->post(fourth);
  EXPECT_EQ(refused.status, 429) << refused.body;
  EXPECT_NE(refused.body.find("try again later"), std::string::npos) << refused.body;
  EXPECT_EQ(sql("SELECT COUNT(*) FROM accounts")[0].integer(0), 3) << "nothing written";
  // Sign-in and sign-up are the same command; an id that already has an account does not use the
  // quota. "1" is the number the first account got.
  EXPECT_EQ(sign_in("new-0").no, "1") << "existing accounts still sign in";
  advance(61 * kMinute);
  EXPECT_EQ(client_->post(fourth).status, 200) << "an hour later";
}

// Behind a trusted balancer that appends the client's address to X-Forwarded-For, as
// docs/deploy.md sets haproxy up: whatever the client wrote before it does not count.
class SignupLimitBehindAProxy : public ServerTest {
 protected:
  void configure(api::ServerOptions& options) override {
    options.limits.signups_per_address_hour = 3;
    options.trusted_proxies = {"127.0.0.1"};
  }
  // Sends sign-ups with the given header lines and counts those answered 200. Prefixes must differ
  // between calls, because an id that already exists signs in even when the limit is used up.
  int accepted(const std::vector<std::string>& headers, const std::string& prefix, int attempts) {
    Client c(url_);
    c.extra_headers = headers;
    int ok = 0;
    for (int i = 0; i < attempts; ++i) {
      const HttpReply r = c.post({{"command", "1"},
                                  {"gpgs_id", prefix + std::to_string(i)},
                                  {"gpgs_nickname", "X"},
                                  {"lang_code", "10"},
                                  {"version", "zof225"}});
      if (r.status == 200) ++ok;
    }
    return ok;
  }
};

TEST_P(SignupLimitBehindAProxy, OnlyTheAddressTheBalancerAppendedCounts) {
  struct Case {
    const char* what;
    std::vector<std::string> headers;  // for each attempt; "%" becomes the attempt number
  };
  // Each case from a client address of its own (the balancer's entry, last); the client forges
  // a new address before it on every attempt.
  const std::vector<Case> cases = {
      {"a forged entry first on the line", {"X-Forwarded-For: 10.9.%.1, 203.0.113.1"}},
      {"a forged line before the balancer's", {"X-Forwarded-For: 10.8.%.1", "X-Forwarded-For: 203.0.113.2"}},
      {"IPv6 addresses of one /64", {"X-Forwarded-For: 2001:db8:1:2::%"}},
      {"junk counts as the balancer itself", {"X-Forwarded-For: x%"}},
  };
  int n = 0;
  for (const Case& c : cases) {
    int ok = 0;
    // Six attempts against a limit of 3: if the changing entry counted, each attempt would come
    // from a new address and all six would pass.
    for (int attempt = 0; attempt < 6; ++attempt) {
      std::vector<std::string> lines;
      for (std::string line : c.headers) {
        if (const auto at = line.find('%'); at != std::string::npos)
          line.replace(at, 1, std::to_string(attempt + 1));
        lines.push_back(line);
      }
      ok += accepted(lines, "proxied-" + std::to_string(n) + "-" + std::to_string(attempt) + "-", 1);
    }
    EXPECT_EQ(ok, 3) << c.what;
    ++n;
  }
  // The fourth group differs, 3 instead of 2, and it still belongs to the first 64 bits, so this
  // address has a fresh quota.
  EXPECT_EQ(accepted({"X-Forwarded-For: 2001:db8:1:3::1"}, "other-block-", 1), 1)
      << "another /64 is another subscriber";
}

INSTANTIATE_TEST_SUITE_P(Backends, SignupLimit, ::testing::Values("sqlite", "postgresql"), backend_name);
INSTANTIATE_TEST_SUITE_P(Backends, SignupLimitBehindAProxy, ::testing::Values("sqlite", "postgresql"),
                         backend_name);

}  // namespace
}  // namespace server::test
