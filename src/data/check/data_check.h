// The check of the shipped game data: every table read with the real parsers (the strings in
// all five languages), the fixed rows the game relies on, every string number the tables and
// screens use, and fish-choice coverage of every ground. Used by `saltline --check-data`.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace base {
class Resources;
}

namespace data {

// Every problem found, one line each; empty when the data is good.
std::vector<std::string> check_game_data(const base::Resources& resources);

// Prints every problem (or a one-line success note) to `out`; returns the process exit code:
// 0 when the data is good, 1 otherwise.
int run_data_check(const base::Resources& resources, std::ostream& out);

}  // namespace data
