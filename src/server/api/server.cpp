// HTTP(S) serving with Boost.Beast: one thread per io_context, each with its own SO_REUSEPORT
// acceptor and database connection; on PostgreSQL every transaction is handed to the
// database's threads and answered on its commit, so a serving thread never waits for it;
// keep-alive without a request limit; TCP_NODELAY; a deep backlog; a connection cap below the
// open-file limit; graceful stop that finishes requests in flight.
#include "server/api/server.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include <sys/resource.h>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <unordered_set>

#include "base/log.h"
#include "server/api/admin_listener.h"
#include "server/api/admin_password.h"
#include "server/api/admin_routes.h"
#include "server/api/client_address.h"
#include "server/api/listen_address.h"
#include "server/api/request_metrics.h"
#include "server/api/server_log.h"
#include "server/api/web_files.h"
#include "server/core/tables.h"
#include "server/core/trips.h"

namespace server::api {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

namespace {

// The replies in on_read spell out this limit and the header limit as 64 KiB and 16 KiB, so a
// changed value needs a changed text.
constexpr std::size_t kMaxBodyBytes = 64 * 1024;
constexpr std::size_t kMaxHeaderBytes = 16 * 1024;
// The length asked for; the kernel may cap it at its own maximum.
constexpr int kListenBacklog = 4096;
constexpr auto kSweepInterval = std::chrono::seconds(1);
// A connection with no complete request for this long is closed (idle or trickling).
constexpr auto kReadTimeout = std::chrono::minutes(5);
// Counted in sweeps that settled without an error: with one sweep a second, pruning runs about
// once a minute.
constexpr long kPruneEverySweeps = 60;
// Open files kept free for the database connections, logs and table reads.
constexpr int kReservedFiles = 64;
// Multiplied by the number of serving threads in start(), on top of the fixed reserve.
constexpr int kReservedFilesPerThread = 4;
// A failed accept (out of files, memory) is retried after this pause, doubled up to the maximum.
constexpr auto kAcceptBackoffMin = std::chrono::milliseconds(10);
constexpr auto kAcceptBackoffMax = std::chrono::seconds(1);
// The least time between two warnings of one thread, so a flood of connections does not also flood
// the log.
constexpr auto kAcceptLogInterval = std::chrono::seconds(10);

// Raises the soft open-file limit to the hard one; returns the limit in force.
long raise_open_file_limit() {
  rlimit limit{};
  // If the limit cannot be read, 1024 is assumed, a common default.
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 1024;
  if (limit.rlim_cur < limit.rlim_max) {
    rlimit raised = limit;
    raised.rlim_cur = limit.rlim_max;
    // A refused raise is no error: the old soft limit stays in force and is returned.
    if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
  }
  // An unlimited setting becomes 1048576, so that the arithmetic in start() works on an ordinary
  // number.
  return limit.rlim_cur == RLIM_INFINITY ? 1L << 20 : static_cast<long>(limit.rlim_cur);
}

}  // namespace

struct Worker;

// A connection's life, independent of whether it runs over TLS.
struct SessionBase {
  virtual ~SessionBase() = default;
  // Closes the connection unless a request is being answered; true when it closed.
  virtual bool close_if_idle() = 0;
  // Waiting for a request (or a handshake), not answering one.
  virtual bool idle() const = 0;
  // When the session last began to wait for a request; drop_oldest_idle() compares these times to
  // choose which connection to close.
  virtual std::chrono::steady_clock::time_point last_active() const = 0;
};

// What one serving thread works with. start() fills it before the thread runs; after that the
// plain members are touched only by handlers on this io_context, which is why they need no lock.
// Other threads reach them by posting to io, as stop() does.
struct Worker {
  // The hint 1 tells Asio that a single thread runs this context.
  asio::io_context io{1};
  std::unique_ptr<tcp::acceptor> acceptor;
  std::unique_ptr<store::Connection> db;
  // Pointers that own nothing: a session adds itself in start() and removes itself in its
  // destructor, while the handlers of its pending operations keep it alive.
  std::unordered_set<SessionBase*> sessions;
  std::atomic<int>* open_connections = nullptr;  // over every worker
  std::atomic<int>* handoffs = nullptr;          // requests whose transaction is with the database
  const std::vector<std::string>* trusted_proxies = nullptr;
  const WebFiles* web = nullptr;  // the browser build, with --web
  std::chrono::milliseconds write_timeout{0};
  std::unique_ptr<asio::steady_timer> accept_retry;
  std::chrono::milliseconds accept_backoff = kAcceptBackoffMin;
  std::chrono::steady_clock::time_point accept_logged{};
  long accept_failures = 0;
  long refused = 0;
  long evicted = 0;  // idle connections closed to make room at the cap
  std::chrono::steady_clock::time_point evict_logged{};
  bool stopping = false;
  std::thread thread;
  // Atomic because stop() polls it from another thread: std::thread has no join with a time limit.
  std::atomic<bool> exited{false};  // the thread has left its loop

