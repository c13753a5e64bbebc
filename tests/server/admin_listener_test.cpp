// The admin listener: Prometheus metrics that count what the players' requests did, health
// and readiness (migrations, a database that no longer answers, draining after SIGTERM), and
// an address the players' listener never answers for.
#include <chrono>
#include <sstream>
#include <thread>

#include "server/store/migrations.h"
#include "server_process.h"
#include "support.h"

namespace server::test {
namespace {

using namespace std::chrono_literals;

// The value of the sample line that starts with `series` ("name{labels}"), 0 when absent.
double sample(const std::string& metrics, const std::string& series) {
  // The space added after the series name makes the match exact, so a name that merely begins the
  // same way is passed over. The value starts right behind that space.
  std::istringstream lines(metrics);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(series + " ", 0) == 0) return std::stod(line.substr(series.size() + 1));
  // Zero for an absent series lets a difference work for a counter that first appears between two
  // snapshots.
  return 0;
}

class AdminListener : public ServerTest {
 protected:
  // Port 0 lets the system pick a free port; admin_get asks the server which one it got.
  void configure(api::ServerOptions& options) override { options.admin_listen = "127.0.0.1:0"; }
  HttpReply admin_get(const std::string& path) {
    Client admin("http://127.0.0.1:" + std::to_string(server_.admin_port()));
    return admin.get(path);
  }
  std::string metrics() {
    const HttpReply r = admin_get("/metrics");
    EXPECT_EQ(r.status, 200);
    return r.body;
  }
};

TEST_P(AdminListener, MetricsCountRequestsByCommandAndOutcomeAndWhatTheyDid) {
  // The cases compare two snapshots, so they hold whatever the counters stood at before the test.
  const std::string before = metrics();
  Player p = sign_in("metrics-player");
  call(32, {{"chat_content", "hello"}}, &p);
  call(22, {{"fish_no", "9999"}, {"fish_size", "10"}}, &p);  // no such fish: refused
  // The same account number with a wrong token gives 401, while a request without any player gives
  // 400; the two must land under different outcomes.
  Player stranger = p;
  stranger.token = "wrong";
  EXPECT_EQ(call(9, {}, &stranger).status, 401);
  EXPECT_EQ(call(9, {}, nullptr).status, 400);  // coininfo without "no"
  const std::string after = metrics();

  const auto delta = [&](const std::string& series) {
    return sample(after, series) - sample(before, series);
  };
  // The refused catch appears twice: its request has the outcome "ok", since the server answered
  // it normally, and the refusal is counted in a series of its own by reason.
  const struct {
    const char* series;
    double expected;
  } cases[] = {
      {"saltline_requests_total{command=\"userinfo\",outcome=\"ok\"}", 1},
      {"saltline_requests_total{command=\"save_chat\",outcome=\"ok\"}", 1},
      {"saltline_requests_total{command=\"update_catched_fish\",outcome=\"ok\"}", 1},
      {"saltline_requests_total{command=\"coininfo\",outcome=\"unauthorized\"}", 1},
      {"saltline_requests_total{command=\"coininfo\",outcome=\"bad_request\"}", 1},
      {"saltline_request_duration_seconds_count{command=\"save_chat\"}", 1},
      {"saltline_signups_total", 1},
      {"saltline_chat_lines_total", 1},
      {"saltline_refused_catches_total{reason=\"no such fish\"}", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(delta(c.series), c.expected) << c.series << "\n" << after;
  // A lower bound, as the sign-up, the chat line and the refused catch each write and further
  // commits may be counted too.
  EXPECT_GE(delta("saltline_db_commit_seconds_count"), 3) << "every write commits";
  EXPECT_NE(after.find("# TYPE saltline_db_write_queue_depth gauge"), std::string::npos);
  EXPECT_NE(after.find("# TYPE saltline_db_conflict_retries_total counter"), std::string::npos);
  EXPECT_GE(sample(after, "saltline_open_connections"), 1) << "the test's client keeps its connection";

  // Buckets are cumulative and +Inf holds them all.
  double last = 0;
  // The bounds must stay in ascending order with "+Inf" at the end: each bucket includes the ones
  // before it, and the check after the loop needs `last` to hold the "+Inf" value.
  for (const char* le : {"0.0001", "0.001", "0.01", "0.1", "1", "+Inf"}) {
    const double v =
        sample(after, std::string("saltline_request_duration_seconds_bucket{command=\"userinfo\",le=\"") +
                          le + "\"}");
    EXPECT_GE(v, last) << le;
    last = v;
  }
  EXPECT_EQ(last, sample(after, "saltline_request_duration_seconds_count{command=\"userinfo\"}"));
}

TEST_P(AdminListener, HealthAndReadinessFollowTheDatabaseAndDraining) {
  EXPECT_EQ(admin_get("/healthz").status, 200);
  EXPECT_EQ(admin_get("/readyz").status, 200);
  EXPECT_EQ(admin_get("/nothing").status, 404);
  EXPECT_EQ(admin_get("/").status, 503) << "no console without a password hash";
  EXPECT_EQ(client_->get("/metrics").status, 404) << "the players' listener never serves the metrics";
  EXPECT_EQ(client_->get("/readyz").status, 404);

  // A migration this server needs is missing: not ready.
  const int newest = store::migrations().back().version;
  // Only the record of the migration is removed, not what it did to the schema, so putting the row
  // back is enough to make the server ready again.
  sql("DELETE FROM schema_migrations WHERE version = $1", {std::int64_t{newest}});
  HttpReply r = admin_get("/readyz");
  EXPECT_EQ(r.status, 503);
  EXPECT_NE(r.body.find("migrations"), std::string::npos) << r.body;
  sql("INSERT INTO schema_migrations (version, applied_ms) VALUES ($1, 0)", {std::int64_t{newest}});
  // Ready again without a restart: the answer follows the table's current state.
  EXPECT_EQ(admin_get("/readyz").status, 200);

  // Draining comes last in this test, because nothing here takes it back. It changes readiness
  // alone; the health check stays at 200 and sign-ins go on.
  server_.drain();
  r = admin_get("/readyz");
  EXPECT_EQ(r.status, 503);
  EXPECT_NE(r.body.find("draining"), std::string::npos) << r.body;
  EXPECT_EQ(admin_get("/healthz").status, 200);
  EXPECT_EQ(sign_in("still-served").info.size(), 24u) << "players are served while draining";
}

TEST_P(AdminListener, ADatabaseThatNoLongerAnswersIsNotReady) {
  if (GetParam() != "postgresql") GTEST_SKIP() << "a SQLite file cannot stop answering";
  EXPECT_EQ(admin_get("/readyz").status, 200);
  // The test gives up its own connection before the database under it is dropped.
  conn_.reset();
  drop_database(db_url_);  // the schema and its tables go
  const HttpReply r = admin_get("/readyz");
  EXPECT_EQ(r.status, 503) << r.body;
  EXPECT_NE(r.body.find("not ready"), std::string::npos) << r.body;
}

INSTANTIATE_TEST_SUITE_P(Backends, AdminListener, ::testing::Values("sqlite", "postgresql"), backend_name);

TEST(AdminProcess, SigtermDrainsWithReadyzAt503WhilePlayersAreStillServed) {
  const std::string db = fresh_database_url("sqlite");
  // The drain lasts 3 seconds, which is the window in which the 503 and the late sign-in below
  // have to happen.
  ServerProcess server(db, {.extra_args = {"--admin-listen", "127.0.0.1:0", "--drain-seconds", "3"}});
  Client admin("http://127.0.0.1:" + std::to_string(server.admin_port()));
  // Fetched before any player request, to show that the metric families are declared from the
  // start and not on first use.
  const std::string first = admin.get("/metrics").body;
  for (const char* family :
       {"saltline_requests_total", "saltline_open_connections", "saltline_db_commit_seconds"})
    EXPECT_NE(first.find(std::string("# TYPE ") + family), std::string::npos)
        << family << " before any request";
  EXPECT_EQ(admin.get("/readyz").status, 200) << server.log();
  // Stopping runs on its own thread so that this one can query the server while it drains. An exit
  // code of 0 shows that the stop was orderly.
  std::thread stopper([&] { EXPECT_EQ(server.terminate(), 0) << server.log(); });
  HttpReply ready;
  // At most 100 pauses of 20 ms, 2 seconds in all, which leaves part of the 3-second drain for the
  // sign-in that follows. The loop ends at the first 503.
  for (int i = 0; i < 100 && ready.status != 503; ++i) {
    std::this_thread::sleep_for(20ms);
    ready = admin.get("/readyz");
  }
  EXPECT_EQ(ready.status, 503) << server.log();
  // A new connection made after the 503 was seen, so this covers players who arrive during the
  // drain and not just those already connected.
  Client player(server.url());
  const HttpReply r = player.post({{"command", "1"},
                                   {"gpgs_id", "late"},
                                   {"gpgs_nickname", "Late"},
                                   {"lang_code", "10"},
                                   {"version", "zof225"}});
  EXPECT_EQ(r.status, 200) << "a player arriving while the instance drains is still served";
  // The thread uses `server` by reference and has to end before it goes out of scope. Joining also
  // waits for the process to stop before its database is dropped.
  stopper.join();
  drop_database(db);
}

TEST(AdminProcess, TheAdminListenerStaysOnTheLoopbackUnlessAllowed) {
  const std::string db = fresh_database_url("sqlite");
  try {
    // The constructor is expected to throw, with the server's own message in the exception text.
    // The address covers every interface, not just the loopback.
    ServerProcess server(db, {.extra_args = {"--admin-listen", "0.0.0.0:0"}});
    // Reached only if the server did start. It records a failure without leaving the test, so the
    // database is still dropped below.
    ADD_FAILURE() << "the server started with its admin listener on every address";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("not a loopback address"), std::string::npos) << e.what();
  }
  drop_database(db);
}

}  // namespace
}  // namespace server::test
