// PostgreSQL backend over libpq: reads on each thread's own connection (REPEATABLE READ, read
// only), writes SERIALIZABLE and combined on a few write lanes (group commit, one savepoint per
// command), every connection in pipeline mode so a statement costs one round trip.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/store/store.h"

namespace server::store {

struct PgLane;

class PostgresDatabase : public Database {
 public:
  // `timeout`: see StoreOptions::timeout.
  PostgresDatabase(std::string url, int write_lanes, std::chrono::milliseconds timeout = {});
  ~PostgresDatabase() override;
  std::unique_ptr<Connection> connect() override;
  std::string_view backend() const override { return "postgresql"; }

  // The lane for a write acting for `affinity` (0: any, in turn).
  PgLane& lane(std::int64_t affinity);

 private:
  std::string url_;
  int lane_count_;
  std::chrono::milliseconds timeout_;
  std::mutex lanes_once_;
  std::vector<std::unique_ptr<PgLane>> lanes_;
  std::atomic<unsigned> next_lane_{0};
};

}  // namespace server::store
