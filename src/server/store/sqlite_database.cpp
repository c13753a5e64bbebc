// SQLite connections: prepared statements cached by SQL text, "$N" placeholders mapped to
// SQLite's "?N", write transactions started IMMEDIATE under the process-wide writer mutex.
#include "server/store/sqlite_database.h"

#include <sqlite3.h>

#include <filesystem>
#include <unordered_map>

namespace server::store {
namespace {

// Busy timeout for writers in other processes sharing the file (milliseconds).
constexpr int kBusyTimeoutMs = 10000;

[[noreturn]] void fail(sqlite3* db, int code, std::string_view what) {
  std::string message = std::string(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
  const int primary = code & 0xff;
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) throw ConflictError(message);
  throw StoreError(message);
}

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

class SqliteConnection final : public Connection, private Tx {
 public:
  SqliteConnection(const std::string& path, std::shared_ptr<std::mutex> write_lock)
      : write_lock_(std::move(write_lock)) {
    const int rc = sqlite3_open_v2(path.c_str(), &db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
      std::string message = "cannot open SQLite database " + path + ": " +
                            (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)) +
                            " (check that the folder exists and is writable)";
      sqlite3_close(db_);
      db_ = nullptr;
      throw StoreError(message);
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    exec_script("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
  }

  ~SqliteConnection() override {
    for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
    sqlite3_close(db_);
  }

  void exec_script(std::string_view sql) override {
    std::string text(sql);
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
      std::string message = error ? error : sqlite3_errstr(rc);
      sqlite3_free(error);
      if ((rc & 0xff) == SQLITE_BUSY) throw ConflictError(message);
      throw StoreError("SQLite: " + message);
    }
  }

 protected:
  void begin(TxKind kind) override {
    if (kind == TxKind::write) {
      writer_ = std::unique_lock<std::mutex>(*write_lock_);
      step_simple("BEGIN IMMEDIATE");
    } else {
      step_simple("BEGIN");
    }
    open_ = true;
  }
  void commit() override {
    step_simple("COMMIT");
    open_ = false;
    if (writer_.owns_lock()) writer_.unlock();
  }
  void rollback() noexcept override {
    if (open_) {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      open_ = false;
    }
    if (writer_.owns_lock()) writer_.unlock();
  }
  Tx& tx() override { return *this; }

 private:
  Rows query(std::string_view sql, const std::vector<Value>& params) override {
    sqlite3_stmt* stmt = prepare(sql, params);
    Rows rows;
    for (;;) {
      const int rc = sqlite3_step(stmt);
      if (rc == SQLITE_DONE) break;
      if (rc != SQLITE_ROW) {
        sqlite3_reset(stmt);
        fail(db_, rc, "SQLite step");
      }
      Row row;
      const int n = sqlite3_column_count(stmt);
      row.cells.reserve(static_cast<std::size_t>(n));
      for (int c = 0; c < n; ++c) {
        switch (sqlite3_column_type(stmt, c)) {
          case SQLITE_NULL: row.cells.emplace_back(std::monostate{}); break;
          case SQLITE_INTEGER: row.cells.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(stmt, c))); break;
          default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
            row.cells.emplace_back(std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, c))));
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
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE) fail(db_, rc, "SQLite step");
    return sqlite3_changes64(db_);
  }

  sqlite3_stmt* prepare(std::string_view sql, const std::vector<Value>& params) {
    auto it = statements_.find(std::string(sql));
    if (it == statements_.end()) {
      const std::string text = to_sqlite_placeholders(sql);
      sqlite3_stmt* stmt = nullptr;
      const int rc = sqlite3_prepare_v3(db_, text.c_str(), static_cast<int>(text.size()), SQLITE_PREPARE_PERSISTENT,
                                        &stmt, nullptr);
      if (rc != SQLITE_OK) fail(db_, rc, "SQLite prepare of \"" + text + "\"");
      it = statements_.emplace(std::string(sql), stmt).first;
    }
    sqlite3_stmt* stmt = it->second;
    sqlite3_clear_bindings(stmt);
    for (std::size_t i = 0; i < params.size(); ++i) {
      const int index = static_cast<int>(i + 1);
      int rc = SQLITE_OK;
      if (const auto* n = std::get_if<std::int64_t>(&params[i])) {
        rc = sqlite3_bind_int64(stmt, index, *n);
      } else if (const auto* s = std::get_if<std::string>(&params[i])) {
        rc = sqlite3_bind_text(stmt, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
      } else {
        rc = sqlite3_bind_null(stmt, index);
      }
      if (rc != SQLITE_OK) fail(db_, rc, "SQLite bind");
    }
    return stmt;
  }

  void step_simple(const char* sql) {
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) fail(db_, rc, sql);
  }

  sqlite3* db_ = nullptr;
  std::shared_ptr<std::mutex> write_lock_;
  std::unique_lock<std::mutex> writer_;
  bool open_ = false;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace

SqliteDatabase::SqliteDatabase(std::string path)
    : path_(std::move(path)), write_lock_(std::make_shared<std::mutex>()) {
  const auto folder = std::filesystem::path(path_).parent_path();
  if (!folder.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
  }
}

std::unique_ptr<Connection> SqliteDatabase::connect() {
  return std::make_unique<SqliteConnection>(path_, write_lock_);
}

}  // namespace server::store
