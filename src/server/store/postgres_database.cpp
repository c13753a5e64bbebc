// PostgreSQL connections over libpq in pipeline mode: statements prepared once per connection,
// transaction and savepoint commands sent ahead with the next statement, so a statement costs
// one round trip; SQLSTATE 40001 / 40P01 (and unique races, 23505) turned into conflicts.
// Every wait for the database has a deadline; a write whose COMMIT answer is lost is looked up
// by its transaction id on a fresh connection instead of being run again.
#include "server/store/postgres_database.h"

#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <unordered_map>

#include "server/metrics/metrics.h"
#include "server/store/database_queue.h"
#include "server/store/write_combiner.h"

namespace server::store {
namespace {

// OIDs of the integer result types (pg_type).
constexpr Oid kInt8Oid = 20;
constexpr Oid kInt2Oid = 21;
constexpr Oid kInt4Oid = 23;

// Reads see one snapshot and take no predicate locks; writes are serializable.
constexpr const char* kBeginRead = "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY";
constexpr const char* kBeginWrite = "BEGIN ISOLATION LEVEL SERIALIZABLE";
// Commands prepared when a connection opens, so the ones sent ahead cost no parsing.
constexpr const char* kControl[] = {kBeginRead,           kBeginWrite,         "COMMIT",
                                    "ROLLBACK",           "SAVEPOINT request", "RELEASE request",
                                    "ROLLBACK TO request"};

// Bodies per group commit at most: each savepoint that writes takes a subtransaction, and
// PostgreSQL keeps 64 of them per transaction in shared memory before it slows down.
constexpr std::size_t kLaneBatch = 32;

struct ResultDeleter {
  void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// TCP keepalive probes: the first after this many idle seconds, then one every interval; the
// connection is dead after this many unanswered.
constexpr const char* kKeepaliveIdleS = "10";
constexpr const char* kKeepaliveIntervalS = "5";
constexpr const char* kKeepaliveCount = "3";
// Without a configured timeout: sent data unacknowledged this long ends the connection.
constexpr long kDefaultTcpUserTimeoutMs = 30000;
// Slack on top of the statement timeout before the server stops waiting for an answer.
constexpr std::chrono::milliseconds kAnswerSlack{1000};
// After a reconnect failed, requests fail at once for this long instead of each waiting.
constexpr std::chrono::milliseconds kReconnectPause{1000};
// A lost COMMIT is looked up for this long (the database may be restarting) before the
// outcome is reported unknown.
constexpr std::chrono::milliseconds kResolveWindow{15000};

using SteadyClock = std::chrono::steady_clock;

// The outcome of a write whose COMMIT answer never arrived could not be learnt: nothing is
// run again, the caller answers with a storage failure.
class CommitUnknown : public StoreError {
 public:
  using StoreError::StoreError;
};

bool is_conflict_state(const char* state) {
  return state && (std::strcmp(state, "40001") == 0 || std::strcmp(state, "40P01") == 0 ||
                   std::strcmp(state, "23505") == 0);
}

}  // namespace

// One libpq connection in pipeline mode and the Tx of the transaction open on it. BEGIN goes
// out with the first statement (a transaction without statements costs nothing), savepoint
// commands with the next one, and a read's COMMIT with the next request's first statement (or
// when the thread falls idle).
class PgLink final : public Connection, private Tx {
 public:
  PgLink(const std::string& url, std::chrono::milliseconds timeout) : timeout_(timeout) {
    // Our defaults first: a setting in the URL overrides them.
    const long user_timeout_ms =
        timeout.count() > 0 ? static_cast<long>((timeout + kAnswerSlack).count()) : kDefaultTcpUserTimeoutMs;
    const std::string user_timeout = std::to_string(user_timeout_ms);
    const std::string connect_timeout = std::to_string(
        timeout.count() > 0 ? std::max<long>(2, static_cast<long>(timeout.count() / 1000)) : 10);
    const char* keys[] = {"keepalives",
                          "keepalives_idle",
                          "keepalives_interval",
                          "keepalives_count",
                          "tcp_user_timeout",
                          "connect_timeout",
                          "dbname",
                          nullptr};
    const char* values[] = {"1",
                            kKeepaliveIdleS,
                            kKeepaliveIntervalS,
                            kKeepaliveCount,
                            user_timeout.c_str(),
                            connect_timeout.c_str(),
                            url.c_str(),
                            nullptr};
    conn_ = PQconnectdbParams(keys, values, 1);
    if (PQstatus(conn_) != CONNECTION_OK) {
      std::string message = std::string("cannot connect to PostgreSQL: ") + PQerrorMessage(conn_) +
                            " (check the --db URL and that the server is running)";
      PQfinish(conn_);
      conn_ = nullptr;
      throw StoreError(message);
    }
    set_up();
  }
  ~PgLink() override { PQfinish(conn_); }

