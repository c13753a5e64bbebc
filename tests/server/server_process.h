// A saltline-server process for the suites that need one of their own: started on 127.0.0.1
// with an OS-chosen port, its stderr kept in a file, killed or stopped by the test.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace server::test {

struct ProcessOptions {
  std::vector<std::string> extra_args;  // after --listen/--db/--threads/--log-level
  std::vector<std::string> prefix;      // a launcher before the binary, e.g. prlimit
  int threads = 4;
  std::string log_level = "warn";
};

class ServerProcess {
 public:
  explicit ServerProcess(const std::string& db_url, const ProcessOptions& options = {});
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  void kill_now();
  // SIGTERM and wait; the exit status, -1 when it did not exit by itself.
  int terminate();
  // SIGTERM and wait at most `wait`; -2 (and a SIGKILL) when it had not exited by then.
  int terminate_within(std::chrono::milliseconds wait);
  const std::string& url() const { return url_; }
  std::uint16_t port() const;
  // The admin listener's port when started with --admin-listen, else 0.
  std::uint16_t admin_port() const { return admin_port_; }
  // What the server wrote to stderr so far.
  std::string log() const;

 private:
  pid_t pid_ = -1;
  std::string url_;
  std::uint16_t admin_port_ = 0;
  std::string log_file_;
};

}  // namespace server::test
