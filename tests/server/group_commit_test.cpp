// Writes combined into one commit on both backends: a command that fails inside a group loses
// only its own changes, and commands of different accounts that race for one row all land.
#include <atomic>
#include <stdexcept>
#include <thread>

#include "support.h"

namespace server::test {
namespace {

class GroupCommit : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    url_ = fresh_database_url(GetParam());
    if (url_.empty()) GTEST_SKIP() << "SALTLINE_TEST_PG_URL is not set; scripts/test.sh starts a PostgreSQL";
    db_ = store::open_database(url_, store::StoreOptions{4});
    db_->connect()->exec_script(
        "CREATE TABLE probe (id BIGINT PRIMARY KEY, n BIGINT NOT NULL); INSERT INTO probe VALUES (0, 0)");
  }
  void TearDown() override {
    db_.reset();
    if (!url_.empty()) drop_database(url_);
  }

  // Runs `each(thread, i, tx)` as write i of every thread, threads at once, each on its own
  // connection and acting for account `thread + 1`; counts the writes that threw.
  int race(int threads, int writes, const std::function<void(int, int, store::Tx&)>& each) {
    std::atomic<int> failed{0};
    std::vector<std::thread> running;
    for (int t = 0; t < threads; ++t) {
      running.emplace_back([&, t] {
        auto connection = db_->connect();
        for (int i = 0; i < writes; ++i) {
          try {
            connection->run(
                store::TxKind::write, [&](store::Tx& tx) { each(t, i, tx); }, t + 1);
          } catch (const std::runtime_error&) {
            ++failed;
          }
        }
      });
    }
    for (auto& t : running) t.join();
    return failed.load();
  }

  std::int64_t scalar(const std::string& sql) {
    std::int64_t value = 0;
    db_->connect()->run(store::TxKind::read, [&](store::Tx& tx) { value = tx.query_one(sql)->integer(0); });
    return value;
  }

  std::string url_;
  std::unique_ptr<store::Database> db_;
};

TEST_P(GroupCommit, AFailingCommandLosesOnlyItsOwnChanges) {
  constexpr int kThreads = 12, kWrites = 30;
  const int failed = race(kThreads, kWrites, [](int t, int i, store::Tx& tx) {
    tx.exec("INSERT INTO probe (id, n) VALUES ($1, $2)", {std::int64_t{t * 1000 + i + 1}, std::int64_t{i}});
    tx.exec("UPDATE probe SET n = n + 1 WHERE id = 0");
    if (i % 3 == 0) throw std::runtime_error("refused after writing");
  });
  const int kept = kThreads * kWrites - failed;
  EXPECT_EQ(failed, kThreads * kWrites / 3);
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM probe WHERE id > 0"), kept);
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM probe WHERE id > 0 AND n % 3 = 0"), 0)
      << "a failed write left a row";
  EXPECT_EQ(scalar("SELECT n FROM probe WHERE id = 0"), kept);
}

TEST_P(GroupCommit, AChangeSentLaterFailsOnlyItsOwnCommand) {
  constexpr int kThreads = 12, kWrites = 30;
  // Every third write's held-back insert breaks a NOT NULL; its error comes with the write's own
  // next statement (even writes), or with a later write's statement or the commit (odd ones).
  const int failed = race(kThreads, kWrites, [](int t, int i, store::Tx& tx) {
    const store::Value n = i % 3 == 0 ? store::Value{} : store::Value{std::int64_t{i}};
    tx.exec_later("INSERT INTO probe (id, n) VALUES ($1, $2)", {std::int64_t{t * 1000 + i + 1}, n});
    tx.exec_later("UPDATE probe SET n = n + 1 WHERE id = 0");
    if (i % 2 == 0) tx.query_one("SELECT n FROM probe WHERE id = 0");
  });
  const int kept = kThreads * kWrites - failed;
  EXPECT_EQ(failed, kThreads * kWrites / 3);
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM probe WHERE id > 0"), kept);
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM probe WHERE id > 0 AND (id - 1) % 1000 % 3 = 0"), 0)
      << "a write whose insert failed left a row";
  EXPECT_EQ(scalar("SELECT n FROM probe WHERE id = 0"), kept) << "a write that landed lost its update";
}

TEST_P(GroupCommit, AccountsRacingForOneRowAllLand) {
  constexpr int kThreads = 8, kWrites = 40;
  // Different accounts take different lanes: their increments of one row conflict, and each
  // conflicting one runs again until it lands.
  const int failed = race(kThreads, kWrites, [](int, int, store::Tx& tx) {
    const std::int64_t n = tx.query_one("SELECT n FROM probe WHERE id = 0")->integer(0);
    tx.exec("UPDATE probe SET n = $1 WHERE id = 0", {n + 1});
  });
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(scalar("SELECT n FROM probe WHERE id = 0"), kThreads * kWrites);
}

INSTANTIATE_TEST_SUITE_P(Backends, GroupCommit, ::testing::Values("sqlite", "postgresql"), backend_name);

}  // namespace
}  // namespace server::test