  // Migrations and set-up: blocking, without the statement timeout (an index build may take
  // long); keepalives still end a dead connection.
  void exec_script(std::string_view sql) override {
    idle();
    drain();
    PQexitPipelineMode(conn_);
    PQsetnonblocking(conn_, 0);
    Result unlimited(PQexec(conn_, "SET statement_timeout = 0"));
    Result r(PQexec(conn_, std::string(sql).c_str()));
    Result limited(PQexec(conn_, statement_timeout_sql().c_str()));
    PQenterPipelineMode(conn_);
    PQsetnonblocking(conn_, 1);
    check(r.get(), "PostgreSQL script");
  }

  // Transaction control for the write lanes.
  void begin(TxKind kind) override {
    pending_.clear();
    savepoint_ = 0;
    pending_.push_back({kind == TxKind::write ? kBeginWrite : kBeginRead});
    kind_ = kind;
    in_tx_ = true;
    begun_ = false;
  }
  void commit() override {
    in_tx_ = false;
    if (!begun_) {  // nothing reached the server
      pending_.clear();
      return;
    }
    begun_ = false;
    if (kind_ == TxKind::read) {
      // A read-only transaction has nothing to make durable: its COMMIT goes out ahead of the
      // next statement, or when the thread falls idle.
      pending_.clear();
      commit_owed_ = true;
      return;
    }
    pending_.push_back({"COMMIT"});
    const std::int64_t xid = xid_;
    try {
      flush();
    } catch (const ConnectionLost& lost) {
      // The COMMIT may or may not have landed: ask, never guess.
      if (!committed_after_loss(xid, lost_pid_, lost.what()))
        throw ConflictError(
            std::string("PostgreSQL: the transaction was rolled back when its connection failed (") +
            lost.what() + ")");
    }
  }
  void rollback() noexcept override {
    in_tx_ = false;
    pending_.clear();
    if (!begun_) return;
    begun_ = false;
    try {
      pending_.push_back({"ROLLBACK"});
      flush();
    } catch (...) {
    }
  }
  Tx& tx() override { return *this; }

  void idle() override {
    if (!commit_owed_) return;
    drain();
    commit_owed_ = false;
    send("COMMIT", {});
    sync();
    expected_.clear();  // drain() reads these answers
    ++unread_;
  }

  // A savepoint command of the open transaction; a rollback to one goes out at once, without
  // the changes of that savepoint still held back.
  void control(const char* sql) {
    if (!in_tx_) throw ConflictError("PostgreSQL: the connection was reset during the transaction");
    if (std::strncmp(sql, "SAVEPOINT", 9) == 0) ++savepoint_;
    if (std::strncmp(sql, "ROLLBACK", 8) == 0) {
      std::erase_if(pending_, [&](const Queued& q) { return q.change && q.savepoint == savepoint_; });
      pending_.push_back({sql, {}, savepoint_});
      flush();
      return;
    }
    pending_.push_back({sql, {}, savepoint_});
  }

  // Sends the changes still held back (and what waits with them), before a commit.
  void settle() {
    if (std::any_of(pending_.begin(), pending_.end(), [](const Queued& q) { return q.change; })) flush();
  }

 private:
  std::int64_t next_id(const std::string& counter) override {
    Rows rows = query("SELECT nextval($1::regclass)", {"counter_" + counter});
    if (rows.empty()) throw StoreError("sequence counter_" + counter + " is missing");
    return rows.front().integer(0);
  }

  Rows query(std::string_view sql, const std::vector<Value>& params) override {
    Result r = statement(sql, params);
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
    Result r = statement(sql, params);
    const char* changed = PQcmdTuples(r.get());
    return (changed && *changed) ? std::strtoll(changed, nullptr, 10) : 0;
  }

  // In a write, held back until the next statement goes out (one round trip for both).
  void exec_later(std::string_view sql, const std::vector<Value>& params) override {
    if (!in_tx_ || kind_ != TxKind::write) {
      exec(sql, params);
      return;
    }
    pending_.push_back({std::string(sql), params, savepoint_, true});
  }

