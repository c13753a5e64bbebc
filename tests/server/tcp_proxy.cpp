// TcpProxy: one thread polls the listener and the forwarded pairs; silent pairs are simply no
// longer read, so their bytes sit unanswered in the kernel's buffers.
#include "tcp_proxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace server::test {
namespace {

void close_with_reset(int fd) {
  linger hard{1, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
  ::close(fd);
}

bool send_all(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

TcpProxy::TcpProxy(std::uint16_t upstream_port) : upstream_port_(upstream_port) {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 64) != 0 || ::pipe(wake_pipe_) != 0)
    throw std::runtime_error("the test proxy cannot listen");
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { loop(); });
}

TcpProxy::~TcpProxy() {
  stop_ = true;
  wake();
  thread_.join();
  for (const Pair& p : pairs_) {
    ::close(p.client);
    ::close(p.upstream);
  }
  ::close(listener_);
  ::close(wake_pipe_[0]);
  ::close(wake_pipe_[1]);
}

void TcpProxy::wake() {
  const char byte = 1;
  (void)!::write(wake_pipe_[1], &byte, 1);
}

void TcpProxy::cut() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    cut_ = true;
  }
  wake();
  // Done once the loop has taken the request.
  for (;;) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!cut_) return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void TcpProxy::go_silent() {
  std::lock_guard<std::mutex> lock(mutex_);
  silent_ = true;
  for (Pair& p : pairs_) p.silent = true;
}

void TcpProxy::heal() {
  std::lock_guard<std::mutex> lock(mutex_);
  silent_ = false;
}

void TcpProxy::loop() {
  char buffer[65536];
  while (!stop_) {
    std::vector<pollfd> fds{{listener_, POLLIN, 0}, {wake_pipe_[0], POLLIN, 0}};
    std::vector<std::size_t> owners;  // pair of each fd after the first two
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (cut_) {
        for (const Pair& p : pairs_) {
          close_with_reset(p.client);
          close_with_reset(p.upstream);
        }
        pairs_.clear();
        cut_ = false;
      }
      for (std::size_t i = 0; i < pairs_.size(); ++i) {
        if (pairs_[i].silent) continue;
        fds.push_back({pairs_[i].client, POLLIN, 0});
        fds.push_back({pairs_[i].upstream, POLLIN, 0});
        owners.push_back(i);
        owners.push_back(i);
      }
    }
    if (::poll(fds.data(), fds.size(), 100) <= 0) continue;
    if (fds[1].revents & POLLIN) {
      char drain[64];
      (void)!::read(wake_pipe_[0], drain, sizeof drain);
    }
    std::lock_guard<std::mutex> lock(mutex_);
    if (cut_) continue;
    if (fds[0].revents & POLLIN) {
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client >= 0) {
        ++accepted_;
        const int upstream = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(upstream_port_);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(upstream, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
          pairs_.push_back({client, upstream, silent_});
        } else {
          ::close(upstream);
          close_with_reset(client);
        }
      }
    }
    std::vector<std::size_t> closed;
    for (std::size_t k = 2; k < fds.size(); ++k) {
      if (!(fds[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      Pair& p = pairs_[owners[k - 2]];
      if (p.silent) continue;  // went silent meanwhile
      const int from = fds[k].fd;
      const int to = from == p.client ? p.upstream : p.client;
      const ssize_t n = ::recv(from, buffer, sizeof buffer, 0);
      if (n <= 0 || !send_all(to, buffer, static_cast<std::size_t>(n))) closed.push_back(owners[k - 2]);
    }
    // Closing one side closes the other, as a plain relay does.
    for (auto it = closed.rbegin(); it != closed.rend(); ++it) {
      if (*it >= pairs_.size() || pairs_[*it].client < 0) continue;
      ::close(pairs_[*it].client);
      ::close(pairs_[*it].upstream);
      pairs_[*it].client = pairs_[*it].upstream = -1;
    }
    std::erase_if(pairs_, [](const Pair& p) { return p.client < 0; });
  }
}

}  // namespace server::test
