// The payout check before inboxinfo and not_read_count must cost the same whatever the length
// of the competition history: not_read_count timed over a fresh database and over one holding
// a million past, paid competitions.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "base/resources.h"
#include "server/api/dispatch.h"
#include "server/core/tables.h"
#include "server/store/store.h"

namespace {

using namespace server;

// Serves both as the dispatcher's clock and as the base for dating the history rows, so the rows
// lie in the past whatever day the benchmark runs.
constexpr std::int64_t kNowMs = 1798020000000;  // 2026-12-23 10:00 UTC
constexpr std::string_view kBoundary = "bench";

// Builds a multipart/form-data body. Each field opens with "--bench", and a blank line parts its
// header from its value; the last line, "--bench--", ends the body. The boundary must match the
// one in the content type sent along with it.
std::string form(const std::map<std::string, std::string>& fields) {
  std::string body;
  for (const auto& [name, value] : fields)
    body += "--" + std::string(kBoundary) + "\r\nContent-Disposition: form-data; name=\"" + name +
            "\"\r\n\r\n" + value + "\r\n";
  return body + "--" + std::string(kBoundary) + "--\r\n";
}

// Members are destroyed in reverse order, so the dispatcher and the connection go before the
// database they came from.
struct Fixture {
  core::GameTables tables = core::GameTables::load(base::Resources::from_environment());
  std::unique_ptr<store::Database> db;
  std::unique_ptr<store::Connection> conn;
  std::unique_ptr<api::Dispatcher> dispatcher;
  std::string no, token, body;

  // Signs in first, because the history rows need the account number and the timed request needs
  // both the number and the token.
  Fixture(const std::string& url, std::int64_t history) {
    db = store::open_database(url);
    conn = db->connect();
    // A clock that stands still keeps a long run from crossing into another competition hour.
    dispatcher = std::make_unique<api::Dispatcher>(tables, [] { return kNowMs; });
    const std::string content_type = "multipart/form-data; boundary=" + std::string(kBoundary);
    const api::Reply signed_in = dispatcher->handle(*conn, content_type,
                                                    form({{"command", "1"},
                                                          {"gpgs_id", "bench"},
                                                          {"gpgs_nickname", "Bench"},
                                                          {"lang_code", "10"},
                                                          {"version", "zof225"}}),
                                                    "", "127.0.0.1");
    const std::string& r = signed_in.body;
    // The reply is a list of fields separated by colons, and the account number is the first of
    // them.
    no = r.substr(0, r.find(':'));
    std::size_t at = 0;
    // Each round moves `at` to just past the next colon: in "a:b:c" one round gives 2, the start
    // of "b". Twenty rounds therefore reach field 20, counting from 0, which is the token.
    for (int i = 0; i < 20; ++i) at = r.find(':', at) + 1;
    token = r.substr(at, r.find(':', at) - at);
    // A year of hourly competitions on every ground and more: one entry each, all paid.
    conn->run(store::TxKind::write, [&](store::Tx& tx) {
      // Counts from 1 up to $1 inside the database, so 3 gives the rows 1, 2 and 3, and a million
      // rows need one statement instead of a million inserts.
      const std::string series =
          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $1) ";
      // Row i ends i seconds before now and was entered one hour (3600000 ms) before its end, so
      // all the competitions are over and no two end at the same moment.
      tx.exec("INSERT INTO comp_entries (comp_key, account_id, map_no, end_ms, score, fees, entered_ms) " +
                  series +
                  "SELECT 'past' || i, $2, 1, CAST($3 AS BIGINT) - i * 1000, 0, 1000, CAST($3 AS BIGINT) - i "
                  "* 1000 - 3600000 FROM n",
              {history, std::stoll(no), kNowMs});
      // Uses the same 'past' || i keys as the entries, which is what marks each of them as paid.
      // Both inserts share one transaction, so entries are not left without their settled rows if
      // the second one fails.
      tx.exec("INSERT INTO comp_settled (comp_key, settled_ms) " + series +
                  "SELECT 'past' || i, CAST($2 AS BIGINT) FROM n",
              {history, kNowMs});
    });
    // Built once here, so the timed loop does not pay for putting the form together.
    body = form({{"command", "13"}, {"version", "zof225"}, {"no", no}});
  }
};

void not_read_count(benchmark::State& state, const std::string& backend) {
  std::string url;
  std::filesystem::path dir;
  if (backend == "sqlite") {
    dir = std::filesystem::temp_directory_path() / ("saltline-payout-bench-" + std::to_string(getpid()));
    // The library may call this function several times in one process, and the process id gives
    // the same folder each time, so an earlier call's database has to be cleared first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    url = "sqlite:" + (dir / "server.db").string();
  } else {
    const char* pg = std::getenv("SALTLINE_BENCH_PG_URL");
    if (!pg || !*pg) {
      state.SkipWithError("SALTLINE_BENCH_PG_URL is not set");
      return;
    }
    // A schema of its own for each run.
    const std::string schema =
        "payout_bench_" + std::to_string(getpid()) + "_" + std::to_string(state.range(0));
    PGconn* admin = PQconnectdb(pg);
    // Dropped before it is created for the same reason: repeated calls with one argument arrive at
    // the same schema name.
    PQclear(PQexec(admin, ("DROP SCHEMA IF EXISTS " + schema + " CASCADE; CREATE SCHEMA " + schema).c_str()));
    PQfinish(admin);
    const std::string base = pg;
    // Makes every connection opened from this URL use the new schema by default. The inner equals
    // sign is written %3D because it is part of the option's value, and the separator depends on
    // whether the URL already has a query.
    url = base + (base.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + schema;
  }
  {
    // The inner block closes the fixture's database before the folder that holds it is deleted
    // below.
    Fixture f(url, state.range(0));
    const std::string content_type = "multipart/form-data; boundary=" + std::string(kBoundary);
    const std::string auth = "Bearer " + f.token;
    for (auto _ : state) {
      api::Reply reply = f.dispatcher->handle(*f.conn, content_type, f.body, auth, "127.0.0.1");
      if (reply.status != 200) state.SkipWithError(("not_read_count answered " + reply.body).c_str());
      benchmark::DoNotOptimize(reply);
    }
  }
  // The path stays empty for PostgreSQL, so only the SQLite run has a folder to remove.
  if (!dir.empty()) std::filesystem::remove_all(dir);
}

BENCHMARK_CAPTURE(not_read_count, sqlite, std::string("sqlite"))
    ->Arg(0)
    ->Arg(1000000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(not_read_count, postgresql, std::string("postgresql"))
    ->Arg(0)
    ->Arg(1000000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
