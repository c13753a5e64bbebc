// Many clients racing to spend the same coins: every purchase is one transaction, so none
// overspends, the counts match the coins spent, and the ledger audit stays clean.
#include <thread>

#include "support.h"

namespace server::test {
namespace {

class Concurrency : public ServerTest {};

TEST_P(Concurrency, RacingPurchasesNeverOverspend) {
  Player p = sign_in("racer");
  constexpr int kClients = 12;
  constexpr int kTriesEach = 8;  // 96 tries at 100 coins against 3000 coins: 30 can succeed
  std::atomic<int> bought{0}, refused{0}, other{0};
  std::vector<std::thread> clients;
  for (int i = 0; i < kClients; ++i) {
    clients.emplace_back([&] {
      Client client(url_);
      for (int t = 0; t < kTriesEach; ++t) {
        HttpReply r = call(4, {{"type", "b"}, {"item_no", "0"}, {"count", "1"}}, &p, &client);
        if (r.status == 200 && r.body == "100")
          ++bought;
        else if (r.status == 200 && r.body == "201")
          ++refused;
        else
          ++other;
      }
    });
  }
  for (auto& t : clients) t.join();
  EXPECT_EQ(bought.load(), 30);
  EXPECT_EQ(refused.load(), kClients * kTriesEach - 30);
  EXPECT_EQ(other.load(), 0);
  EXPECT_EQ(account_value(p, "coins"), 0);
  Player again = sign_in("racer");
  EXPECT_EQ(again.info[4], "30,0,0,1");
  EXPECT_TRUE(audit_clean());
}

TEST_P(Concurrency, PlayersRacingForOneNicknameGetItOnce) {
  std::vector<Player> players;
  for (int i = 0; i < 6; ++i) players.push_back(sign_in("nick-" + std::to_string(i)));
  std::atomic<int> won{0}, taken{0};
  std::vector<std::thread> threads;
  for (const Player& p : players) {
    threads.emplace_back([&, p] {
      Client client(url_);
      const std::string body =
          call(18, {{"nick", "Captain"}, {"cont", "KR"}, {"lang", "10"}}, &p, &client).body;
      if (body == "1")
        ++won;
      else if (body == "203")
        ++taken;
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(won.load(), 1);
  EXPECT_EQ(taken.load(), 5);
}

INSTANTIATE_TEST_SUITE_P(Backends, Concurrency, ::testing::Values("sqlite", "postgresql"), backend_name);

}  // namespace
}  // namespace server::test