  // What a sent command will answer: a prepare (of the statement `sql`) or an execution.
  struct Expected {
    bool prepare;
    std::string sql;
    bool xid = false;     // the answer is the transaction id
    int savepoint = 0;    // of the savepoint it was queued in
    bool change = false;  // held back (exec_later)
  };
  // A command waiting to go out: transaction control, or a change held back (exec_later).
  struct Queued {
    std::string sql;
    std::vector<Value> params = {};
    int savepoint = 0;
    bool change = false;
  };

  // The commands waiting to go out, this statement, a sync: one round trip.
  Result statement(std::string_view sql, const std::vector<Value>& params) {
    drain();
    send_pending();
    send(sql, params, savepoint_);
    sync();
    return collect();
  }

  // Sends the waiting commands and reads their answers.
  void flush() {
    if (pending_.empty()) return;
    drain();
    send_pending();
    sync();
    collect();
  }

  void send_pending() {
    if (commit_owed_) {
      commit_owed_ = false;
      send("COMMIT", {});
    }
    for (const Queued& q : pending_) send(q.sql, q.params, q.savepoint, q.change);
    pending_.clear();
    if (in_tx_ && !begun_ && kind_ == TxKind::write) {
      // The transaction's id, so that a lost COMMIT can be looked up.
      xid_ = 0;
      send("SELECT txid_current()", {});
      expected_.back().xid = true;
    }
    if (in_tx_) begun_ = true;
  }

  void send(std::string_view sql, const std::vector<Value>& params, int savepoint = 0, bool change = false) {
    const std::size_t first = expected_.size();
    send_one(sql, params);
    for (std::size_t i = first; i < expected_.size(); ++i) {
      expected_[i].savepoint = savepoint;
      expected_[i].change = change;
    }
  }
  void send_one(std::string_view sql, const std::vector<Value>& params) {
    auto it = statements_.find(std::string(sql));
    if (it == statements_.end()) {
      std::string name = "s" + std::to_string(next_name_++);
      if (!PQsendPrepare(conn_, name.c_str(), std::string(sql).c_str(), 0, nullptr)) broken("prepare");
      expected_.push_back({true, std::string(sql)});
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
    if (!PQsendQueryPrepared(conn_, it->second.c_str(), static_cast<int>(params.size()), values.data(),
                             nullptr, nullptr, 0))
      broken("send");
    expected_.push_back({false, {}});
  }

  void sync() {
    if (!PQpipelineSync(conn_)) broken("sync");
    flush_out();
  }

  // The deadline of the wait that starts now.
  void arm() {
    deadline_ =
        timeout_.count() > 0 ? SteadyClock::now() + timeout_ + kAnswerSlack : SteadyClock::time_point::max();
  }

  // Waits until the socket is ready for `events`, at most until the deadline.
  short wait_socket(short events) {
    for (;;) {
      int wait_ms = -1;
      if (deadline_ != SteadyClock::time_point::max()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - SteadyClock::now());
        if (left.count() <= 0)
          broken("gave no answer within " + std::to_string((timeout_ + kAnswerSlack).count()) + " ms");
        wait_ms = static_cast<int>(left.count());
      }
      pollfd p{PQsocket(conn_), events, 0};
      if (p.fd < 0) broken("socket");
      const int n = ::poll(&p, 1, wait_ms);
      if (n > 0) return p.revents;
      if (n < 0 && errno != EINTR) broken("poll");
    }
  }

  // Sends what libpq holds (non-blocking), reading meanwhile so neither side's buffers jam.
  void flush_out() {
    arm();
    for (;;) {
      const int r = PQflush(conn_);
      if (r == 0) return;
      if (r < 0) broken("send");
      if (wait_socket(POLLIN | POLLOUT) & POLLIN)
        if (!PQconsumeInput(conn_)) broken("read");
    }
  }

  // The next result, waiting for it at most until the deadline.
  PGresult* next_result() {
    while (PQisBusy(conn_)) {
      wait_socket(POLLIN);
      if (!PQconsumeInput(conn_)) broken("read");
    }
    return PQgetResult(conn_);
  }

