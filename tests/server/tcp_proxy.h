// A TCP proxy on 127.0.0.1 for putting a network fault between the server and its database:
// it forwards, cuts every connection (a reset), or goes silent (stops forwarding and answers
// nothing, with no FIN and no RST, as a partition or a power cut looks from the other side).
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace server::test {

class TcpProxy {
 public:
  explicit TcpProxy(std::uint16_t upstream_port);
  ~TcpProxy();
  TcpProxy(const TcpProxy&) = delete;
  TcpProxy& operator=(const TcpProxy&) = delete;

  std::uint16_t port() const { return port_; }
  // Resets every open connection on both sides; new ones are forwarded.
  void cut();
  // Every open connection, and every new one until heal(), stops being forwarded.
  void go_silent();
  // New connections are forwarded again; those open while silent stay silent.
  void heal();
  // Connections accepted so far.
  int accepted() const { return accepted_; }

 private:
  struct Pair {
    int client, upstream;
    bool silent;
  };
  void loop();
  void wake();

  std::uint16_t upstream_port_;
  std::uint16_t port_ = 0;
  int listener_ = -1;
  int wake_pipe_[2] = {-1, -1};
  std::mutex mutex_;  // guards pairs_ and silent_
  std::vector<Pair> pairs_;
  bool silent_ = false;
  bool cut_ = false;
  std::atomic<bool> stop_{false};
  std::atomic<int> accepted_{0};
  std::thread thread_;
};

}  // namespace server::test
