// The payout check before inboxinfo and not_read_count must cost the same whatever the length
// of the competition history: not_read_count timed over a fresh database and over one holding
// a million past, paid competitions.
#include "bench_server.h"

namespace {

using namespace server;
using namespace server::bench;

// A year of hourly competitions on every ground and more: one entry each, all paid.
void fill_history(const Game& g, std::int64_t history) {
  g.conn->run(store::TxKind::write, [&](store::Tx& tx) {
    const std::string series =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $1) ";
    tx.exec("INSERT INTO comp_entries (comp_key, account_id, map_no, end_ms, score, fees, entered_ms) " +
                series +
                "SELECT 'past' || i, $2, 1, CAST($3 AS BIGINT) - i * 1000, 0, 1000, CAST($3 AS BIGINT) - i "
                "* 1000 - 3600000 FROM n",
            {history, std::stoll(g.no), kNowMs});
    tx.exec("INSERT INTO comp_settled (comp_key, settled_ms) " + series +
                "SELECT 'past' || i, CAST($2 AS BIGINT) FROM n",
            {history, kNowMs});
  });
}

void not_read_count(benchmark::State& state, const std::string& backend) {
  ScratchDatabase scratch(backend, "payout_bench_" + std::to_string(state.range(0)));
  if (scratch.url().empty()) {
    state.SkipWithError("SALTLINE_BENCH_PG_URL is not set");
    return;
  }
  Game g(scratch.url());
  fill_history(g, state.range(0));
  const std::map<std::string, std::string> fields = {{"command", "13"}, {"version", "zof225"}, {"no", g.no}};
  for (auto _ : state) {
    api::Reply reply = g.call(fields);
    if (reply.status != 200) state.SkipWithError(("not_read_count answered " + reply.body).c_str());
    benchmark::DoNotOptimize(reply);
  }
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
