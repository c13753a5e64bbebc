// PostgreSQL backend over libpq: reads REPEATABLE READ, read only (on the caller's connection,
// or handed to read lanes), writes SERIALIZABLE and combined on a few write lanes (group commit,
// one savepoint per command), each lane with its own thread; every connection in pipeline mode
// so a statement costs one round trip.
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
struct PgReadLanes;

class PostgresDatabase : public Database {
 public:
  // `timeout`: see StoreOptions::timeout.
  // `read_lanes`: see StoreOptions::read_lanes.
  PostgresDatabase(std::string url, int write_lanes, std::chrono::milliseconds timeout = {},
                   int read_lanes = StoreOptions{}.read_lanes);
  ~PostgresDatabase() override;
  std::unique_ptr<Connection> connect() override;
  std::string_view backend() const override { return "postgresql"; }

  // The lane for a write acting for `affinity` (0: any, in turn).
  PgLane& lane(std::int64_t affinity);
  // The lanes of the reads handed off (opened with the first connection); null without any.
  PgReadLanes* read_lanes();

 private:
  std::string url_;
  int lane_count_;
  int read_lane_count_;
  std::chrono::milliseconds timeout_;
  std::unique_ptr<PgReadLanes> read_lanes_;
  std::mutex lanes_once_;
  std::vector<std::unique_ptr<PgLane>> lanes_;
  std::atomic<unsigned> next_lane_{0};
};

}  // namespace server::store