  // True while an idle call is queued, so several requests answered in one burst lead to a single
  // call.
  bool idle_posted = false;
  // After a request: once the thread has run what is ready, the database connection finishes
  // what it deferred.
  void after_request() {
    if (idle_posted) return;
    idle_posted = true;
    asio::post(io, [this] {
      idle_posted = false;
      // Caught here so that a failed clean-up is logged as what it is and does not leave the event
      // loop as a failed request.
      try {
        db->idle();
      } catch (const std::exception& e) {
        log_line(LogLevel::warn, std::string("finishing a read transaction failed: ") + e.what());
      }
    });
  }

  // Closes the idle connection that has waited longest; false when none is idle.
  bool drop_oldest_idle() {
    SessionBase* oldest = nullptr;
    // A scan over this thread's sessions, run only at the connection cap or after a failed accept.
    // Sessions of other workers are out of reach, since only their own threads may touch them.
    for (SessionBase* s : sessions)
      if (s->idle() && (!oldest || s->last_active() < oldest->last_active())) oldest = s;
    return oldest && oldest->close_if_idle();
  }
};

// The server's whole state, kept behind a pointer so its address stays fixed for the threads that
// refer to it. Members are destroyed in reverse order of declaration, so the workers go before the
// TLS context, dispatcher and database they use; keep that order when adding members.
struct Server::Impl {
  ServerOptions options;
  core::GameTables tables;
  std::unique_ptr<store::Database> database;
  std::unique_ptr<Dispatcher> dispatcher;
  std::unique_ptr<ssl::context> tls;
  std::unique_ptr<WebFiles> web;
  std::vector<std::unique_ptr<Worker>> workers;
  // The periodic sweep (payouts of ended competitions, pruning) on a thread and connection
  // of its own, so no serving thread waits for it.
  std::unique_ptr<store::Connection> sweep_db;
  std::thread sweeper;
  std::mutex sweep_mutex;
  std::condition_variable sweep_wake;
  // Guarded by sweep_mutex, unlike the atomic flags around it, because the sweeper waits for it on
  // the condition variable.
  bool sweep_stop = false;
  std::atomic<bool> sweeper_exited{false};
  std::uint16_t port = 0;
  std::string host;
  // Set at the end of a successful start(); stop() swaps it back to false, so a second stop, or
  // one before the start, does nothing.
  std::atomic<bool> running{false};
  std::atomic<int> open_connections{0};
  std::atomic<int> handoffs{0};
  // The cap over all workers, worked out in start() from the option and the open-file limit.
  int max_connections = 0;
  long sweeps = 0;
  std::atomic<bool> draining{false};
  std::unique_ptr<AdminRoutes> admin_routes;
  std::unique_ptr<AdminListener> admin;
  std::uint16_t admin_port = 0;

  void start_admin();

  void accept(Worker& w);
  void run_sweeps();
};

namespace {

// One client connection, plain or TLS. It runs as a chain of callbacks on its worker's thread:
// start, read, on_read, a reply, on_write, then read again. Each pending operation holds a
// shared_ptr to the session; when a step starts no further operation, the last pointer goes and
// the destructor closes the socket.
template <class Stream>
class Session : public SessionBase, public std::enable_shared_from_this<Session<Stream>> {
 public:
  // The session counts itself here, before accept() asks for the next connection, so the next cap
  // check already includes it.
  Session(Stream stream, Worker& worker, const Dispatcher& dispatcher, std::string peer)
      : stream_(std::move(stream)),
        worker_(worker),
        dispatcher_(dispatcher),
        peer_(std::move(peer)),
        deadline_(worker.io) {
    worker_.open_connections->fetch_add(1);
    RequestMetrics::global().open_connections().add(1);
  }

  // Counting down in the destructor covers each way a connection can end. A connection closed by
  // close_if_idle() is still counted until its cancelled operation has run and released it.
  ~Session() override {
    worker_.sessions.erase(this);
    worker_.open_connections->fetch_sub(1);
    RequestMetrics::global().open_connections().add(-1);
  }

  // Separate from the constructor because shared_from_this() works only once a shared_ptr owns the
  // object.
  void start() {
    worker_.sessions.insert(this);
    // The TLS handshake gets the same time limit as a request. When it fails no read follows, and
    // the session ends with this handler.
    if constexpr (std::is_same_v<Stream, ssl::stream<tcp::socket>>) {
      arm_deadline(kReadTimeout);
      stream_.async_handshake(ssl::stream_base::server,
                              [self = this->shared_from_this()](beast::error_code ec) {
                                self->deadline_.cancel();
                                if (!ec) self->read();
                              });
    } else {
      read();
    }
  }

