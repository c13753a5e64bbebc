// TableError's message: "table T, line L, column C: problem".
#include "data/table_error.h"

#include <utility>

namespace data {
namespace {

// Builds the what() text of a TableError, leaving out the line or column part when it holds its
// "none" value.
std::string describe(const std::string& table, int line, int column, const std::string& problem) {
  std::string text = "table " + table;
  if (line != TableError::kNoLine) text += ", line " + std::to_string(line);
  if (column != TableError::kNoColumn) text += ", column " + std::to_string(column);
  return text + ": " + problem;
}

}  // namespace

// The base class is initialised first, so describe reads both strings before the members move them
// away.
TableError::TableError(std::string table, int line, int column, std::string problem)
    : std::runtime_error(describe(table, line, column, problem)),
      table_(std::move(table)),
      line_(line),
      column_(column),
      problem_(std::move(problem)) {}

}  // namespace data
