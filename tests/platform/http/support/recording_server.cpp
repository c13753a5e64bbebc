// The recording test server on Boost.Beast: one io_context thread, one session per connection,
// keep-alive honoured, delays and hangs on timers so nothing blocks the other connections.
#include "recording_server.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace testing_http {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace bhttp = boost::beast::http;
using tcp = asio::ip::tcp;

// Serves HTTP to tests from a background thread and splits multipart bodies into name and value
// pairs. A connection becomes a Session that reads a request, records it, takes the next reply,
// waits out its delay on a timer and writes it, then reads again if the connection is kept alive.
// The test thread queues replies and inspects requests while the io thread takes and records them,
// so both sides go through mutex_. The parser expects the body to begin with the boundary and
// throws std::invalid_argument on a malformed layout.
Fields parse_multipart(const std::string& content_type, const std::string& body) {
  const std::string key = "boundary=";
  auto at = content_type.find(key);
  if (content_type.rfind("multipart/form-data", 0) != 0 || at == std::string::npos)
    throw std::invalid_argument("not multipart/form-data: " + content_type);
  std::string boundary = content_type.substr(at + key.size());
  // Drops parameters that follow the boundary; the next line removes the quotes if it was quoted.
  if (auto semi = boundary.find(';'); semi != std::string::npos) boundary.resize(semi);
  if (boundary.size() >= 2 && boundary.front() == '"') boundary = boundary.substr(1, boundary.size() - 2);
  const std::string delimiter = "--" + boundary;

  Fields fields;
  std::size_t pos = body.find(delimiter);
  if (pos != 0) throw std::invalid_argument("body does not start with the boundary");
  while (true) {
    // On entering the loop pos is at the start of a delimiter. What follows it decides: "--" ends
    // the body, CRLF opens another part.
    pos += delimiter.size();
    if (body.compare(pos, 2, "--") == 0) return fields;
    if (body.compare(pos, 2, "\r\n") != 0) throw std::invalid_argument("boundary not followed by CRLF");
    pos += 2;
    const std::size_t head_end = body.find("\r\n\r\n", pos);
    if (head_end == std::string::npos) throw std::invalid_argument("part without a header end");
    const std::string head = body.substr(pos, head_end - pos);
    const std::size_t content = head_end + 4;
    // Looks for CRLF plus the full delimiter, so a value may itself hold line breaks or dashes:
    // "d\r\n--x" stays whole. An empty value matches right at content and gives length 0.
    const std::size_t next = body.find("\r\n" + delimiter, content);
    if (next == std::string::npos) throw std::invalid_argument("part without a closing boundary");
    const std::string name_key = "name=\"";
    auto n = head.find(name_key);
    if (n == std::string::npos) throw std::invalid_argument("part without a name: " + head);
    n += name_key.size();
    const auto n_end = head.find('"', n);
    fields.emplace_back(head.substr(n, n_end - n), body.substr(content, next - content));
    // Skips the CRLF before the delimiter and so restores the loop's starting condition.
    pos = next + 2;
  }
}

struct RecordingServer::Impl {
  asio::io_context io;
  tcp::acceptor acceptor{io};
  RecordingServer* owner = nullptr;

  // Owned by its own pending handlers: each captures a shared_ptr to the session. Once no handler
  // is left, the session is destroyed and its socket closes.
  struct Session : std::enable_shared_from_this<Session> {
    Session(tcp::socket s, RecordingServer* o)
        : stream(std::move(s)), timer(stream.get_executor()), owner(o) {}
    beast::tcp_stream stream;
    // Declared after stream because it is built from the stream's executor, and members are
    // initialised in declaration order.
    asio::steady_timer timer;
    // Kept between reads, since it may already hold the first bytes of the next request on the
    // connection.
    beast::flat_buffer buffer;
    bhttp::request<bhttp::string_body> request;
    bhttp::response<bhttp::string_body> response;
    RecordingServer* owner;

    void read() {
      // The object is reused on a kept-alive connection, so the previous request is cleared before
      // reading.
      request = {};
      bhttp::async_read(stream, buffer, request,
                        [self = shared_from_this()](beast::error_code ec, std::size_t) {
                          // An error, such as the client closing the connection, starts nothing
                          // new and so lets the session end.
                          if (!ec) self->on_request();
                        });
    }