  // Closing the socket makes the pending read or handshake finish with an error, and its handler
  // then drops the session. A busy session is left alone so that its reply can still go out.
  bool close_if_idle() override {
    if (busy_ || !socket().is_open()) return false;
    deadline_.cancel();
    beast::error_code ec;
    socket().shutdown(tcp::socket::shutdown_both, ec);
    socket().close(ec);
    return true;
  }

  bool idle() const override { return !busy_; }
  std::chrono::steady_clock::time_point last_active() const override { return last_active_; }

 private:
  tcp::socket& socket() {
    if constexpr (std::is_same_v<Stream, ssl::stream<tcp::socket>>)
      return stream_.next_layer();
    else
      return stream_;
  }

  // Closes the connection unless the awaited handshake, request or write completes in time.
  void arm_deadline(std::chrono::steady_clock::duration timeout) {
    // Setting a new expiry cancels a wait still pending, so a session has at most one deadline in
    // force.
    deadline_.expires_after(timeout);
    // The timer holds only a weak pointer: a strong one would keep a finished session, and its
    // place under the cap, alive until the timeout.
    deadline_.async_wait([weak = std::weak_ptr<Session>(this->shared_from_this())](beast::error_code ec) {
      if (ec) return;  // cancelled: it arrived
      if (auto self = weak.lock()) {
        beast::error_code ignored;
        self->socket().close(ignored);
      }
    });
  }

  // Entered for the first request and after each reply on a kept connection. From here until
  // on_read the session counts as idle and may be closed to make room.
  void read() {
    busy_ = false;
    last_active_ = std::chrono::steady_clock::now();
    // A reply that was under way when the stop began ends here, and the connection closes instead
    // of waiting for another request.
    if (worker_.stopping) {
      close_if_idle();
      return;
    }
    // A parser reads a single message, so each request gets a new one. buffer_ is kept, because it
    // may already hold the start of the next request.
    parser_.emplace();
    // Going over this limit or the header limit ends the read with its own error code, which
    // on_read turns into 413 or 431.
    parser_->body_limit(kMaxBodyBytes);
    parser_->header_limit(kMaxHeaderBytes);
    arm_deadline(kReadTimeout);
    http::async_read(
        stream_, buffer_, *parser_,
        [self = this->shared_from_this()](beast::error_code ec, std::size_t) { self->on_read(ec); });
  }

  void on_read(beast::error_code ec) {
    deadline_.cancel();
    // The client has gone, or the deadline or close_if_idle() closed the socket. Nobody is left to
    // answer, so returning lets the session end.
    if (ec == http::error::end_of_stream || ec == asio::error::operation_aborted || ec == asio::error::eof ||
        ec == asio::error::connection_reset || ec == asio::error::bad_descriptor)
      return;
    // Set before any work, so the session cannot be closed as idle while a reply is being made,
    // even if the database answers much later.
    busy_ = true;
    const auto started = std::chrono::steady_clock::now();
    http::response<http::string_body> res;
    std::string_view command;
    // Stays false for a request that could not be read: where the next one would start in the
    // stream is then unknown, so the connection closes after the error reply.
    bool keep_alive = false;
    if (ec == http::error::header_limit) {
      res = plain(http::status::request_header_fields_too_large,
                  "Request header fields too large: the headers may hold at most 16 KiB\n");
    } else if (ec == http::error::body_limit) {
      res = plain(http::status::payload_too_large, "Request too large: the body may hold at most 64 KiB\n");
    } else if (ec) {
      res = plain(http::status::bad_request, "Bad request: the HTTP request could not be read\n");
    } else {
      const auto& req = parser_->get();
      keep_alive = req.keep_alive();
      const std::string_view target(req.target().data(), req.target().size());
      // With a browser build, each target but the two game paths goes to the files; without one,
      // such targets get the 404 below. The comparison is exact, so a query string after the path
      // does not match.
      if (worker_.web && target != "/zof_server.php" && target != "/zof_server_test.php") {
        serve_web_file(req, keep_alive, started);
        return;
      }
      if (target != "/zof_server.php" && target != "/zof_server_test.php") {
        res = plain(http::status::not_found, "Not found: the game server answers POST /zof_server.php\n");
      } else if (req.method() != http::verb::post) {
        res = plain(http::status::method_not_allowed, "Method not allowed: use POST\n");
        res.set(http::field::allow, "POST");
      } else {
        const auto ct = req[http::field::content_type];
        const auto auth = req[http::field::authorization];
        // Kept in members because answer() may run after this function has returned, when its
        // local variables are gone.
        version_ = req.version();
        keep_alive_ = keep_alive;
        started_ = started;
        // A transaction handed to the database's threads answers here later, on this thread;
        // until then the io_context keeps running for it.
        worker_.handoffs->fetch_add(1);
        // Either returns the reply at once or returns nothing and later calls the callback,
        // possibly on a database thread. The callback only posts to the worker's io_context, so
        // the session is still touched by one thread. The hand-off is counted before the call
        // because the callback could run before the call returns.
        std::optional<Reply> reply = dispatcher_.handle_async(
            *worker_.db, std::string_view(ct.data(), ct.size()), req.body(),
            std::string_view(auth.data(), auth.size()), client_address(req),
            [self = this->shared_from_this(), work = asio::make_work_guard(worker_.io)](Reply done) {
              asio::post(self->worker_.io, [self, work, done = std::move(done)]() mutable {
                self->worker_.handoffs->fetch_sub(1);
                self->answer(std::move(done));
              });
            });
        // The callback now owns the rest: it lowers the hand-off count and answers. The session is
        // alive through the pointer it captured.
        if (!reply) return;
        // Answered without a hand-off, so the count goes back down here and the callback is not
        // needed.
        worker_.handoffs->fetch_sub(1);
        // Queued before the reply is written; the connection's idle work then runs after the
        // handlers that are already waiting.
        worker_.after_request();
        answer(std::move(*reply));
        return;
      }
      res.version(req.version());
    }
    respond(std::move(res), command, keep_alive, started);
  }

