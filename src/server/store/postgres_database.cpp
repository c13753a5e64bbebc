// PostgreSQL connections: PQprepare/PQexecPrepared with text parameters, results read as
// integers or texts, SQLSTATE 40001 / 40P01 (and unique races, 23505) turned into conflicts.
#include "server/store/postgres_database.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <cstring>
#include <unordered_map>

namespace server::store {
namespace {

// OIDs of the integer result types (pg_type).
constexpr Oid kInt8Oid = 20;
constexpr Oid kInt2Oid = 21;
constexpr Oid kInt4Oid = 23;

struct ResultDeleter {
  void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

bool is_conflict_state(const char* state) {
  return state && (std::strcmp(state, "40001") == 0 || std::strcmp(state, "40P01") == 0 ||
                   std::strcmp(state, "23505") == 0);
}

class PostgresConnection final : public Connection, private Tx {
 public:
  explicit PostgresConnection(const std::string& url) {
    conn_ = PQconnectdb(url.c_str());
    if (PQstatus(conn_) != CONNECTION_OK) {
      std::string message = std::string("cannot connect to PostgreSQL: ") + PQerrorMessage(conn_) +
                            " (check the --db URL and that the server is running)";
      PQfinish(conn_);
      conn_ = nullptr;
      throw StoreError(message);
    }
    exec_script("SET client_min_messages = warning");
  }
  ~PostgresConnection() override { PQfinish(conn_); }

  void exec_script(std::string_view sql) override {
    Result r(PQexec(conn_, std::string(sql).c_str()));
    check(r.get(), "PostgreSQL script");
  }

 protected:
  void begin(TxKind kind) override {
    simple(kind == TxKind::write ? "BEGIN ISOLATION LEVEL SERIALIZABLE"
                                 : "BEGIN ISOLATION LEVEL SERIALIZABLE READ ONLY");
    open_ = true;
  }
  void commit() override {
    open_ = false;
    simple("COMMIT");
  }
  void rollback() noexcept override {
    if (PQtransactionStatus(conn_) != PQTRANS_IDLE) {
      Result r(PQexec(conn_, "ROLLBACK"));
    }
    open_ = false;
  }
  Tx& tx() override { return *this; }

  std::int64_t next_id(const std::string& counter) override {
    Rows rows = query("SELECT nextval($1::regclass)", {"counter_" + counter});
    if (rows.empty()) throw StoreError("sequence counter_" + counter + " is missing");
    return rows.front().integer(0);
  }

 private:
  Rows query(std::string_view sql, const std::vector<Value>& params) override {
    Result r = execute(sql, params);
    Rows rows;
    const int n = PQntuples(r.get());
    const int columns = PQnfields(r.get());
    rows.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      Row row;
      row.cells.reserve(static_cast<std::size_t>(columns));
      for (int c = 0; c < columns; ++c) {
        if (PQgetisnull(r.get(), i, c)) {
          row.cells.emplace_back(std::monostate{});
          continue;
        }
        const char* text = PQgetvalue(r.get(), i, c);
        const Oid type = PQftype(r.get(), c);
        if (type == kInt8Oid || type == kInt4Oid || type == kInt2Oid) {
          row.cells.emplace_back(static_cast<std::int64_t>(std::strtoll(text, nullptr, 10)));
        } else {
          row.cells.emplace_back(std::string(text, static_cast<std::size_t>(PQgetlength(r.get(), i, c))));
        }
      }
      rows.push_back(std::move(row));
    }
    return rows;
  }

  std::int64_t exec(std::string_view sql, const std::vector<Value>& params) override {
    Result r = execute(sql, params);
    const char* changed = PQcmdTuples(r.get());
    return (changed && *changed) ? std::strtoll(changed, nullptr, 10) : 0;
  }

  Result execute(std::string_view sql, const std::vector<Value>& params) {
    auto it = statements_.find(std::string(sql));
    if (it == statements_.end()) {
      std::string name = "s" + std::to_string(statements_.size());
      Result prepared(PQprepare(conn_, name.c_str(), std::string(sql).c_str(), 0, nullptr));
      check(prepared.get(), "PostgreSQL prepare");
      it = statements_.emplace(std::string(sql), std::move(name)).first;
    }
    std::vector<std::string> texts(params.size());
    std::vector<const char*> values(params.size(), nullptr);
    for (std::size_t i = 0; i < params.size(); ++i) {
      if (const auto* n = std::get_if<std::int64_t>(&params[i])) {
        texts[i] = std::to_string(*n);
        values[i] = texts[i].c_str();
      } else if (const auto* s = std::get_if<std::string>(&params[i])) {
        values[i] = s->c_str();
      }
    }
    Result r(PQexecPrepared(conn_, it->second.c_str(), static_cast<int>(params.size()), values.data(),
                            nullptr, nullptr, 0));
    check(r.get(), "PostgreSQL statement");
    return r;
  }

  void simple(const char* sql) {
    Result r(PQexec(conn_, sql));
    check(r.get(), sql);
  }

  void check(PGresult* r, std::string_view what) {
    const ExecStatusType status = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
    const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    std::string message = std::string(what) + ": " + (r ? PQresultErrorMessage(r) : PQerrorMessage(conn_));
    if (is_conflict_state(state)) throw ConflictError(message);
    if (PQstatus(conn_) == CONNECTION_BAD) {
      PQreset(conn_);
      statements_.clear();
      throw ConflictError(message + " (connection reset)");
    }
    throw StoreError(message);
  }

  PGconn* conn_ = nullptr;
  bool open_ = false;
  std::unordered_map<std::string, std::string> statements_;
};

}  // namespace

PostgresDatabase::PostgresDatabase(std::string url) : url_(std::move(url)) {}

std::unique_ptr<Connection> PostgresDatabase::connect() { return std::make_unique<PostgresConnection>(url_); }

}  // namespace server::store
