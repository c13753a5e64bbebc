// The server under connection abuse: a flood of idle connections beyond the open-file limit
// does not lock new clients out, and a client that never reads its replies loses the
// connection after the write timeout instead of holding it for minutes.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "server_process.h"
#include "support.h"

namespace server::test {
namespace {

using namespace std::chrono_literals;

// A raw TCP connection to 127.0.0.1:port (-1 when it fails); `receive_buffer` > 0 shrinks
// the socket's receive buffer before connecting.
int open_connection(std::uint16_t port, int receive_buffer = 0) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  if (receive_buffer > 0) ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receive_buffer, sizeof receive_buffer);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Sends one request and waits up to `timeout` for the start of a reply.
std::string ask(std::uint16_t port, std::chrono::milliseconds timeout) {
  const int fd = open_connection(port);
  if (fd < 0) return "connect failed";
  const std::string request = "GET /status HTTP/1.1\r\nHost: test\r\nConnection: close\r\n\r\n";
  if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) < 0) {
    ::close(fd);
    return "send failed";
  }
  pollfd p{fd, POLLIN, 0};
  std::string reply;
  if (::poll(&p, 1, static_cast<int>(timeout.count())) == 1) {
    char buffer[256];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n > 0) reply.assign(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return reply.empty() ? "no reply within " + std::to_string(timeout.count()) + " ms" : reply;
}

TEST(Connections, AnIdleFloodBeyondTheFileLimitDoesNotLockOutNewClients) {
  const std::string db = fresh_database_url("sqlite");
  // A soft limit of 128 open files (hard 512): the server raises it and caps below it.
  ServerProcess server(db, {.prefix = {"/usr/bin/prlimit", "--nofile=128:512", "--"}, .threads = 2});
  std::vector<int> idle;
  for (int i = 0; i < 800; ++i) {
    const int fd = open_connection(server.port());
    if (fd >= 0) idle.push_back(fd);
  }
  std::this_thread::sleep_for(300ms);
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::string reply = ask(server.port(), 3000ms);
    EXPECT_EQ(reply.rfind("HTTP/1.1 404", 0), 0u) << "attempt " << attempt << ": " << reply << "\n"
                                                  << server.log();
  }
  for (const int fd : idle) ::close(fd);
  EXPECT_EQ(server.log().find("accepting a connection failed"), std::string::npos) << server.log();
  EXPECT_NE(server.log().find("closed the longest-idle connection"), std::string::npos)
      << "players' idle connections were closed without a word: " << server.log();
  drop_database(db);
}

TEST(Connections, AClientThatDoesNotReadItsRepliesIsClosedAfterTheWriteTimeout) {
  const std::string db = fresh_database_url("sqlite");
  ServerProcess server(db, {.extra_args = {"--write-timeout", "1"}, .threads = 1});
  const int fd = open_connection(server.port(), 4096);
  ASSERT_GE(fd, 0);
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  // Pipelined requests, never reading a reply: once the buffers on the way are full of
  // replies the server's write is stuck, and the server must reset the connection.
  const std::string request = "GET /status HTTP/1.1\r\nHost: test\r\n\r\n";
  std::string burst;
  for (int i = 0; i < 256; ++i) burst += request;
  const auto until = std::chrono::steady_clock::now() + 60s;
  std::size_t sent = 0;
  bool closed = false;
  while (!closed && std::chrono::steady_clock::now() < until) {
    const std::size_t offset = sent % burst.size();
    const ssize_t n = ::send(fd, burst.data() + offset, burst.size() - offset, MSG_NOSIGNAL);
    if (n >= 0) {
      sent += static_cast<std::size_t>(n);
      continue;
    }
    if (errno == ECONNRESET || errno == EPIPE) {
      closed = true;
      break;
    }
    ASSERT_TRUE(errno == EAGAIN || errno == EWOULDBLOCK) << errno;
    pollfd p{fd, POLLOUT, 0};
    ::poll(&p, 1, 50);
    if (p.revents & (POLLERR | POLLHUP)) closed = true;
  }
  ::close(fd);
  EXPECT_TRUE(closed) << "the connection stayed open";
  drop_database(db);
}

}  // namespace
}  // namespace server::test