  // The game endpoint's reply.
  void answer(Reply reply) {
    auto res = plain(static_cast<http::status>(reply.status), std::move(reply.body));
    // Three cases: no value sends no header, true sends "credited" and false sends "refused".
    if (reply.catch_credited)
      res.set(beast::string_view(kCatchHeader.data(), kCatchHeader.size()),
              *reply.catch_credited ? "credited" : "refused");
    res.version(version_);
    respond(std::move(res), reply.command, keep_alive_, started_);
  }

  // The last step of each reply that is not a web file: it fixes keep-alive, records the metrics,
  // writes the access line and starts the write. The measured time therefore ends before the reply
  // is sent.
  void respond(http::response<http::string_body> res, std::string_view command, bool keep_alive,
               std::chrono::steady_clock::time_point started) {
    // During a stop the reply announces that the connection closes, whatever the client asked for.
    res.keep_alive(keep_alive && !worker_.stopping);
    const auto us =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    RequestMetrics::global().record(command, outcome_of(res.result_int(), res.body()), us.count());
    if (log_enabled(LogLevel::info)) {
      log_line(LogLevel::info, "access " + peer_ + " " + std::to_string(res.result_int()) + " " +
                                   (command.empty() ? std::string("-") : std::string(command)) + " " +
                                   std::to_string(res.body().size()) + "B " + std::to_string(us.count()) +
                                   "us");
    }
    // The write works on the member after this function returns, so the response must not be a
    // local.
    res_ = std::move(res);
    // A client that does not read its reply loses the connection after the write timeout.
    arm_deadline(worker_.write_timeout);
    http::async_write(stream_, res_, [self = this->shared_from_this()](beast::error_code wec, std::size_t) {
      self->on_write(wec);
    });
  }

  // A file of the browser build; its body points into the WebFiles, which outlive the write.
  void serve_web_file(const http::request<http::string_body>& req, bool keep_alive,
                      std::chrono::steady_clock::time_point started) {
    const auto field = [&](http::field f) {
      const auto v = req[f];
      return std::string_view(v.data(), v.size());
    };
    // Taken as text, so that a method Beast has no verb for still reaches the file handler by its
    // name.
    const std::string_view method(req.method_string().data(), req.method_string().size());
    const WebReply reply =
        worker_.web->answer(method, std::string_view(req.target().data(), req.target().size()),
                            field(http::field::accept_encoding), field(http::field::if_none_match));
    file_res_.emplace(static_cast<http::status>(reply.status), req.version());
    for (const auto& [name, value] : reply.headers) file_res_->set(name, value);
    // Only a pointer and a length are stored, so a large file is not copied for each client.
    file_res_->body() = http::span_body<const char>::value_type(reply.body.data(), reply.body.size());
    if (req.method() != http::verb::head) file_res_->prepare_payload();  // HEAD keeps the file's length
    file_res_->keep_alive(keep_alive && !worker_.stopping);
    // Web files appear in the access log but are not recorded in RequestMetrics, whose figures
    // cover game requests and the error replies.
    if (log_enabled(LogLevel::info)) {
      const auto us =
          std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
      log_line(LogLevel::info, "access " + peer_ + " " + std::to_string(reply.status) + " web " +
                                   std::to_string(reply.body.size()) + "B " + std::to_string(us.count()) +
                                   "us");
    }
    arm_deadline(worker_.write_timeout);
    http::async_write(stream_, *file_res_,
                      [self = this->shared_from_this()](beast::error_code wec, std::size_t) {
                        // Read before the reset, which destroys the response that holds it.
                        const bool again = self->file_res_->keep_alive();
                        self->file_res_.reset();
                        self->on_write(wec, again);
                      });
  }

