// A throwaway PostgreSQL cluster for the tests that change its settings or cut it off: made
// with initdb in a temporary folder, listening on a free port of 127.0.0.1, removed at the end.
#pragma once

#include <cstdint>
#include <string>

namespace server::test {

class PgCluster {
 public:
  // Throws std::runtime_error when PostgreSQL is not installed or does not start.
  PgCluster();
  ~PgCluster();
  PgCluster(const PgCluster&) = delete;
  PgCluster& operator=(const PgCluster&) = delete;

  std::uint16_t port() const { return port_; }
  // postgresql://postgres@127.0.0.1:PORT/postgres, or through another port (a proxy's).
  std::string url(std::uint16_t via_port = 0) const;
  // Runs SQL as the superuser; the first row's first cell ("" when none). Throws on error.
  std::string admin(const std::string& sql) const;

 private:
  void start();  // initdb and pg_ctl start in dir_
  std::string bin_, dir_;
  std::uint16_t port_ = 0;
};

// A free TCP port of 127.0.0.1 (free when asked).
std::uint16_t free_port();

}  // namespace server::test