    void on_request() {
      RecordedRequest r;
      r.method = std::string(request.method_string());
      r.target = std::string(request.target());
      for (auto& h : request) {
        std::string name(h.name_string());
        // Lower case is what RecordedRequest::header() looks up. The unsigned char parameter keeps
        // std::tolower within its valid range.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        r.headers[name] = std::string(h.value());
      }
      r.body = request.body();
      try {
        // A body of another kind is no error here: fields stays empty and the raw body is still
        // recorded.
        r.fields = parse_multipart(r.header("content-type"), r.body);
      } catch (const std::invalid_argument&) {
      }
      // Recorded before the reply is taken, so wait_for_requests() also sees requests whose answer
      // is delayed or left out.
      owner->record(r);
      CannedReply reply = owner->take_reply();
      if (reply.hang) {
        // The waiting timer holds the session and so keeps the socket open. Returning without it
        // would close the connection, which a client sees as a failure and not as silence.
        timer.expires_after(std::chrono::hours(1));
        timer.async_wait([self = shared_from_this()](beast::error_code) {});
        return;
      }
      response = {};
      response.version(request.version());
      response.result(static_cast<unsigned>(reply.status));
      response.set(bhttp::field::content_type, "text/plain; charset=utf-8");
      response.keep_alive(request.keep_alive());
      response.body() = reply.body;
      // Sets the content length from the body, so it has to follow the assignment above.
      response.prepare_payload();
      timer.expires_after(reply.delay);
      timer.async_wait([self = shared_from_this()](beast::error_code ec) {
        if (!ec) self->write();
      });
    }

    void write() {
      // The response is a member because it must stay alive until the asynchronous write has
      // finished.
      bhttp::async_write(stream, response, [self = shared_from_this()](beast::error_code ec, std::size_t) {
        if (ec) return;
        if (self->response.keep_alive())
          self->read();
        else
          self->stream.socket().shutdown(tcp::socket::shutdown_send, ec);
      });
    }
  };

  void accept() {
    acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
      if (ec) return;
      // The local shared_ptr ends here; the handler started by read() keeps the session alive.
      std::make_shared<Session>(std::move(socket), owner)->read();
      accept();
    });
  }
};

RecordingServer::RecordingServer() : impl_(std::make_unique<Impl>()) {
  impl_->owner = this;
  tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
  impl_->acceptor.open(endpoint.protocol());
  impl_->acceptor.set_option(asio::socket_base::reuse_address(true));
  impl_->acceptor.bind(endpoint);
  impl_->acceptor.listen();
  port_ = impl_->acceptor.local_endpoint().port();
  // Queues the first accept before the thread starts, because io.run() returns at once when there
  // is no work. The port is known by then too, so url() works as soon as the constructor ends.
  impl_->accept();
  thread_ = std::thread([this] { impl_->io.run(); });
}

RecordingServer::~RecordingServer() {
  // Stops the loop and waits for the thread, so no handler can touch the members while they are
  // destroyed.
  impl_->io.stop();
  thread_.join();
}

std::string RecordingServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void RecordingServer::queue(CannedReply reply) {
  std::lock_guard lock(mutex_);
  replies_.push_back(std::move(reply));
}

void RecordingServer::set_default(CannedReply reply) {
  std::lock_guard lock(mutex_);
  default_reply_ = std::move(reply);
}

CannedReply RecordingServer::take_reply() {
  std::lock_guard lock(mutex_);
  // The default is copied and not used up, so it can answer any number of requests.
  if (replies_.empty()) return default_reply_;
  CannedReply reply = std::move(replies_.front());
  replies_.pop_front();
  return reply;
}

void RecordingServer::record(RecordedRequest request) {
  {
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
  }
  // Notifies after releasing the lock, so a woken waiter need not wait for it again.
  arrived_.notify_all();
}

std::vector<RecordedRequest> RecordingServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::size_t RecordingServer::request_count() const {
  std::lock_guard lock(mutex_);
  return requests_.size();
}

bool RecordingServer::wait_for_requests(std::size_t count, std::chrono::milliseconds max_wait) const {
  std::unique_lock lock(mutex_);
  // The predicate is tested before waiting, so requests that came earlier count and the call
  // returns at once.
  return arrived_.wait_for(lock, max_wait, [&] { return requests_.size() >= count; });
}

}  // namespace testing_http
