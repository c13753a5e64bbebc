// Schema migrations: the numbered SQL files under migrations/, shared by both backends,
// applied in order once each and recorded in the schema_migrations table.
#pragma once

#include <string_view>
#include <vector>

#include "server/store/store.h"

namespace server::store {

struct Migration {
  int version;
  std::string_view sql;
};

// Every migration, lowest version first (compiled in from the SQL files).
const std::vector<Migration>& migrations();

// Applies the migrations the database has not seen yet.
void apply_migrations(Connection& connection);

}  // namespace server::store
