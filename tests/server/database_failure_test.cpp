// saltline-server when PostgreSQL fails under it, on a cluster of the test's own behind a TCP
// proxy: a COMMIT whose answer is lost is looked up, never run again (a purchase is charged
// once); a cut before the COMMIT runs the write once; a database that goes silent costs a 500
// after the timeout instead of a stall, the server recovers once it answers again, and a stop
// does not wait for a stuck request beyond its grace period.
#include <chrono>
#include <future>
#include <iostream>

#include <libpq-fe.h>
#include <thread>

#include "pg_cluster.h"
#include "server_process.h"
#include "support.h"
#include "tcp_proxy.h"

namespace server::test {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

struct SignedIn {
  std::string no, token;
};

SignedIn sign_in(Client& client, const std::string& id) {
  const HttpReply r = client.post(
      {{"command", "1"}, {"gpgs_id", id}, {"gpgs_nickname", id}, {"lang_code", "10"}, {"version", "zof225"}});
  const auto info = split(r.body, ':');
  if (r.status != 200 || info.size() != 24) ADD_FAILURE() << "sign-in failed: " << r.status << " " << r.body;
  return info.size() == 24 ? SignedIn{info[0], info[20]} : SignedIn{};
}

// Buys one hook of row 1 (30 coins); the reply is the price charged.
HttpReply buy_hook(Client& client, const SignedIn& p) {
  return client.post({{"command", "4"},
                      {"version", "zof225"},
                      {"no", p.no},
                      {"type", "d"},
                      {"item_no", "1"},
                      {"count", "1"}},
                     p.token);
}

HttpReply coins(Client& client, const SignedIn& p) {
  return client.post({{"command", "9"}, {"version", "zof225"}, {"no", p.no}}, p.token);
}

// Polls `sql` on the cluster until it answers `want` or the time is up.
bool wait_for(const PgCluster& pg, const std::string& sql, const std::string& want,
              std::chrono::milliseconds limit = 20s) {
  const auto until = Steady::now() + limit;
  while (Steady::now() < until) {
    if (pg.admin(sql) == want) return true;
    std::this_thread::sleep_for(20ms);
  }
  return false;
}

class DatabaseFailure : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      pg_ = std::make_unique<PgCluster>();
    } catch (const std::exception& e) {
      GTEST_SKIP() << e.what();
    }
    proxy_ = std::make_unique<TcpProxy>(pg_->port());
  }

  std::unique_ptr<ServerProcess> start_server(const std::vector<std::string>& args) {
    std::vector<std::string> all = {"--db-write-lanes", "1"};
    all.insert(all.end(), args.begin(), args.end());
    return std::make_unique<ServerProcess>(pg_->url(proxy_->port()),
                                           ProcessOptions{.extra_args = all, .threads = 2});
  }

  std::int64_t ledger_rows(const std::string& reason) {
    return std::stoll(pg_->admin("SELECT COUNT(*) FROM ledger WHERE reason = '" + reason + "'"));
  }

  std::unique_ptr<PgCluster> pg_;
  std::unique_ptr<TcpProxy> proxy_;
};

TEST_F(DatabaseFailure, ACommitWhoseAnswerIsLostIsLookedUpNotRunAgain) {
  auto server = start_server({"--db-timeout", "60"});
  Client client(server->url());
  const SignedIn p = sign_in(client, "lost-commit");
  // A synchronous standby that never comes: the COMMIT is durable here but its answer waits.
  pg_->admin("ALTER SYSTEM SET synchronous_standby_names = 'nobody'");
  pg_->admin("SELECT pg_reload_conf()");
  auto bought = std::async(std::launch::async, [&] {
    Client buyer(server->url());
    return buy_hook(buyer, p);
  });
  ASSERT_TRUE(wait_for(*pg_, "SELECT COUNT(*) FROM pg_stat_activity WHERE wait_event = 'SyncRep'", "1"))
      << "the purchase's COMMIT never reached the database";
  proxy_->cut();  // the answer to that COMMIT is lost
  const bool answered_at_once = bought.wait_for(10s) == std::future_status::ready;
  pg_->admin("ALTER SYSTEM RESET synchronous_standby_names");
  pg_->admin("SELECT pg_reload_conf()");
  const HttpReply r = bought.get();
  EXPECT_TRUE(answered_at_once) << "the server waited for the lost session's locks";
  EXPECT_EQ(r.status, 200) << r.body;
  EXPECT_EQ(r.body, "30");
  EXPECT_EQ(ledger_rows("buy"), 1) << "the committed purchase ran again";
  EXPECT_EQ(std::stoi(split(coins(client, p).body, ':')[0]), 3000 - 30);
}

