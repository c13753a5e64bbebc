// Serving threads hand every PostgreSQL transaction to the database's own threads: one serving
// thread keeps answering other players while a write waits in the database, and a stop waits
// for that write's commit and answers it.
#include <chrono>
#include <future>
#include <thread>

#include "support.h"

namespace server::test {
namespace {

using namespace std::chrono_literals;

class Handoff : public ServerTest {
 protected:
  void configure(api::ServerOptions& options) override { options.threads = 1; }

  // Holds `player`'s account row in a transaction of the test's own until release(), so the
  // server's writes of that account wait in the database.
  void hold_account(const Player& player) {
    std::promise<void> locked;
    auto is_locked = locked.get_future();
    holder_ = std::thread([this, id = std::stoll(player.no), &locked] {
      conn_->run(store::TxKind::write, [&](store::Tx& tx) {
        tx.exec("UPDATE accounts SET coins = coins WHERE id = $1", {id});
        holder_pid_ = tx.query_one("SELECT pg_backend_pid()")->integer(0);
        locked.set_value();
        release_.get_future().wait();
      });
    });
    is_locked.wait();
  }
  void release() {
    release_.set_value();
    holder_.join();
  }

  // Waits until a server transaction waits for the held row; false after 10 s.
  bool a_write_waits_for_the_lock() {
    auto checker = db_->connect();
    for (int i = 0; i < 1000; ++i) {
      std::int64_t waiting = 0;
      checker->run(store::TxKind::read, [&](store::Tx& tx) {
        waiting = tx.query_one("SELECT COUNT(*) FROM pg_stat_activity WHERE $1 = ANY(pg_blocking_pids(pid))",
                               {holder_pid_.load()})
                      ->integer(0);
      });
      if (waiting > 0) return true;
      std::this_thread::sleep_for(10ms);
    }
    return false;
  }

  // Buys one item 0 (100 coins) for `player` on a connection of its own.
  std::future<HttpReply> buy_async(const Player& player) {
    return std::async(std::launch::async, [this, player] {
      Client client(url_);
      return call(4, {{"type", "b"}, {"item_no", "0"}, {"count", "1"}}, &player, &client);
    });
  }

  std::thread holder_;
  std::atomic<std::int64_t> holder_pid_{0};
  std::promise<void> release_;
};

TEST_P(Handoff, OneServingThreadAnswersOthersWhileAWriteWaitsInTheDatabase) {
  const Player waiting = sign_in("waiting");
  const Player other = sign_in("other");
  const std::int64_t coins = account_value(waiting, "coins");
  hold_account(waiting);
  auto bought = buy_async(waiting);
  ASSERT_TRUE(a_write_waits_for_the_lock());

  // A read and a write of another player, each on a connection of its own.
  auto read = std::async(std::launch::async, [&] {
    Client client(url_);
    return call(9, {}, &other, &client);
  });
  auto other_bought = buy_async(other);
  const bool read_answered = read.wait_for(5s) == std::future_status::ready;
  const bool write_answered = other_bought.wait_for(5s) == std::future_status::ready;
  const bool held_write_answered = bought.wait_for(0s) == std::future_status::ready;
  release();

  EXPECT_TRUE(read_answered) << "a read waited behind another player's write";
  EXPECT_TRUE(write_answered) << "a write waited behind another player's write";
  EXPECT_FALSE(held_write_answered) << "the held write was answered before its row was free";
  EXPECT_EQ(read.get().status, 200);
  EXPECT_EQ(other_bought.get().body, "100");
  EXPECT_EQ(bought.get().body, "100");
  EXPECT_EQ(account_value(waiting, "coins"), coins - 100);
  EXPECT_TRUE(audit_clean());
}

TEST_P(Handoff, AStopAnswersTheWriteThatIsWithTheDatabase) {
  const Player waiting = sign_in("waiting");
  const std::int64_t coins = account_value(waiting, "coins");
  hold_account(waiting);
  auto bought = buy_async(waiting);
  ASSERT_TRUE(a_write_waits_for_the_lock());

  auto stopped = std::async(std::launch::async, [this] { server_.stop(); });
  std::this_thread::sleep_for(300ms);
  EXPECT_NE(stopped.wait_for(0s), std::future_status::ready) << "the stop did not wait for the write";
  release();
  stopped.get();

  const HttpReply reply = bought.get();
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, "100");
  EXPECT_EQ(account_value(waiting, "coins"), coins - 100) << "the answered write is not in the database";
}

// SQLite's statements run in the serving thread's own process and wait on no peer.
INSTANTIATE_TEST_SUITE_P(Backends, Handoff, ::testing::Values("postgresql"), backend_name);

}  // namespace
}  // namespace server::test
