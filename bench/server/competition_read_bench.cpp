// select_competition, which every angler on a trip polls every 5 s, must cost the same however
// many have entered: timed with 1, 10,000 and 50,000 entrants, the polling player placed in
// the middle of the standings.
#include "bench_server.h"
#include "server/core/schedule.h"

namespace {

using namespace server;
using namespace server::bench;

// Copies of the bench player's account (ids no + 1 ... no + n) entered in the competition of
// ground 1 with spread scores, and the player itself in the middle.
void fill_competition(const Game& g, std::int64_t entrants) {
  // Same kNowMs as the default clock of Game, so the rows get the key of the competition that is
  // running for the dispatcher.
  const auto c = core::running_competition(1, kNowMs);
  const std::int64_t id = std::stoll(g.no);
  g.conn->run(store::TxKind::write, [&](store::Tx& tx) {
    const bool pg = g.db->backend() == "postgresql";
    // The column names come from the live schema, so the copy below follows the table without
    // listing its columns here.
    const std::string columns_sql =
        pg ? "SELECT string_agg(column_name, ',' ORDER BY ordinal_position) FROM information_schema.columns "
             "WHERE table_name = 'accounts' AND table_schema = current_schema()"
           : "SELECT group_concat(name, ',') FROM pragma_table_info('accounts')";
    const std::string columns = tx.query_one(columns_sql)->text(0);
    std::string copies;
    std::size_t from = 0;
    // The last name has no comma after it, so comma becomes the size and from ends one past it.
    // With "id,coins", from goes 0, 3, 9 and the loop stops, as 9 > 8.
    while (from <= columns.size()) {
      const std::size_t comma = std::min(columns.find(',', from), columns.size());
      const std::string name = columns.substr(from, comma - from);
      if (!copies.empty()) copies += ", ";
      // Copies take the ids after the player's. The hashes and names below get i appended, so that
      // no copy shares them with the player; other columns are copied as they are.
      if (name == "id")
        copies += "CAST($1 AS BIGINT) + i";
      else if (name == "login_hash" || name == "nickname" || name == "nickname_key" || name == "token_hash")
        copies += name + " || CAST(i AS TEXT)";
      else
        copies += name;
      from = comma + 1;
    }
    // Numbers the copies: for 10,000 entrants $2 is 9,999, and the player makes up the full count.
    const std::string series =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $2) ";
    tx.exec(series + "INSERT INTO accounts (" + columns + ") SELECT " + copies +
                " FROM accounts, n WHERE accounts.id = $1",
            {id, entrants - 1});
    // 7919 shares no factor with 100000, so scores do not repeat within these sizes: i = 1 scores
    // 7919, i = 13 scores 2947. None equals the player's 50000.
    tx.exec(
        series +
            "INSERT INTO comp_entries (comp_key, account_id, map_no, end_ms, score, fees, entered_ms, "
            "catches) "
            "SELECT $3, CAST($1 AS BIGINT) + i, 1, $4, (i * 7919) % 100000, 1000, CAST($5 AS BIGINT) + i, 1 "
            "FROM n",
        {id, entrants - 1, c->key, c->end_ms, kNowMs - 3600000});
    tx.exec(
        "INSERT INTO comp_entries (comp_key, account_id, map_no, end_ms, score, fees, entered_ms, catches) "
        "VALUES ($1, $2, 1, $3, 50000, 1000, $4, 1)",
        {c->key, id, c->end_ms, kNowMs - 1000});
    // The totals must agree with the rows above: a fee of 1000 each, so 10,000 entrants give
    // 10,000,000, and one catch each, so catching reuses $2.
    tx.exec(
        "INSERT INTO comp_totals (comp_key, entrants, fees, catching) VALUES ($1, $2, $3, $2) ON CONFLICT "
        "(comp_key) DO NOTHING",
        {c->key, entrants, entrants * 1000});
  });
  // Fresh statistics, as autovacuum keeps them on a live database.
  g.conn->exec_script("ANALYZE");
}

// Filling happens before the timed loop. The scratch database is declared before the Game, so the
// connection closes before the database is removed.
void select_competition(benchmark::State& state, const std::string& backend) {
  ScratchDatabase scratch(backend, "competition_bench");
  if (scratch.url().empty()) {
    state.SkipWithError("SALTLINE_BENCH_PG_URL is not set");
    return;
  }
  Game g(scratch.url());
  fill_competition(g, state.range(0));
  const std::map<std::string, std::string> fields = {
      {"command", "7"}, {"version", "zof225"}, {"no", g.no}, {"map_no", "1"}};
  for (auto _ : state) {
    api::Reply reply = g.call(fields);
    if (reply.status != 200) state.SkipWithError(("select_competition answered " + reply.body).c_str());
    benchmark::DoNotOptimize(reply);
  }
}

BENCHMARK_CAPTURE(select_competition, sqlite, std::string("sqlite"))
    ->Arg(1)
    ->Arg(10000)
    ->Arg(50000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
// Wall time matters most here: PostgreSQL works in its own process, which this one's CPU time
// leaves out.
BENCHMARK_CAPTURE(select_competition, postgresql, std::string("postgresql"))
    ->Arg(1)
    ->Arg(10000)
    ->Arg(50000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