  // Reads the answers up to the sync; returns the last execution's result or throws the first
  // error. A statement whose prepare failed is forgotten, so it is prepared again next time.
  Result collect() {
    std::vector<Expected> expected;
    expected.swap(expected_);
    arm();
    Result last, error;
    int error_savepoint = 0;
    bool error_in_change = false;
    for (const Expected& e : expected) {
      Result r(next_result());
      if (!r) broken("answer");
      const ExecStatusType status = PQresultStatus(r.get());
      while (PGresult* extra = next_result()) PQclear(extra);  // up to the command's end
      const bool ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
      if (!ok && e.prepare) statements_.erase(e.sql);
      if (!ok && status != PGRES_PIPELINE_ABORTED && !error) {
        error = std::move(r);
        error_savepoint = e.savepoint;
        error_in_change = e.change;
      }
      if (ok && e.xid && PQntuples(r.get()) == 1) xid_ = std::strtoll(PQgetvalue(r.get(), 0, 0), nullptr, 10);
      if (ok && !e.prepare && !e.xid) last = std::move(r);
    }
    read_sync();
    if (error && error_savepoint > 0 && (error_in_change || error_savepoint < savepoint_)) {
      // A change held back, or a command of an earlier savepoint: the error of the job that
      // savepoint is for, whichever statement it came with.
      try {
        check(error.get(), "PostgreSQL statement");
      } catch (const ConnectionLost&) {
        throw;
      } catch (...) {
        throw LaterChangeFailed(error_savepoint, std::current_exception());
      }
    }
    if (error) check(error.get(), "PostgreSQL statement");
    return last;
  }

  void read_sync() {
    for (int nulls = 0;;) {
      Result r(next_result());
      if (!r) {
        if (PQstatus(conn_) == CONNECTION_BAD || ++nulls > 2) broken("sync answer");
        continue;
      }
      nulls = 0;
      if (PQresultStatus(r.get()) == PGRES_PIPELINE_SYNC) return;
    }
  }

  // Reads the answers of read-only COMMITs sent earlier.
  void drain() {
    if (unread_ > 0) arm();
    for (; unread_ > 0; --unread_) read_sync();
  }

  void check(PGresult* r, std::string_view what) {
    const ExecStatusType status = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
    const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    std::string message = std::string(what) + ": " + (r ? PQresultErrorMessage(r) : PQerrorMessage(conn_));
    if (is_conflict_state(state)) throw ConflictError(message);
    if (PQstatus(conn_) == CONNECTION_BAD) broken(message);
    throw StoreError(message);
  }

  // The connection failed (or gave no answer in time): a fresh one replaces it and the
  // transaction may run again (ConnectionLost). When no fresh one can be had, a StoreError:
  // the request fails at once, and so do the next ones for a moment.
  [[noreturn]] void broken(const std::string& what) {
    const std::string message = "PostgreSQL " + what + ": " + PQerrorMessage(conn_);
    lost_pid_ = backend_pid_;
    if (!reconnect())
      throw StoreError(message + "; cannot reconnect: " + PQerrorMessage(conn_) +
                       " (check that PostgreSQL is running and reachable)");
    throw ConnectionLost(message + " (reconnected)");
  }

  // A fresh session in place of the failed one; false when the database cannot be reached
  // (tried at most once a second).
  bool reconnect() {
    in_tx_ = begun_ = commit_owed_ = false;
    pending_.clear();
    expected_.clear();
    unread_ = 0;
    const auto now = SteadyClock::now();
    if (now < reconnect_after_) return false;
    PQreset(conn_);
    if (PQstatus(conn_) == CONNECTION_OK) {
      try {
        set_up();
        return true;
      } catch (const StoreError&) {
      }
    }
    reconnect_after_ = SteadyClock::now() + kReconnectPause;
    return false;
  }

