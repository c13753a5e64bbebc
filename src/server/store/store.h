// The one storage interface of the game server: a database opened from a URL, one connection
// per thread, and transactions that run SQL through prepared statements with bound values.
// Backends: SQLite (sqlite:PATH) and PostgreSQL (postgresql://...); the SQL is shared.
#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace server::store {

// A bound parameter or a result cell: NULL, a 64-bit integer or a text.
using Value = std::variant<std::monostate, std::int64_t, std::string>;

struct Row {
  std::vector<Value> cells;
  std::int64_t integer(std::size_t column) const;  // NULL reads as 0
  std::string text(std::size_t column) const;      // NULL reads as ""
  bool is_null(std::size_t column) const;
};
using Rows = std::vector<Row>;

// Any storage failure that retrying will not cure.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// A conflict with a concurrent transaction (serialization failure, deadlock, busy): the whole
// transaction may be run again.
class ConflictError : public StoreError {
 public:
  using StoreError::StoreError;
};
// The connection failed before the transaction's COMMIT was sent, and a fresh one replaced it:
// the transaction did not happen and may be run again.
class ConnectionLost : public ConflictError {
 public:
  using ConflictError::ConflictError;
};

enum class TxKind { read, write };

// Told how a handed-off transaction ended: its error, or null once it committed.
using Done = std::function<void(std::exception_ptr)>;

// One open transaction. SQL uses $1, $2, ... placeholders; statements are prepared once per
// connection and reused.
class Tx {
 public:
  virtual ~Tx() = default;
  virtual Rows query(std::string_view sql, const std::vector<Value>& params = {}) = 0;
  // Number of rows changed.
  virtual std::int64_t exec(std::string_view sql, const std::vector<Value>& params = {}) = 0;

  // A change whose row count the caller does not need. A backend may send it with the
  // transaction's next statement instead of waiting for it; its error then comes there.
  virtual void exec_later(std::string_view sql, const std::vector<Value>& params = {}) { exec(sql, params); }

  std::optional<Row> query_one(std::string_view sql, const std::vector<Value>& params = {});
  // The next number of a counter of the counters table ("account", "chat", "notice"). On
  // PostgreSQL a sequence, so concurrent writers never conflict over one hot row (numbers may
  // skip where a transaction was retried); on SQLite, whose writers take turns, the row.
  virtual std::int64_t next_id(const std::string& counter);
};

// A connection owned by one thread.
class Connection {
 public:
  virtual ~Connection() = default;
  // Runs `body` in one transaction and commits it; a ConflictError (from the body or the
  // commit) rolls back and runs the body again, up to a limit. Any other exception rolls back
  // and propagates. Writes with the same nonzero `affinity` (the account they act for) take
  // the same write lane where a backend has several, so they never race each other.
  virtual void run(TxKind kind, const std::function<void(Tx&)>& body, std::int64_t affinity = 0);
  // Hands `body` to the database's own threads and returns at once, so the caller never
  // waits for the database; `done` runs on one of those threads once the transaction ended
  // (for a write: its commit is durable). Safe from any thread. False where the backend has no
  // such threads (SQLite, whose statements do not wait on a peer; PostgreSQL reads without read
  // lanes): then run() it instead.
  virtual bool submit(TxKind kind, std::function<void(Tx&)> body, Done done, std::int64_t affinity = 0);
  // Runs SQL text that may hold several statements, outside any transaction (migrations).
  virtual void exec_script(std::string_view sql) = 0;
  // The owning thread has no request in hand: finishes what was deferred (a read's COMMIT on
  // PostgreSQL, so no transaction stays open while the thread waits).
  virtual void idle() {}

 protected:
  virtual void begin(TxKind kind) = 0;
  virtual void commit() = 0;
  virtual void rollback() noexcept = 0;
  virtual Tx& tx() = 0;
};

class Database {
 public:
  virtual ~Database() = default;
  virtual std::unique_ptr<Connection> connect() = 0;
  // "sqlite" or "postgresql".
  virtual std::string_view backend() const = 0;
};

struct StoreOptions {
  // PostgreSQL: connections that combine write transactions (group commit), each with its
  // own queue; an account's writes always take the same one.
  int write_lanes = 8;
  // PostgreSQL: the longest a statement may run (statement_timeout) and, with a second's
  // slack, the longest the server waits for any answer before it gives the connection up and
  // opens a new one; also the connect timeout. 0 = no limit (keepalives still end a dead
  // connection).
  std::chrono::milliseconds timeout{0};
  // PostgreSQL: connections, each with its own thread, that run the reads handed off with
  // Connection::submit; 0 = none, reads run on the caller's connection.
  int read_lanes = 0;
};

// Opens "sqlite:PATH" or "postgresql://..." (also "postgres://...") and applies the schema
// migrations. Throws StoreError with what went wrong and what to check.
std::unique_ptr<Database> open_database(const std::string& url, const StoreOptions& options = {});

// The counters of the counters table.
inline constexpr const char* kCounters[] = {"account", "chat", "notice"};

// Retries a conflicting transaction at most this many times before giving up.
inline constexpr int kMaxTxAttempts = 200;
// After attempt `attempt` of a transaction conflicted: sleeps a random few microseconds, longer
// after repeated conflicts, so the racing transactions spread out.
void back_off_after_conflict(int attempt);
// Adds the time since `started` to the commit latency metric.
void observe_commit(std::chrono::steady_clock::time_point started);

}  // namespace server::store
