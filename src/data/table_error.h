// The error of a game data table that cannot be read as its rows: which table, which line of
// the file (1-based, the header is line 1), which column (0-based) and what is wrong.
#pragma once

#include <stdexcept>
#include <string>

namespace data {

class TableError : public std::runtime_error {
 public:
  static constexpr int kNoLine = 0;     // the problem is the whole table (e.g. missing)
  static constexpr int kNoColumn = -1;  // the problem is the whole line

  TableError(std::string table, int line, int column, std::string problem);

  const std::string& table() const { return table_; }
  int line() const { return line_; }
  int column() const { return column_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string table_;
  int line_;
  int column_;
  std::string problem_;
};

}  // namespace data
