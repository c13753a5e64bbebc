// saltline-server killed with SIGKILL in the middle of writes: after a restart on the same
// database every acknowledged purchase is there, nothing is half-applied, and
// `saltline-server audit` finds every balance equal to its ledger.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "server_process.h"
#include "support.h"

namespace server::test {
namespace {

// Runs the real server binary as a child process and judges it from outside, by its replies, its
// exit codes and its audit command. The crash test lets several writers buy hooks, kills the
// server under them, starts another on the same database and compares the coins spent with the
// purchases the writers saw confirmed. The audit runs last, after the second server has stopped.
// run_audit returns the audit's exit code, or -1 when the command did not exit normally, so a
// crashed audit never passes for a 0.
int run_audit(const std::string& db_url) {
  const std::string command =
      std::string(SALTLINE_SERVER_BINARY) + " audit --db '" + db_url + "' > /dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The parent directory is missing as well, so the checks catch an audit that creates either the
// folder or the file. The process id keeps parallel runs apart.
TEST(Audit, AMissingSqliteFileIsAnErrorNotANewDatabase) {
  const auto path =
      std::filesystem::temp_directory_path() / ("saltline-no-such-" + std::to_string(getpid())) / "x.db";
  EXPECT_NE(run_audit("sqlite:" + path.string()), 0);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(std::filesystem::exists(path.parent_path()));
}

class Crash : public ::testing::TestWithParam<std::string> {};

TEST_P(Crash, AcknowledgedChangesSurviveSigkill) {
  const std::string db = fresh_database_url(GetParam());
  if (db.empty())
    GTEST_SKIP() << "SALTLINE_TEST_PG_URL is not set; scripts/test.sh starts a PostgreSQL for these";
  // These outlive the first server: the same account number and token are used again after the
  // restart, so the session must survive the kill too.
  std::string no, token;
  std::atomic<int> acknowledged{0};
  constexpr int kWriters = 4;
  {
    // The inner scope destroys the first server object before a second one opens the same
    // database.
    ServerProcess server(db);
    Client client(server.url());
    auto info = split(client
                          .post({{"command", "1"},
                                 {"gpgs_id", "crash"},
                                 {"gpgs_nickname", "C"},
                                 {"lang_code", "10"},
                                 {"version", "zof225"}})
                          .body,
                      ':');
    ASSERT_EQ(info.size(), 24u);
    no = info[0];
    token = info[20];
    std::atomic<bool> stop{false};
    std::vector<std::thread> writers;
    for (int i = 0; i < kWriters; ++i) {
      writers.emplace_back([&] {
        Client c(server.url());
        while (!stop) {
          // Each writer waits for its reply before buying again, so at most one purchase per
          // writer is unconfirmed at any moment.
          HttpReply r = c.post({{"command", "4"},
                                {"version", "zof225"},
                                {"no", no},
                                {"type", "d"},
                                {"item_no", "1"},
                                {"count", "1"}},
                               token);
          if (r.status != 200) break;  // the server is gone
          // A reply of 30 is the price charged, and a purchase counts only once that reply has
          // arrived.
          if (r.body == "30") ++acknowledged;
          if (r.body == "201") break;
        }
      });
    }
    // Kill it once writes are flowing (at most 10 s, however slow the machine).
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // 3,000 coins buy 100 hooks at 30 each, so at 25 confirmations there is still money left to
    // keep the writers busy.
    while (acknowledged < 25 && std::chrono::steady_clock::now() < give_up)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The kill comes before stop is set; the other way round the writers could finish their
    // requests and nothing would be cut off.
    server.kill_now();
    stop = true;
    // The writers hold references to server and stop, so they must end before this scope does;
    // joining also makes the count final.
    for (auto& t : writers) t.join();
  }
  // Without a single confirmed purchase the comparisons below would prove nothing.
  ASSERT_GT(acknowledged.load(), 0);
  ServerProcess again(db);
  Client client(again.url());
  HttpReply coins = client.post({{"command", "9"}, {"version", "zof225"}, {"no", no}}, token);
  ASSERT_EQ(coins.status, 200) << coins.body;
  const int spent = 3000 - std::stoi(split(coins.body, ':')[0]);
  const int committed = spent / 30;
  EXPECT_EQ(spent % 30, 0);
  EXPECT_GE(committed, acknowledged.load()) << "an acknowledged purchase was lost";
  // A purchase may be committed although its reply was lost, at most one per writer: with 27
  // confirmed, 27 to 31 may be in the database.
  EXPECT_LE(committed, acknowledged.load() + kWriters);
  auto info = split(client
                        .post({{"command", "1"},
                               {"gpgs_id", "crash"},
                               {"gpgs_nickname", "C"},
                               {"lang_code", "10"},
                               {"version", "zof225"}})
                        .body,
                    ':');
  ASSERT_EQ(info.size(), 24u);
  // Entry 1 of field 6 is the stock of hook 1, the item bought; 28 committed purchases mean 28
  // hooks and 840 coins gone.
  EXPECT_EQ(split(info[6], ',')[1], std::to_string(committed)) << "hooks and coins moved together";
  EXPECT_EQ(again.terminate(), 0) << "SIGTERM stops the server cleanly";
  EXPECT_EQ(run_audit(db), 0);
  drop_database(db);
}

INSTANTIATE_TEST_SUITE_P(Backends, Crash, ::testing::Values("sqlite", "postgresql"), backend_name);

}  // namespace
}  // namespace server::test