  void on_write(beast::error_code ec) { on_write(ec, res_.keep_alive()); }
  void on_write(beast::error_code ec, bool keep_alive) {
    deadline_.cancel();
    // On an error or a closing reply the sending side is shut down, so the client sees the end of
    // the reply. No new operation starts, and the session is destroyed once this handler ends.
    if (ec || !keep_alive) {
      busy_ = false;
      beast::error_code ignored;
      socket().shutdown(tcp::socket::shutdown_send, ignored);
      return;
    }
    read();
  }

  // The address the per-address limits count (client_address.h).
  std::string client_address(const http::request<http::string_body>& req) const {
    // The header may occur several times, and the values are passed in the order received. The
    // views point into the request held by parser_, so they must not be kept beyond this call.
    std::vector<std::string_view> forwarded;
    const auto [first, last] = req.equal_range("X-Forwarded-For");
    for (auto field = first; field != last; ++field)
      forwarded.emplace_back(field->value().data(), field->value().size());
    return api::client_address(peer_, forwarded, *worker_.trusted_proxies);
  }

  // Builds an HTTP/1.1 text reply with its Content-Length set; callers that know the request's
  // version put that in afterwards.
  static http::response<http::string_body> plain(http::status status, std::string body) {
    http::response<http::string_body> res{status, 11};
    res.set(http::field::content_type, "text/plain; charset=utf-8");
    res.body() = std::move(body);
    res.prepare_payload();
    return res;
  }

  Stream stream_;
  Worker& worker_;
  const Dispatcher& dispatcher_;
  std::string peer_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  // This response and file_res_ belong to the write in progress. Only one is ever under way,
  // because the next read starts after the write has finished.
  http::response<http::string_body> res_;
  std::optional<http::response<http::span_body<const char>>> file_res_;
  asio::steady_timer deadline_;
  // The request being answered: what its reply needs once the database is done.
  unsigned version_ = 11;
  bool keep_alive_ = false;
  std::chrono::steady_clock::time_point started_{};
  // True from a finished read until the reply has been written; it is what idle() and
  // close_if_idle() go by.
  bool busy_ = false;
  std::chrono::steady_clock::time_point last_active_ = std::chrono::steady_clock::now();
};

}  // namespace

// Keeps one accept pending per worker: each path through the handler either asks for the next
// connection, sets the retry timer, or ends the chain because the acceptor was closed.
void Server::Impl::accept(Worker& w) {
  w.acceptor->async_accept(w.io, [this, &w](beast::error_code ec, tcp::socket socket) {
    if (ec) {
      if (ec == asio::error::operation_aborted || !w.acceptor->is_open()) return;
      // Out of files or memory: free an idle connection, pause, and say so now and then.
      w.drop_oldest_idle();
      ++w.accept_failures;
      const auto now = std::chrono::steady_clock::now();
      if (now - w.accept_logged >= kAcceptLogInterval) {
        w.accept_logged = now;
        log_line(LogLevel::warn, "accepting a connection failed (" + ec.message() + "), " +
                                     std::to_string(w.accept_failures) + " times so far; " +
                                     std::to_string(open_connections.load()) +
                                     " connections open; retrying in " +
                                     std::to_string(w.accept_backoff.count()) + " ms");
      }
      w.accept_retry->expires_after(w.accept_backoff);
      // The pauses run 10, 20, 40 and so on to 640 ms, then stay at 1000 ms. The next successful
      // accept sets them back to 10.
      w.accept_backoff = std::min<std::chrono::milliseconds>(w.accept_backoff * 2, kAcceptBackoffMax);
      w.accept_retry->async_wait([this, &w](beast::error_code timer_ec) {
        // A cancelled timer or a stop ends the chain here, so a closed acceptor is not used again.
        if (!timer_ec && !w.stopping) accept(w);
      });
      return;
    }
    w.accept_backoff = kAcceptBackoffMin;
    // The cap counts connections of all workers, but room can be made only among this worker's own
    // idle ones.
    const bool at_cap = open_connections.load() >= max_connections;
    const bool evicted = at_cap && w.drop_oldest_idle();
    if (evicted) {
      // A flood of new connections closes players' idle keep-alive ones: say so, now and then.
      ++w.evicted;
      const auto now = std::chrono::steady_clock::now();
      if (now - w.evict_logged >= kAcceptLogInterval) {
        w.evict_logged = now;
        log_line(LogLevel::warn, "connection cap reached (" + std::to_string(max_connections) +
                                     ", --max-connections): closed the longest-idle connection for a new "
                                     "one; " +
                                     std::to_string(w.evicted) + " closed so far on this thread");
      }
    }
    if (at_cap && !evicted) {
      // At the cap with every connection of this thread busy: refuse the newcomer.
      ++w.refused;
      const auto now = std::chrono::steady_clock::now();
      // Shares its timestamp with the failed-accept warning, so either message holds back the
      // other for ten seconds; the counters go on regardless.
      if (now - w.accept_logged >= kAcceptLogInterval) {
        w.accept_logged = now;
        log_line(LogLevel::warn, "connection refused: " + std::to_string(max_connections) +
                                     " connections open (the cap, --max-connections); " +
                                     std::to_string(w.refused) + " refused so far");
      }
      beast::error_code closing;
      socket.close(closing);
      // The next accept has to be started on this path too, or this worker would take no more
      // connections after a single refusal.
      accept(w);
      return;
    }
    beast::error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    // This can fail when the client has already gone; the address is then logged and counted as
    // "?".
    const auto remote = socket.remote_endpoint(ignored);
    std::string peer = ignored ? std::string("?") : remote.address().to_string();
    if (tls) {
      std::make_shared<Session<ssl::stream<tcp::socket>>>(ssl::stream<tcp::socket>(std::move(socket), *tls),
                                                          w, *dispatcher, std::move(peer))
          ->start();
    } else {
      std::make_shared<Session<tcp::socket>>(std::move(socket), w, *dispatcher, std::move(peer))->start();
    }
    accept(w);
  });
}

void Server::Impl::run_sweeps() {
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(sweep_mutex);
      // Sleeps for one interval, or until stop() sets the flag. The lock is released at the end of
      // this block, so stop() never waits for a settlement to finish just to set it.
      if (sweep_wake.wait_for(lock, kSweepInterval, [this] { return sweep_stop; })) break;
    }
    // An error costs one round only: it is logged and the next sweep tries again. A failed
    // settlement is not counted in sweeps, and pruning is skipped that time.
    try {
      const int settled = dispatcher->settle(*sweep_db);
      if (settled > 0) log_line(LogLevel::info, "settled " + std::to_string(settled) + " competitions");
      if (++sweeps % kPruneEverySweeps == 0) dispatcher->prune(*sweep_db);
    } catch (const std::exception& e) {
      log_line(LogLevel::error, std::string("competition settlement failed: ") + e.what());
    }
  }
  // The last act of the thread, so that stop() knows a join will return promptly.
  sweeper_exited = true;
}

