// PostgreSQL backend over libpq: one connection per thread, SERIALIZABLE transactions,
// statements prepared once per connection, serialization failures reported as conflicts.
#pragma once

#include <memory>
#include <string>

#include "server/store/store.h"

namespace server::store {

class PostgresDatabase : public Database {
 public:
  explicit PostgresDatabase(std::string url);
  std::unique_ptr<Connection> connect() override;
  std::string_view backend() const override { return "postgresql"; }

 private:
  std::string url_;
};

}  // namespace server::store
