// The admin listener's HTTP serving: one io_context on one thread, keep-alive, small request
// limits and a read deadline, so a slow or hostile client cannot hold it.
#include "server/api/admin_listener.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <chrono>
#include <optional>
#include <thread>

#include "server/api/server_log.h"

namespace server::api {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

// Accepts admin connections and serves each one as a loop of read, handler call and write, all on
// one background thread. start() binds, queues the first accept and launches the thread; accept()
// then re-arms itself and gives each new socket to an AdminSession. A session is kept alive by the
// shared_ptr in its pending operation, so it is freed once close() leaves nothing pending. The
// handler runs inline on that thread, so a slow one delays every connection.
constexpr std::size_t kMaxBodyBytes = 16 * 1024;
constexpr std::size_t kMaxHeaderBytes = 8 * 1024;
constexpr auto kReadTimeout = std::chrono::seconds(30);

class AdminSession : public std::enable_shared_from_this<AdminSession> {
 public:
  AdminSession(tcp::socket socket, const AdminHandler& handler)
      : stream_(std::move(socket)), handler_(handler) {
    beast::error_code ec;
    const auto remote = stream_.socket().remote_endpoint(ec);
    peer_ = ec ? "?" : remote.address().to_string();
  }

  void read() {
    // A Beast parser handles one message only, so each request gets a new one. buffer_ stays, as
    // it may already hold the first bytes of the next request.
    parser_.emplace();
    parser_->body_limit(kMaxBodyBytes);
    parser_->header_limit(kMaxHeaderBytes);
    // The deadline covers the whole request and the wait for it, so a keep-alive connection idle
    // for 30 seconds is closed too.
    stream_.expires_after(kReadTimeout);
    http::async_read(stream_, buffer_, *parser_,
                     [self = shared_from_this()](beast::error_code ec, std::size_t) { self->on_read(ec); });
  }

 private:
  void on_read(beast::error_code ec) {
    // The client has finished, the operation was cancelled or the deadline passed: nobody is
    // waiting for an answer. Other errors, such as a body over the limit, get a 400 and then a
    // close, because the stream position can no longer be relied on.
    if (ec == http::error::end_of_stream || ec == asio::error::operation_aborted ||
        ec == beast::error::timeout)
      return close();
    bool keep_alive = false;
    if (ec) {
      response_ = admin_text(http::status::bad_request, "Bad request: the HTTP request could not be read\n");
    } else {
      const AdminRequest& req = parser_->get();
      keep_alive = req.keep_alive();
      try {
        response_ = handler_(req, peer_);
      } catch (const std::exception& e) {
        log_line(LogLevel::error, std::string("admin request failed: ") + e.what());
        response_ = admin_text(http::status::internal_server_error, "Server error: see the server's log\n");
      }
      // Must come before keep_alive() below, which picks the Connection header by version:
      // HTTP/1.1 persists by default, HTTP/1.0 only when told.
      response_.version(req.version());
    }
    response_.keep_alive(keep_alive);
    response_.prepare_payload();
    stream_.expires_after(kReadTimeout);
    http::async_write(stream_, response_, [self = shared_from_this()](beast::error_code wec, std::size_t) {
      if (wec || !self->response_.keep_alive()) return self->close();
      self->read();
    });
  }

  void close() {
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
    stream_.socket().close(ignored);
  }

  beast::tcp_stream stream_;
  const AdminHandler& handler_;
  std::string peer_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  // A member, not a local, because async_write refers to it until its completion runs.
  AdminResponse response_;
};

}  // namespace

struct AdminListener::Impl {
  std::string host;
  std::uint16_t port;
  // Sessions hold a reference to this, so it is declared before io: members are destroyed in
  // reverse, and io drops the pending sessions first.
  AdminHandler handler;
  asio::io_context io{1};
  std::optional<tcp::acceptor> acceptor;
  std::thread thread;

  void accept() {
    acceptor->async_accept([this](beast::error_code ec, tcp::socket socket) {
      if (ec == asio::error::operation_aborted || !acceptor->is_open()) return;
      if (!ec) std::make_shared<AdminSession>(std::move(socket), handler)->read();
      accept();
    });
  }
};

AdminListener::AdminListener(const std::string& host, std::uint16_t port, AdminHandler handler)
    : impl_(std::make_unique<Impl>()) {
  impl_->host = host;
  impl_->port = port;
  impl_->handler = std::move(handler);
}

AdminListener::~AdminListener() { stop(); }

std::uint16_t AdminListener::start() {
  Impl& s = *impl_;
  beast::error_code ec;
  const auto address = asio::ip::make_address(s.host, ec);
  if (ec) throw std::runtime_error("--admin-listen host must be an IP address, not \"" + s.host + "\"");
  const tcp::endpoint endpoint(address, s.port);
  s.acceptor.emplace(s.io);
  s.acceptor->open(endpoint.protocol());
  s.acceptor->set_option(asio::socket_base::reuse_address(true));
  s.acceptor->bind(endpoint, ec);
  if (ec)
    throw std::runtime_error("cannot listen for admin requests on " + s.host + ":" + std::to_string(s.port) +
                             ": " + ec.message());
  s.acceptor->listen(64);
  s.port = s.acceptor->local_endpoint().port();
  // Queued before the thread starts, since run() returns at once when it has no work.
  s.accept();
  s.thread = std::thread([&s] {
    for (;;) {
      // An exception from a completion handler leaves run(), which may simply be called again; a
      // normal return ends the thread.
      try {
        s.io.run();
        return;
      } catch (const std::exception& e) {
        log_line(LogLevel::error, std::string("admin listener: ") + e.what());
      }
    }
  });
  return s.port;
}

void AdminListener::stop() {
  Impl& s = *impl_;
  // Makes a second stop(), or one without a successful start(), do nothing.
  if (!s.thread.joinable()) return;
  s.io.stop();
  s.thread.join();
  s.acceptor.reset();
}

AdminResponse admin_text(http::status status, std::string body, std::string_view content_type) {
  AdminResponse res{status, 11};
  res.set(http::field::content_type, std::string(content_type));
  res.set(http::field::cache_control, "no-store");
  res.body() = std::move(body);
  res.prepare_payload();
  return res;
}

}  // namespace server::api
