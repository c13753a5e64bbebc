// Line and cell splitting and strict cell conversion for the game tables.
#include "data/table_reader.h"
#include "base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace data {
namespace {

// Splits a table text into rows and converts their cells strictly. read_table cuts the text line
// by line, wraps the cells in a TableRow and hands it to the callback, which pulls typed values
// out by column. A failed conversion throws a TableError carrying the row's table and line, and
// read_table either lets it pass or stores it in the sink and goes on.
std::string quoted(std::string_view cell) { return "\"" + std::string(cell) + "\""; }

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

}  // namespace

// Cells are views, so a row must not outlive the text they point into.
TableRow::TableRow(std::string_view table, int line, std::vector<std::string_view> cells)
    : table_(table), line_(line), cells_(std::move(cells)) {}

TableError TableRow::error(int column, std::string problem) const {
  return TableError(std::string(table_), line_, column, std::move(problem));
}

void TableRow::require_columns(std::size_t count) const {
  if (cells_.size() < count) {
    // The column reported is the first missing one: with 5 cells and 7 required, cells 0 to 4
    // exist and the error names column 5.
    throw error(static_cast<int>(cells_.size()), "the row has " + std::to_string(cells_.size()) +
                                                     " columns, the table reads " + std::to_string(count));
  }
}

std::string_view TableRow::cell(std::size_t column) const {
  if (column >= cells_.size()) {
    throw error(static_cast<int>(column), "the row has only " + std::to_string(cells_.size()) + " columns");
  }
  return cells_[column];
}

std::string TableRow::text(std::size_t column) const { return std::string(cell(column)); }

int TableRow::integer(std::size_t column) const {
  const std::string_view c = cell(column);
  int value = 0;
  const auto [end, ec] = std::from_chars(c.data(), c.data() + c.size(), value);
  // from_chars stops at the first character that does not fit, so the end check is what rejects
  // "12a"; an overflowing value is caught through `ec`.
  if (c.empty() || ec != std::errc() || end != c.data() + c.size()) {
    throw error(static_cast<int>(column), quoted(c) + " is not a decimal integer");
  }
  return value;
}

float TableRow::decimal(std::size_t column) const {
  const std::string_view c = cell(column);
  float value = 0;
  // The fixed format takes no exponent: "1e3" stops at the "e" and fails the end check. "inf" and
  // "nan" do parse, hence the isfinite test.
  const auto [end, ec] = std::from_chars(c.data(), c.data() + c.size(), value, std::chars_format::fixed);
  if (c.empty() || ec != std::errc() || end != c.data() + c.size() || !std::isfinite(value)) {
    throw error(static_cast<int>(column), quoted(c) + " is not a decimal number");
  }
  return value;
}

bool TableRow::flag(std::size_t column) const {
  const std::string_view c = cell(column);
  if (equals_ignoring_case(c, "true")) return true;
  if (equals_ignoring_case(c, "false")) return false;
  throw error(static_cast<int>(column), quoted(c) + " is not True or False");
}

void read_table(std::string_view table, std::string_view text, const ReadOptions& options,
                const std::function<void(const TableRow&)>& row_fn, ErrorSink* errors) {
  std::size_t start = 0;
  int line_number = 0;
  // Reused for each line; with remove_quotes the cells point into it, so they are valid only
  // during the callback.
  std::string unquoted;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // Without a final line feed this goes past the end of the text and ends the loop.
    start = end + 1;
    ++line_number;
    if (line_number == 1) continue;  // header
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (options.remove_quotes) {
      unquoted.assign(line);
      std::erase(unquoted, '"');
      line = unquoted;
    }
    std::vector<std::string_view> cells =
        options.whole_line ? std::vector<std::string_view>{line} : base::split_views(line, '\t');
    const TableRow row(table, line_number, std::move(cells));
    if (errors == nullptr) {
      row_fn(row);
      continue;
    }
    // Only TableError is recorded; other exceptions leave read_table even with a sink.
    try {
      row_fn(row);
    } catch (const TableError& e) {
      errors->push_back(e);
    }
  }
}

}  // namespace data