  // The answer to the COMMIT of transaction `xid` was lost with the session of backend `pid`:
  // true when it committed, false when it was rolled back; CommitUnknown when neither can be
  // learnt in time. A transaction still open on the lost session is ended first, so the
  // answer is final.
  bool committed_after_loss(std::int64_t xid, int pid, const std::string& cause) {
    if (xid == 0) return false;  // its first statement never came back: nothing was committed
    const auto give_up = SteadyClock::now() + kResolveWindow;
    bool ended_old = false;
    while (SteadyClock::now() < give_up) {
      try {
        if (PQstatus(conn_) != CONNECTION_OK && !reconnect()) {
          std::this_thread::sleep_for(std::chrono::milliseconds(200));
          continue;
        }
        auto status = query_one("SELECT txid_status($1)", {xid});
        const std::string text = status ? status->text(0) : "";
        if (text == "committed") return true;
        if (text == "aborted") return false;
        if (text != "in progress") break;  // too old to know
        if (!ended_old) {
          query(
              "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE pid = $1 AND "
              "backend_xid::text::bigint = $2",
              {std::int64_t{pid}, xid % (std::int64_t{1} << 32)});
          ended_old = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      } catch (const ConnectionLost&) {
      } catch (const StoreError&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
      }
    }
    throw CommitUnknown("PostgreSQL: a COMMIT's answer was lost (" + cause +
                        ") and whether it committed could not be learnt; nothing was run again");
  }

  std::string statement_timeout_sql() const {
    return "SET statement_timeout = " + std::to_string(timeout_.count());
  }

  // A fresh session: settings, the control commands prepared, pipeline mode.
  void set_up() {
    statements_.clear();
    expected_.clear();
    pending_.clear();
    unread_ = 0;
    in_tx_ = begun_ = commit_owed_ = false;
    PQexitPipelineMode(conn_);  // a reset connection may still say it is in one
    PQsetnonblocking(conn_, 0);
    backend_pid_ = PQbackendPID(conn_);
    Result settings(PQexec(conn_, "SET client_min_messages = warning"));
    Result limit(PQexec(conn_, statement_timeout_sql().c_str()));
    for (const char* sql : kControl) {
      std::string name = "s" + std::to_string(next_name_++);
      Result prepared(PQprepare(conn_, name.c_str(), sql, 0, nullptr));
      if (PQresultStatus(prepared.get()) == PGRES_COMMAND_OK) statements_.emplace(sql, std::move(name));
    }
    if (!PQenterPipelineMode(conn_)) throw StoreError("PostgreSQL: cannot enter pipeline mode");
    PQsetnonblocking(conn_, 1);
  }

  PGconn* conn_ = nullptr;
  std::unordered_map<std::string, std::string> statements_;  // SQL -> prepared name
  long next_name_ = 0;
  std::vector<Queued> pending_;     // to go out ahead of the next statement
  int savepoint_ = 0;               // SAVEPOINT commands of the open transaction
  std::vector<Expected> expected_;  // answers owed for what was sent since the last sync
  int unread_ = 0;                  // syncs whose answers are still to be read
  TxKind kind_ = TxKind::read;
  bool in_tx_ = false;
  bool begun_ = false;        // the BEGIN has been sent
  bool commit_owed_ = false;  // a read's COMMIT is still to be sent
  const std::chrono::milliseconds timeout_;
  SteadyClock::time_point deadline_ = SteadyClock::time_point::max();
  SteadyClock::time_point reconnect_after_{};
  std::int64_t xid_ = 0;  // the open write transaction's id, 0 before its first answer
  int backend_pid_ = 0;   // the session's backend
  int lost_pid_ = 0;      // the backend of the session that failed last
};

// A write lane: its own connection, queue and thread. Bodies queued together run in
// savepoints of one SERIALIZABLE transaction that commits once. A body that conflicts with
// another transaction (another lane's or another server's) is rolled back alone and runs again
// in the next transaction, after the others have committed; a conflicting commit runs them all
// again.
struct PgLane {
  PgLane(const std::string& url, std::chrono::milliseconds timeout)
      : link(url, timeout),
        queue(kLaneBatch, {[this](const std::vector<WriteCombiner::Job*>& batch) { run(batch); }}, {}, true) {
  }

  void run(const std::vector<WriteCombiner::Job*>& batch) {
    const auto control = [this](const char* sql) { link.control(sql); };
    std::vector<WriteCombiner::Job*> pending = batch;
    for (int attempt = 1;; ++attempt) {
      for (WriteCombiner::Job* job : pending) job->error = nullptr;
      bool committed = false;
      try {
        link.begin(TxKind::write);
        run_in_savepoints(link.tx(), control, pending, [this] { link.settle(); });
        const auto commit_started = std::chrono::steady_clock::now();
        link.commit();
        observe_commit(commit_started);
        committed = true;
      } catch (const ConflictError&) {
        link.rollback();
        for (WriteCombiner::Job* job : pending) job->error = std::current_exception();
      } catch (...) {
        link.rollback();
        const std::exception_ptr error = std::current_exception();
        for (WriteCombiner::Job* job : pending)
          if (!job->error) job->error = error;
        return;
      }
      std::vector<WriteCombiner::Job*> again;
      for (WriteCombiner::Job* job : pending)
        if (is_conflict(job->error) || !committed) again.push_back(job);
      if (again.empty() || attempt >= kMaxTxAttempts) return;
      metrics::store_metrics().conflict_retries.add(again.size());
      pending.swap(again);
      back_off_after_conflict(attempt);
    }
  }