Server::Server(ServerOptions options) : impl_(std::make_unique<Impl>()) {
  impl_->options = std::move(options);
}

Server::~Server() { stop(); }

// Does whatever can fail on bad settings first: tables, database, certificate, addresses and
// ports. Threads start only afterwards, so an error there reaches the caller as an exception with
// nothing running yet.
std::uint16_t Server::start() {
  Impl& s = *impl_;
  set_log_level(s.options.log_level);
  if (s.options.db.empty()) s.options.db = default_db_url();
  if (!s.options.clock) s.options.clock = system_clock();
  if (s.options.trip_seeds_from) core::use_trip_seed_sequence(*s.options.trip_seeds_from);
  try {
    // Ready-made resources win over asset_roots, and the environment's folders are used only when
    // neither is given.
    base::Resources resources = s.options.resources             ? *s.options.resources
                                : s.options.asset_roots.empty() ? base::Resources::from_environment()
                                                                : base::Resources(s.options.asset_roots);
    s.tables = core::GameTables::load(resources);
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("cannot load the game tables: ") + e.what() +
                             " (set SALTLINE_ASSETS to the folder that holds tables/)");
  }
  s.database = store::open_database(
      s.options.db,
      store::StoreOptions{s.options.db_write_lanes, s.options.db_timeout, s.options.db_read_lanes});
  s.dispatcher = std::make_unique<Dispatcher>(s.tables, s.options.clock, s.options.limits);
  // Either option alone asks for HTTPS, so a forgotten half is an error and not a silent fall back
  // to plain HTTP.
  if (!s.options.tls_cert.empty() || !s.options.tls_key.empty()) {
    if (s.options.tls_cert.empty() || s.options.tls_key.empty())
      throw std::runtime_error("HTTPS needs both --tls-cert and --tls-key");
    s.tls = std::make_unique<ssl::context>(ssl::context::tls_server);
    // Leaves TLS 1.2 and newer.
    s.tls->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                       ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
    try {
      s.tls->use_certificate_chain_file(s.options.tls_cert);
      s.tls->use_private_key_file(s.options.tls_key, ssl::context::pem);
    } catch (const std::exception& e) {
      throw std::runtime_error("cannot read the TLS certificate or key: " + std::string(e.what()));
    }
  }
  if (s.options.web_dir) s.web = std::make_unique<WebFiles>(*s.options.web_dir);
  auto [host, port] = parse_listen_address(s.options.listen, "--listen");
  s.host = host;
  beast::error_code ec;
  // Takes a literal address only; a host name such as localhost is refused, not looked up.
  const auto address = asio::ip::make_address(host, ec);
  if (ec) throw std::runtime_error("--listen host must be an IP address, not \"" + host + "\"");
  // hardware_concurrency() may return 0 when the number of cores is unknown, hence at least one
  // thread.
  const int threads = s.options.threads > 0
                          ? s.options.threads
                          : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  const long file_limit = raise_open_file_limit();
  // With a limit of 1024 files and 8 threads this gives 1024 - 64 - 32 = 928 connections. Small
  // limits still give 16.
  const long fitting = std::max(16L, file_limit - kReservedFiles - kReservedFilesPerThread * threads);
  // A configured cap can only lower this number, never raise it above what the file limit allows.
  s.max_connections = static_cast<int>(
      s.options.max_connections > 0 ? std::min<long>(s.options.max_connections, fitting) : fitting);
  if (s.options.max_connections > s.max_connections)
    log_line(LogLevel::warn, "--max-connections " + std::to_string(s.options.max_connections) +
                                 " does not fit the open-file limit " + std::to_string(file_limit) +
                                 "; at most " + std::to_string(s.max_connections) + " connections");
  log_line(LogLevel::info, "open-file limit " + std::to_string(file_limit) + ", at most " +
                               std::to_string(s.max_connections) + " connections");
  for (int i = 0; i < threads; ++i) {
    auto w = std::make_unique<Worker>();
    w->open_connections = &s.open_connections;
    w->handoffs = &s.handoffs;
    w->trusted_proxies = &s.options.trusted_proxies;
    w->web = s.web.get();
    w->write_timeout = s.options.write_timeout;
    w->accept_retry = std::make_unique<asio::steady_timer>(w->io);
    w->db = s.database->connect();
    w->acceptor = std::make_unique<tcp::acceptor>(w->io);
    const tcp::endpoint endpoint(address, port);
    w->acceptor->open(endpoint.protocol());
    w->acceptor->set_option(asio::socket_base::reuse_address(true));
    // SO_REUSEPORT lets each worker bind its own socket to the same port, and the kernel spreads
    // new connections over them. It has to be set on each socket before its bind.
    int one = 1;
    ::setsockopt(w->acceptor->native_handle(), SOL_SOCKET, SO_REUSEPORT, &one, sizeof one);
    w->acceptor->bind(endpoint, ec);
    if (ec) throw std::runtime_error("cannot listen on " + s.options.listen + ": " + ec.message());
    w->acceptor->listen(kListenBacklog);
    port = w->acceptor->local_endpoint().port();  // the others share the port chosen first
    s.workers.push_back(std::move(w));
  }
  s.port = port;
  // Needs the real port stored just above, for the check that the two listeners do not share it.
  s.start_admin();  // before any thread runs, so a bad admin address leaves nothing running
  s.sweep_db = s.database->connect();
  s.sweeper = std::thread([&s] { s.run_sweeps(); });
  for (auto& w : s.workers) {
    // Queued before the thread starts, because io.run() returns at once when it has no work.
    s.accept(*w);
    w->thread = std::thread([&io = w->io, &exited = w->exited] {
      // An exception from a handler leaves io.run() but does not stop the context, so calling
      // run() again carries on with the other connections. A normal return means that the work has
      // run out or stop() was called.
      for (;;) {
        try {
          io.run();
          break;
        } catch (const std::exception& e) {
          log_line(LogLevel::error, std::string("request failed: ") + e.what());
        }
      }
      exited = true;
    });
  }
  s.running = true;
  return port;
}

