// SQLite backend: one file, WAL journal, foreign keys on, a busy timeout for other processes;
// reads run on each connection's own handle, writes one at a time on a shared writer handle
// that commits bursts of them together (group commit).
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "server/store/store.h"

namespace server::store {

struct SqliteWriter;

class SqliteDatabase : public Database {
 public:
  explicit SqliteDatabase(std::string path);
  ~SqliteDatabase() override;
  std::unique_ptr<Connection> connect() override;
  std::string_view backend() const override { return "sqlite"; }

 private:
  std::string path_;
  std::mutex writer_once_;
  std::shared_ptr<SqliteWriter> writer_;
};

}  // namespace server::store