  PgLink link;
  DatabaseQueue queue;  // last: its thread uses the link
};

// The read lanes: connections of their own, one thread each, taking the reads handed off in
// turn; each read is its own READ ONLY transaction, whose COMMIT goes out with the lane's next
// statement or when the lane falls idle.
struct PgReadLanes {
  PgReadLanes(const std::string& url, std::chrono::milliseconds timeout, int count) {
    std::vector<DatabaseQueue::BatchRunner> runners;
    std::vector<DatabaseQueue::IdleHook> idle;
    for (int i = 0; i < count; ++i) {
      links.push_back(std::make_unique<PgLink>(url, timeout));
      PgLink* link = links.back().get();
      runners.emplace_back([link](const std::vector<WriteCombiner::Job*>& batch) {
        for (WriteCombiner::Job* job : batch) {
          try {
            link->run(TxKind::read, *job->body);
          } catch (...) {
            job->error = std::current_exception();
          }
        }
      });
      idle.emplace_back([link] {
        try {
          link->idle();
        } catch (...) {
          // The COMMIT of a read that already answered: a failed connection is replaced on
          // its next statement.
        }
      });
    }
    queue = std::make_unique<DatabaseQueue>(1, std::move(runners), std::move(idle), false);
  }
  ~PgReadLanes() { queue.reset(); }  // the threads end before their links

  std::vector<std::unique_ptr<PgLink>> links;
  std::unique_ptr<DatabaseQueue> queue;
};

namespace {

// A thread's connection: its reads on its own link, its writes on the database's lanes.
class PostgresConnection final : public Connection {
 public:
  PostgresConnection(const std::string& url, std::chrono::milliseconds timeout, PostgresDatabase& db)
      : reads_(url, timeout), db_(db) {}

  void run(TxKind kind, const std::function<void(Tx&)>& body, std::int64_t affinity = 0) override {
    if (kind == TxKind::read) return reads_.run(kind, body);
    db_.lane(affinity).queue.run(body);
  }
  bool submit(TxKind kind, std::function<void(Tx&)> body, Done done, std::int64_t affinity = 0) override {
    if (kind == TxKind::write) {
      db_.lane(affinity).queue.submit(std::move(body), std::move(done));
      return true;
    }
    PgReadLanes* lanes = db_.read_lanes();
    if (!lanes) return false;
    lanes->queue->submit(std::move(body), std::move(done));
    return true;
  }
  void exec_script(std::string_view sql) override { reads_.exec_script(sql); }
  void idle() override { reads_.idle(); }

 protected:
  void begin(TxKind kind) override { reads_.begin(kind); }
  void commit() override { reads_.commit(); }
  void rollback() noexcept override { reads_.rollback(); }
  Tx& tx() override { return reads_.tx(); }

 private:
  PgLink reads_;
  PostgresDatabase& db_;
};

}  // namespace

PostgresDatabase::PostgresDatabase(std::string url, int write_lanes, std::chrono::milliseconds timeout,
                                   int read_lanes)
    : url_(std::move(url)),
      lane_count_(std::max(1, write_lanes)),
      read_lane_count_(std::max(0, read_lanes)),
      timeout_(timeout) {}

PostgresDatabase::~PostgresDatabase() {
  read_lanes_.reset();  // first: a read's outcome may hand a write to a lane
  lanes_.clear();
}

PgReadLanes* PostgresDatabase::read_lanes() { return read_lanes_.get(); }

std::unique_ptr<Connection> PostgresDatabase::connect() {
  {
    std::lock_guard<std::mutex> g(lanes_once_);
    while (static_cast<int>(lanes_.size()) < lane_count_)
      lanes_.push_back(std::make_unique<PgLane>(url_, timeout_));
    if (!read_lanes_ && read_lane_count_ > 0)
      read_lanes_ = std::make_unique<PgReadLanes>(url_, timeout_, read_lane_count_);
  }
  return std::make_unique<PostgresConnection>(url_, timeout_, *this);
}

PgLane& PostgresDatabase::lane(std::int64_t affinity) {
  const auto count = static_cast<std::uint64_t>(lanes_.size());
  const std::uint64_t index = affinity != 0 ? static_cast<std::uint64_t>(affinity) % count
                                            : next_lane_.fetch_add(1, std::memory_order_relaxed) % count;
  return *lanes_[index];
}

}  // namespace server::store