void Server::Impl::start_admin() {
  if (options.admin_listen.empty()) return;
  const ListenAddress admin_address = parse_listen_address(options.admin_listen, "--admin-listen");
  if (!is_loopback_host(admin_address.host) && !options.admin_allow_remote)
    throw std::runtime_error(
        "--admin-listen " + options.admin_listen +
        " is not a loopback address; the admin listener serves the metrics and the "
        "console, so bind it to 127.0.0.1 (or add --admin-allow-remote behind a firewall)");
  // Port 0 asks for any free port, so it cannot be a clash. The comparison is with the port really
  // bound, which also covers a listen option that ended in ":0".
  if (admin_address.port != 0 && admin_address.port == port)
    throw std::runtime_error("--admin-listen must not share the players' port " + std::to_string(port));
  if (!options.admin_password_hash.empty() && !is_admin_password_hash(options.admin_password_hash))
    throw std::runtime_error(
        "--admin-password-hash is not a password hash; make one with `saltline-server admin hash-password`");
  RequestMetrics::global();  // registered now, so the first scrape lists every metric
  admin_routes = std::make_unique<AdminRoutes>(
      *database, draining, AdminConsoleOptions{options.admin_password_hash, options.admin_session_idle},
      options.clock);
  admin = std::make_unique<AdminListener>(
      admin_address.host, admin_address.port,
      [routes = admin_routes.get()](const AdminRequest& req, const std::string& peer) {
        return routes->handle(req, peer);
      });
  admin_port = admin->start();
  log_line(LogLevel::info, "admin listener on " + admin_address.host + ":" + std::to_string(admin_port));
}

