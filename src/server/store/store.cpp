// The backend-independent parts of the store: row access, the retrying transaction runner
// and opening a database by URL.
#include "server/store/store.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "server/metrics/metrics.h"
#include "server/store/migrations.h"
#include "server/store/postgres_database.h"
#include "server/store/sqlite_database.h"

namespace server::store {

std::int64_t Row::integer(std::size_t column) const {
  // A column past the end of the row throws std::out_of_range from at(), rather than reading as
  // NULL.
  const Value& v = cells.at(column);
  if (const auto* i = std::get_if<std::int64_t>(&v)) return *i;
  // Empty text reads as 0 like NULL; other text must start with a number that fits 64 bits, or
  // std::stoll throws.
  if (const auto* s = std::get_if<std::string>(&v)) return s->empty() ? 0 : std::stoll(*s);
  return 0;
}

std::string Row::text(std::size_t column) const {
  const Value& v = cells.at(column);
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
  return {};
}

bool Row::is_null(std::size_t column) const {
  return std::holds_alternative<std::monostate>(cells.at(column));
}

std::optional<Row> Tx::query_one(std::string_view sql, const std::vector<Value>& params) {
  Rows rows = query(sql, params);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

std::int64_t Tx::next_id(const std::string& counter) {
  // One statement both increments and reads, so the result is the new value: a row holding 41
  // yields 42.
  auto row = query_one("UPDATE counters SET value = value + 1 WHERE name = $1 RETURNING value", {counter});
  if (!row) throw StoreError("counter " + counter + " is missing from the counters table");
  return row->integer(0);
}

void back_off_after_conflict(int attempt) {
  thread_local std::minstd_rand jitter{std::random_device{}()};
  // The cap grows by 50 us per attempt up to 2000: attempt 3 sleeps 1 to 150 us, attempt 40 and
  // later 1 to 2000. `attempt` must be at least 1, or the modulo below divides by zero.
  const int cap_us = std::min(50 * attempt, 2000);
  std::this_thread::sleep_for(std::chrono::microseconds(jitter() % cap_us + 1));
}

void observe_commit(std::chrono::steady_clock::time_point started) {
  metrics::store_metrics().commit_latency.observe_us(
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started)
          .count());
}

void Connection::run(TxKind kind, const std::function<void(Tx&)>& body, std::int64_t) {
  for (int attempt = 1;; ++attempt) {
    try {
      // Inside the try, so a conflict raised while opening is retried too. The body may run
      // several times, so it must reset whatever it fills outside the transaction.
      begin(kind);
      body(tx());
      commit();
      return;
    } catch (const ConflictError&) {
      // Rolls back before sleeping, so no transaction stays open during the back-off.
      rollback();
      // The conflict of attempt 200 reaches the caller, which makes 199 retries at most.
      if (attempt >= kMaxTxAttempts) throw;
      metrics::store_metrics().conflict_retries.add();
      back_off_after_conflict(attempt);
    } catch (...) {
      rollback();
      throw;
    }
  }
}

// Neither the body nor `done` is called here; the caller still has to run the work.
bool Connection::submit(TxKind, std::function<void(Tx&)>, Done, std::int64_t) { return false; }

std::unique_ptr<Database> open_database(const std::string& url, const StoreOptions& options) {
  std::unique_ptr<Database> db;
  if (url.rfind("sqlite:", 0) == 0) {
    std::string path = url.substr(7);
    if (path.rfind("//", 0) == 0) path = path.substr(2);
    if (path.empty())
      throw StoreError("--db sqlite: needs a file path, e.g. sqlite:/var/lib/saltline/server.db");
    db = std::make_unique<SqliteDatabase>(path);
  } else if (url.rfind("postgresql://", 0) == 0 || url.rfind("postgres://", 0) == 0) {
    db = std::make_unique<PostgresDatabase>(url, options.write_lanes, options.timeout, options.read_lanes);
  } else {
    throw StoreError("unknown database URL \"" + url +
                     "\": use sqlite:PATH or postgresql://USER@HOST:PORT/DBNAME");
  }
  auto connection = db->connect();
  apply_migrations(*connection);
  if (db->backend() == "postgresql") {
    // One sequence per counter, taking over from the counter row the first time.
    for (const char* counter : kCounters) {
      const std::string sequence = std::string("counter_") + counter;
      connection->exec_script("CREATE SEQUENCE IF NOT EXISTS " + sequence);
      // Moves the sequence only forward: with the row at 41 and a new sequence at 1, the next
      // number is 42; once the sequence has reached 60, no row matches and setval is not called. A
      // value of 0 is left out because it lies below a sequence's default minimum of 1.
      connection->exec_script("SELECT setval('" + sequence + "', value) FROM counters WHERE name = '" +
                              counter + "' AND value > 0 AND value >= (SELECT last_value FROM " + sequence +
                              ")");
    }
  }
  return db;
}

}  // namespace server::store
