// Reading one tab-separated game table: drops the header, splits lines (LF or CRLF) and cells,
// and converts cells strictly, throwing data::TableError with the table, line and column.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/table_error.h"

namespace data {

// One row of a table, with strict conversions of its cells.
class TableRow {
 public:
  TableRow(std::string_view table, int line, std::vector<std::string_view> cells);

  int line() const { return line_; }
  std::size_t size() const { return cells_.size(); }

  // Throws when the row has fewer than `count` columns.
  void require_columns(std::size_t count) const;
  std::string text(std::size_t column) const;
  int integer(std::size_t column) const;    // decimal, optional leading "-"
  float decimal(std::size_t column) const;  // decimal number with "." as the point, finite
  bool flag(std::size_t column) const;      // "True" / "False", any case

  // A TableError about this row (column = TableError::kNoColumn for the whole line).
  TableError error(int column, std::string problem) const;

 private:
  std::string_view cell(std::size_t column) const;

  std::string_view table_;
  int line_;
  std::vector<std::string_view> cells_;
};

struct ReadOptions {
  bool remove_quotes = false;  // remove every '"' before splitting (string table)
  bool whole_line = false;     // no splitting: the line is the only cell (country table)
};

// Where per-row errors go. With no sink the first bad row throws; with a sink every bad row
// is recorded and skipped, so a check can list all of them (the rows are then not usable).
using ErrorSink = std::vector<TableError>;

// Calls `row_fn` for every row after the header, in file order. A final line feed adds no
// row; a trailing carriage return is removed from each line.
void read_table(std::string_view table, std::string_view text, const ReadOptions& options,
                const std::function<void(const TableRow&)>& row_fn, ErrorSink* errors = nullptr);

}  // namespace data
