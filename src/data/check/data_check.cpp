// The whole game-data check and its report for `saltline --check-data`.
#include "data/check/data_check.h"

#include <ostream>

#include "data/check/checks.h"

namespace data {

// Runs the checks in sequence over one set of parsed tables, gathering problems in a shared list
// that run_data_check prints and turns into an exit code. A failed check does not stop the next.
void check_loaded_tables(const LoadedTables& tables, Problems& problems) {
  check_fixed_rows(tables, problems);
  check_string_references(tables, problems);
  check_fish_coverage(tables, problems);
}

std::vector<std::string> check_game_data(const base::Resources& resources) {
  Problems problems;
  // Loading problems go into the list first, so they are printed ahead of what the checks find.
  const LoadedTables tables = load_tables_for_check(resources, problems);
  check_loaded_tables(tables, problems);
  return problems;
}

int run_data_check(const base::Resources& resources, std::ostream& out) {
  const std::vector<std::string> problems = check_game_data(resources);
  if (problems.empty()) {
    out << "game data: all tables are good\n";
    return 0;
  }
  for (const std::string& problem : problems) out << problem << '\n';
  out << "game data: " << problems.size()
      << " problem(s) found; fix the tables under assets/tables and run again\n";
  return 1;
}

}  // namespace data