TEST_F(DatabaseFailure, ACutBeforeTheCommitRunsTheWriteOnce) {
  auto server = start_server({"--db-timeout", "60"});
  Client client(server->url());
  const SignedIn p = sign_in(client, "cut-early");
  // The test holds the account row, so the purchase waits inside its transaction.
  PGconn* holder = PQconnectdb(pg_->url().c_str());
  ASSERT_EQ(PQstatus(holder), CONNECTION_OK);
  PQclear(PQexec(holder, ("BEGIN; SELECT 1 FROM accounts WHERE id = " + p.no + " FOR UPDATE").c_str()));
  auto bought = std::async(std::launch::async, [&] {
    Client buyer(server->url());
    return buy_hook(buyer, p);
  });
  ASSERT_TRUE(wait_for(*pg_, "SELECT COUNT(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock'", "1"));
  proxy_->cut();
  ASSERT_TRUE(wait_for(*pg_, "SELECT COUNT(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock'", "2"))
      << "the purchase did not run again on a fresh connection";
  PQclear(PQexec(holder, "COMMIT"));
  PQfinish(holder);
  const HttpReply r = bought.get();
  EXPECT_EQ(r.status, 200) << r.body;
  EXPECT_EQ(r.body, "30");
  EXPECT_EQ(ledger_rows("buy"), 1);
  EXPECT_EQ(std::stoi(split(coins(client, p).body, ':')[0]), 3000 - 30);
}

TEST_F(DatabaseFailure, ASilentDatabaseCostsA500AfterTheTimeoutAndTheServerRecovers) {
  auto server = start_server({"--db-timeout", "1"});
  Client client(server->url());
  const SignedIn p = sign_in(client, "silent");
  ASSERT_EQ(buy_hook(client, p).body, "30");
  proxy_->go_silent();
  struct Case {
    const char* what;
    std::function<HttpReply()> request;
  };
  const Case cases[] = {{"a write", [&] { return buy_hook(client, p); }},
                        {"a read", [&] { return coins(client, p); }}};
  for (const Case& c : cases) {
    const auto started = Steady::now();
    const HttpReply r = c.request();
    const auto took = Steady::now() - started;
    std::cout << c.what << " while silent: " << r.status << " after "
              << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms\n";
    EXPECT_EQ(r.status, 500) << c.what << ": " << r.body;
    // One answer timeout (2 s) and one connect timeout (2 s), with room for a loaded machine.
    EXPECT_LT(took, 15s) << c.what;
  }
  proxy_->heal();
  // A reconnect begun while silent may still be failing: give recovery a few seconds.
  int bought = 1;
  for (const Case& c : cases) {
    const auto until = Steady::now() + 20s;
    HttpReply r;
    do {
      r = c.request();
      if (r.status != 200) std::this_thread::sleep_for(200ms);
    } while (r.status != 200 && Steady::now() < until);
    EXPECT_EQ(r.status, 200) << c.what << " after the database answers again: " << r.body;
    if (&c == &cases[0] && r.status == 200) ++bought;
  }
  EXPECT_EQ(ledger_rows("buy"), bought) << "a purchase answered 500 was applied";
  EXPECT_EQ(server->terminate_within(20s), 0);
}

TEST_F(DatabaseFailure, AStopLeavesARequestStuckInTheDatabaseAfterTheGracePeriod) {
  auto server = start_server({"--db-timeout", "120", "--stop-grace", "1"});
  Client client(server->url());
  const SignedIn p = sign_in(client, "stuck");
  proxy_->go_silent();
  auto stuck = std::async(std::launch::async, [&] {
    Client buyer(server->url());
    return buy_hook(buyer, p);
  });
  std::this_thread::sleep_for(500ms);
  const auto started = Steady::now();
  EXPECT_EQ(server->terminate_within(30s), 0) << "SIGTERM did not stop the server";
  std::cout << "stopped after "
            << std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - started).count()
            << " ms with a request stuck in the database\n";
  EXPECT_LT(Steady::now() - started, 10s);
  EXPECT_NE(server->log().find("leaving them"), std::string::npos) << server->log();
  stuck.wait();
}

}  // namespace
}  // namespace server::test
