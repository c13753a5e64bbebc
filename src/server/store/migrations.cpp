// Applies the compiled-in SQL migrations that a database has not recorded yet.
#include "server/store/migrations.h"

#include <string>

namespace server::store {

void apply_migrations(Connection& connection) {
  connection.exec_script(
      "CREATE TABLE IF NOT EXISTS schema_migrations (version BIGINT PRIMARY KEY, applied_ms BIGINT NOT "
      "NULL)");
  for (const Migration& m : migrations()) {
    bool applied = false;
    connection.run(TxKind::write, [&](Tx& tx) {
      applied =
          tx.query_one("SELECT version FROM schema_migrations WHERE version = $1", {std::int64_t{m.version}})
              .has_value();
    });
    if (applied) continue;
    // One transaction per file, recorded in the same transaction.
    connection.exec_script("BEGIN;\n" + std::string(m.sql) +
                           "\nINSERT INTO schema_migrations (version, applied_ms) VALUES (" +
                           std::to_string(m.version) + ", 0) ON CONFLICT (version) DO NOTHING;\nCOMMIT;");
  }
}

}  // namespace server::store
