// SQLite connections: prepared statements cached by SQL text, "$N" placeholders mapped to
// SQLite's "?N"; reads on each thread's own handle, writes combined on the one writer (group commit).
#include "server/store/sqlite_database.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "server/metrics/metrics.h"
#include "server/store/write_combiner.h"

namespace server::store {
namespace {

// Busy timeout for writers in other processes sharing the file (milliseconds).
constexpr int kBusyTimeoutMs = 10000;

// Extended result codes keep the primary code in their low byte, so SQLITE_BUSY_SNAPSHOT (517)
// masks to 5, SQLITE_BUSY, and becomes a ConflictError, the type run_batch retries on.
[[noreturn]] void fail(sqlite3* db, int code, std::string_view what) {
  std::string message = std::string(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
  const int primary = code & 0xff;
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) throw ConflictError(message);
  throw StoreError(message);
}

// Swaps just the sign and lets the digits follow as ordinary characters: "id = $12" becomes "id =
// ?12". The length stays the same, so the reserve is exact; a '$' without a digit after it is
// copied as it is.
std::string to_sqlite_placeholders(std::string_view sql) {
  std::string out;
  out.reserve(sql.size());
  for (std::size_t i = 0; i < sql.size(); ++i) {
    if (sql[i] == '$' && i + 1 < sql.size() && sql[i + 1] >= '0' && sql[i + 1] <= '9') {
      out += '?';
    } else {
      out += sql[i];
    }
  }
  return out;
}

}  // namespace

// One SQLite handle with its prepared statements; the Tx of whoever holds it.
class SqliteHandle final : public Tx {
 public:
  explicit SqliteHandle(const std::string& path) {
    // sqlite3_config is refused once the library is initialised, which opening a handle does, so
    // this has to come before the open below.
    static std::once_flag configure;
    // SQLite's allocation statistics take a global mutex on every malloc; the server does
    // not read them, and without them reader threads do not contend.
    std::call_once(configure, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
    // NOMUTEX leaves the handle without a lock of its own: two threads must not use it at the same
    // time.
    const int rc = sqlite3_open_v2(path.c_str(), &db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // A failed open can still hand back a handle that holds the error text. The message is built
    // before the close, and the close happens here because a throwing constructor gets no
    // destructor call.
    if (rc != SQLITE_OK) {
      std::string message = "cannot open SQLite database " + path + ": " +
                            (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)) +
                            " (check that the folder exists and is writable)";
      sqlite3_close(db_);
      db_ = nullptr;
      throw StoreError(message);
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // WAL lets readers carry on while the writer commits. With synchronous=NORMAL a power loss may
    // drop the latest commits but does not corrupt the file. Foreign key enforcement is a
    // per-connection setting, so it is repeated for every handle.
    script("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
  }
  ~SqliteHandle() override {
    // sqlite3_close refuses to close a handle that still has unfinalized statements.
    for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
    sqlite3_close(db_);
  }

  // Runs several statements in one go, past the statement cache. The copy supplies the terminating
  // NUL that sqlite3_exec needs and a string_view does not promise.
  void script(std::string_view sql) {
    std::string text(sql);
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
      std::string message = error ? error : sqlite3_errstr(rc);
      sqlite3_free(error);
      if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
        throw ConflictError("SQLite: " + message);
      throw StoreError("SQLite: " + message);
    }
  }
  // Transaction control through the statement cache, like every other statement.
  void simple(const char* sql) { exec(sql, {}); }
  // Asks SQLite instead of keeping a flag, because some errors make SQLite roll back by itself.
  bool in_transaction() const { return sqlite3_get_autocommit(db_) == 0; }

  Rows query(std::string_view sql, const std::vector<Value>& params) override {
    sqlite3_stmt* stmt = prepare(sql, params);
    Rows rows;
    for (;;) {
      const int rc = sqlite3_step(stmt);
      if (rc == SQLITE_DONE) break;
      if (rc != SQLITE_ROW) {
        // A statement left mid-run would reject new bindings at its next use from the cache.
        sqlite3_reset(stmt);
        fail(db_, rc, "SQLite step");
      }
      Row row;
      const int n = sqlite3_column_count(stmt);
      row.cells.reserve(static_cast<std::size_t>(n));
      for (int c = 0; c < n; ++c) {
        switch (sqlite3_column_type(stmt, c)) {
          case SQLITE_NULL:
            row.cells.emplace_back(std::monostate{});
            break;
          case SQLITE_INTEGER:
            row.cells.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(stmt, c)));
            break;
          default: {
            // Floats and blobs come out as text too. The text is fetched before its byte count,
            // since the conversion can change the length; the explicit count keeps embedded NULs.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
            row.cells.emplace_back(
                std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, c))));
          }
        }
      }
      rows.push_back(std::move(row));
    }
    sqlite3_reset(stmt);
    return rows;
  }

  std::int64_t exec(std::string_view sql, const std::vector<Value>& params) override {
    sqlite3_stmt* stmt = prepare(sql, params);
    int rc;
    // Rows, such as those of a RETURNING clause, are stepped over so that the statement runs to
    // its end.
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE) fail(db_, rc, "SQLite step");
    // The count belongs to the latest INSERT, UPDATE or DELETE; after BEGIN or COMMIT it says
    // nothing about that statement.
    return sqlite3_changes64(db_);
  }

 private:
  // Returns the cached statement, which the cache keeps owning. There is one per SQL text, so
  // callers must reset it before the same text runs again; query and exec do so before they
  // return.
  sqlite3_stmt* prepare(std::string_view sql, const std::vector<Value>& params) {
    auto it = statements_.find(std::string(sql));
    if (it == statements_.end()) {
      const std::string text = to_sqlite_placeholders(sql);
      sqlite3_stmt* stmt = nullptr;
      const int rc = sqlite3_prepare_v3(db_, text.c_str(), static_cast<int>(text.size()),
                                        SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
      if (rc != SQLITE_OK) fail(db_, rc, "SQLite prepare of \"" + text + "\"");
      // Keyed by the original "$N" text, so a hit skips the placeholder rewrite. A failed prepare
      // has thrown by now and leaves no entry.
      it = statements_.emplace(std::string(sql), stmt).first;
    }
    sqlite3_stmt* stmt = it->second;
    // Reset keeps old bindings; without this, a call with fewer parameters would reuse values of
    // the previous one instead of NULL.
    sqlite3_clear_bindings(stmt);
    for (std::size_t i = 0; i < params.size(); ++i) {
      // SQLite counts parameters from 1: params[0] binds to "?1".
      const int index = static_cast<int>(i + 1);
      int rc = SQLITE_OK;
      if (const auto* n = std::get_if<std::int64_t>(&params[i])) {
        rc = sqlite3_bind_int64(stmt, index, *n);
      } else if (const auto* s = std::get_if<std::string>(&params[i])) {
        // TRANSIENT makes SQLite copy the bytes, so the statement does not depend on the caller's
        // string.
        rc = sqlite3_bind_text(stmt, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
      } else {
        rc = sqlite3_bind_null(stmt, index);
      }
      if (rc != SQLITE_OK) fail(db_, rc, "SQLite bind");
    }
    return stmt;
  }

  sqlite3* db_ = nullptr;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

// The process's one writer: write bodies are combined (WriteCombiner) into transactions of
// one savepoint each on this handle, so one commit serves a whole burst of requests, and a
// write returns after the commit that holds it.
struct SqliteWriter {
  // The handle is declared before the combiner, so it is built first and destroyed last, and the
  // combiner's callback has a live handle to work on.
  explicit SqliteWriter(const std::string& path);
  SqliteHandle handle;
  WriteCombiner combiner;
};

namespace {

// Bodies per commit at most, so a steady stream still commits regularly.
constexpr std::size_t kMaxBatch = 256;
// Attempts at the write lock when another process holds it.
constexpr int kBeginAttempts = 100;

// Runs one batch as one transaction and reports failure through each job's error instead of
// throwing.
void run_batch(SqliteHandle& handle, const std::vector<WriteCombiner::Job*>& batch) {
  std::exception_ptr batch_error;
  for (int attempt = 1;; ++attempt) {
    try {
      // IMMEDIATE takes the write lock at once, so a lock conflict shows up before any body has
      // run and repeating the attempt has no side effects.
      handle.simple("BEGIN IMMEDIATE");
      break;
    } catch (const ConflictError&) {
      metrics::store_metrics().conflict_retries.add();
      // Each attempt may first wait out the 10 s busy timeout, so 100 of them can take about 1000
      // s, plus 99 pauses of 2 ms.
      if (attempt >= kBeginAttempts) {
        batch_error = std::current_exception();
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } catch (...) {
      batch_error = std::current_exception();
      break;
    }
  }
  if (!batch_error) {
    try {
      run_in_savepoints(
          handle, [&](const char* sql) { handle.simple(sql); }, batch);
      const auto commit_started = std::chrono::steady_clock::now();
      handle.simple("COMMIT");
      observe_commit(commit_started);
    } catch (...) {
      batch_error = std::current_exception();
      try {
        // Closes the transaction so that the next batch can BEGIN on this shared handle. An error
        // here is dropped, as SQLite may have rolled back already; the first error is the one
        // reported.
        handle.simple("ROLLBACK");
      } catch (...) {
      }
    }
  }
  // Nothing of the batch was committed, so jobs whose own body succeeded fail as well; a job that
  // already has an error keeps its more specific one.
  if (batch_error)
    for (WriteCombiner::Job* job : batch)
      if (!job->error) job->error = batch_error;
}

class SqliteConnection final : public Connection {
 public:
  SqliteConnection(const std::string& path, std::shared_ptr<SqliteWriter> writer)
      : reader_(path), writer_(std::move(writer)) {}

  // Runs on this connection's own handle, outside the combined transactions.
  void exec_script(std::string_view sql) override { reader_.script(sql); }

  void run(TxKind kind, const std::function<void(Tx&)>& body, std::int64_t affinity = 0) override {
    // Reads take the base class path over this connection's handle; writes go to the shared
    // combiner, where affinity has no use because there is one writer.
    if (kind == TxKind::read) return Connection::run(kind, body, affinity);
    writer_->combiner.run(body);
  }

 protected:
  // A plain BEGIN takes no lock; the snapshot starts with the first read and holds until the
  // transaction ends.
  void begin(TxKind) override { reader_.simple("BEGIN"); }
  void commit() override { reader_.simple("COMMIT"); }
  void rollback() noexcept override {
    // ROLLBACK without an open transaction is an error, for instance when BEGIN itself failed.
    if (!reader_.in_transaction()) return;
    try {
      reader_.simple("ROLLBACK");
    } catch (...) {
    }
  }
  Tx& tx() override { return reader_; }

 private:
  SqliteHandle reader_;
  std::shared_ptr<SqliteWriter> writer_;
};

}  // namespace

// The callback captures this, so the writer must stay at its address; connect() builds it in place
// and shares it by pointer.
SqliteWriter::SqliteWriter(const std::string& path)
    : handle(path), combiner(kMaxBatch, [this](const std::vector<WriteCombiner::Job*>& batch) {
        run_batch(handle, batch);
      }) {}

// A bare name such as "data.db" has no parent folder to create. A creation error is not raised
// here; it surfaces when the open fails, with a message that points at the folder.
SqliteDatabase::SqliteDatabase(std::string path) : path_(std::move(path)) {
  const auto folder = std::filesystem::path(path_).parent_path();
  if (!folder.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
  }
}

SqliteDatabase::~SqliteDatabase() = default;

std::unique_ptr<Connection> SqliteDatabase::connect() {
  {
    // The lock makes concurrent first calls share one writer. If opening it throws, writer_ stays
    // empty and the next call tries again.
    std::lock_guard<std::mutex> g(writer_once_);
    if (!writer_) writer_ = std::make_shared<SqliteWriter>(path_);
  }
  return std::make_unique<SqliteConnection>(path_, writer_);
}

}  // namespace server::store
