// SQLite backend: one file, WAL journal, foreign keys on, a busy timeout for other processes,
// and one writer at a time inside this process (a mutex instead of lock polling).
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "server/store/store.h"

namespace server::store {

class SqliteDatabase : public Database {
 public:
  explicit SqliteDatabase(std::string path);
  std::unique_ptr<Connection> connect() override;
  std::string_view backend() const override { return "sqlite"; }

 private:
  std::string path_;
  std::shared_ptr<std::mutex> write_lock_;
};

}  // namespace server::store
