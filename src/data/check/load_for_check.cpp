// Reading every table for the check: all bad rows of a table are listed, not only the first.
#include "data/check/checks.h"
#include "data/languages.h"

namespace data {

LoadedTables load_tables_for_check(const base::Resources& resources, Problems& problems) {
  ErrorSink errors;
  LoadedTables tables = load_tables(resources, kAllTables, &errors, game::kLanguageCodes);
  for (const TableError& error : errors) problems.push_back(error.what());
  return tables;
}

}  // namespace data