// Only raises the flag that the admin routes were given. The players' listener goes on accepting
// until stop().
void Server::drain() { impl_->draining = true; }

std::uint16_t Server::admin_port() const { return impl_->admin_port; }

void Server::stop() {
  Impl& s = *impl_;
  if (!s.running.exchange(false)) return;
  s.draining = true;
  for (auto& w : s.workers) {
    // Posted to each worker, because the acceptor, timer and sessions may only be touched on its
    // thread. Busy sessions see stopping when they reply and close afterwards.
    asio::post(w->io, [wp = w.get()] {
      wp->stopping = true;
      beast::error_code ec;
      wp->acceptor->close(ec);
      wp->accept_retry->cancel();
      // Loops over a copy, so that a session leaving the set cannot upset the iteration.
      for (SessionBase* session : std::vector<SessionBase*>(wp->sessions.begin(), wp->sessions.end()))
        session->close_if_idle();
    });
  }
  {
    std::lock_guard<std::mutex> lock(s.sweep_mutex);
    s.sweep_stop = true;
  }
  s.sweep_wake.notify_all();
  // One deadline for the whole stop, shared by the workers and the sweeper, so the wait does not
  // grow with the number of threads.
  const auto deadline = std::chrono::steady_clock::now() + s.options.stop_grace;
  int stuck = 0;
  for (auto& w : s.workers) {
    // The context counts as stopped once run() has no work left: no accept, no timer, no session
    // and no request with the database. The stop call below ends the loop when the grace period
    // runs out first.
    while (!w->io.stopped() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    w->io.stop();
    // A thread still inside a request (a database that does not answer) is not waited for.
    while (!w->exited && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (w->exited) {
      w->thread.join();
    } else {
      // A thread still joinable when its object is destroyed would end the program, so a stuck one
      // is detached and counted.
      w->thread.detach();
      ++stuck;
    }
  }
  while (!s.sweeper_exited && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (s.sweeper_exited) {
    s.sweeper.join();
  } else {
    s.sweeper.detach();
    ++stuck;
  }
  // A transaction still with the database would answer into a freed session.
  if (s.handoffs.load() > 0) ++stuck;
  if (stuck > 0) {
    log_line(LogLevel::error, "stopping: " + std::to_string(stuck) + " threads still busy after " +
                                  std::to_string(s.options.stop_grace.count()) +
                                  " ms (the database does not answer); leaving them");
    // What those threads use stays allocated: the server is given up, not freed.
    static std::vector<Impl*>* abandoned = new std::vector<Impl*>;
    // Giving up ownership means that no destructor runs on what the stuck threads still use. The
    // fresh Impl keeps url(), admin_port() and a repeated stop() working on a valid object.
    abandoned->push_back(impl_.release());
    impl_ = std::make_unique<Impl>();
    abandoned_ = true;
    return;
  }
  for (auto& w : s.workers) w->accept_retry.reset();
  s.workers.clear();
  // Last, so /readyz answers 503 until the players' listener is gone.
  if (s.admin) s.admin->stop();
  // The listener goes first, since its handler points to the routes.
  s.admin.reset();
  s.admin_routes.reset();
}

bool Server::abandoned_threads() const { return abandoned_; }

std::string Server::url() const {
  const Impl& s = *impl_;
  const bool v6 = s.host.find(':') != std::string::npos;
  return std::string(s.tls ? "https://" : "http://") + (v6 ? "[" + s.host + "]" : s.host) + ":" +
         std::to_string(s.port);
}

// A variable that is set but empty counts as unset, and without either one the path is relative to
// the working directory. HOME=/srv/game gives
// sqlite:/srv/game/.local/share/saltline-server/server.db.
std::string default_db_url() {
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = std::filesystem::path(home) / ".local/share";
  else
    base = ".";
  return "sqlite:" + (base / "saltline-server" / "server.db").string();
}

}  // namespace server::api
