// The table reader: header, line endings, empty cells, strict conversions, error positions.
#include "data/table_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Pins down how table text becomes rows and cells, and how strictly cells become numbers and
// flags. The reader calls back once per row after the header; read_all collects those rows as
// plain strings for the splitting tests, while convert_cell below runs one conversion on a single
// cell. Without an error sink a bad cell ends the read with a TableError; with one, the error is
// recorded and reading continues.
Rows read_all(std::string_view text, data::ReadOptions options = {}) {
  Rows rows;
  data::read_table("t", text, options, [&](const data::TableRow& row) {
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < row.size(); ++i) cells.push_back(row.text(i));
    rows.push_back(cells);
  });
  return rows;
}

// A line feed ends a line rather than separating two, so a final one adds no row, while a blank
// line in the middle is a row with one empty cell. Tabs do separate, so n tabs always give n + 1
// cells. The first line is dropped as the header whatever it holds.
TEST(TableReader, SplitsLinesAndCells) {
  struct Case {
    const char* what;
    std::string_view text;
    Rows rows;
  };
  const Case cases[] = {
      {"final line feed adds no row", "h\na\tb\nc\td\n", {{"a", "b"}, {"c", "d"}}},
      {"last row without line feed", "h\na\tb\nc\td", {{"a", "b"}, {"c", "d"}}},
      {"CRLF line ends", "h\r\na\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
      {"empty cells between tabs count", "h\na\t\t\tb\n", {{"a", "", "", "b"}}},
      {"trailing tab is an empty last cell", "h\na\t\n", {{"a", ""}}},
      {"text kept exactly, spaces included", "h\n a \t\"q\"\n", {{" a ", "\"q\""}}},
      {"header only", "h\n", {}},
      {"header without line feed", "h", {}},
      {"empty text", "", {}},
      {"a blank line is a row", "h\n\na\n", {{""}, {"a"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(read_all(c.text), c.rows) << c.what;
}

TEST(TableReader, QuoteRemovalAndWholeLines) {
  // Quotes go before splitting, so a quoted tab splits like any other.
  EXPECT_EQ(read_all("h\n\"a\tb\"\tsay \"hi\"\r\n", {.remove_quotes = true}), (Rows{{"a", "b", "say hi"}}));
  // With whole_line the tab stays inside the single cell, but the carriage return still goes with
  // the line ending.
  EXPECT_EQ(read_all("h\nK R\tx\r\n", {.whole_line = true}), (Rows{{"K R\tx"}}));
}

// Converts cell 0 of a one-row table with `convert`; nullopt when it throws a TableError.
template <typename T, typename Convert>
std::optional<T> convert_cell(std::string_view cell, Convert convert) {
  std::optional<T> result;
  // An empty cell makes a blank second line, which still counts as a row, so the conversion runs
  // and can fail on it like any other.
  const std::string text = "h\n" + std::string(cell) + "\n";
  try {
    // No error sink is passed, so an error from the conversion leaves read_table and reaches the
    // catch below.
    data::read_table("t", text, {}, [&](const data::TableRow& row) { result = convert(row); });
  } catch (const data::TableError&) {
    return std::nullopt;
  }
  return result;
}

// The whole cell must be the number: spaces and trailing letters are errors, and so is a leading
// plus, although a minus is accepted. 99999999999 does not fit an int and must fail rather than
// wrap round to some other value.
TEST(TableReader, IntegersConvertStrictly) {
  const std::pair<std::string_view, std::optional<int>> cases[] = {{"12", 12},
                                                                   {"-3", -3},
                                                                   {"0", 0},
                                                                   {"1.5", std::nullopt},
                                                                   {"", std::nullopt},
                                                                   {" 1", std::nullopt},
                                                                   {"1 ", std::nullopt},
                                                                   {"1x", std::nullopt},
                                                                   {"+1", std::nullopt},
                                                                   {"99999999999", std::nullopt}};
  for (const auto& [cell, expected] : cases) {
    EXPECT_EQ(convert_cell<int>(cell, [](const data::TableRow& r) { return r.integer(0); }), expected)
        << cell;
  }
}

// Only plain decimal notation with a point is accepted. The digit before the point may be left
// out, as in ".5", but exponents, "inf" and "nan" are refused, so a table cannot bring in a value
// that is not finite by naming it.
TEST(TableReader, DecimalsConvertStrictly) {
  const std::pair<std::string_view, std::optional<float>> cases[] = {
      {"1.25", 1.25f},       {"-0.5", -0.5f},       {"3", 3.0f},           {".5", 0.5f},
      {"1,5", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},    {"inf", std::nullopt},
      {"nan", std::nullopt}, {"1e3", std::nullopt}, {"2.5 ", std::nullopt}};
  for (const auto& [cell, expected] : cases) {
    EXPECT_EQ(convert_cell<float>(cell, [](const data::TableRow& r) { return r.decimal(0); }), expected)
        << cell;
  }
}

// Case is ignored but nothing else is: a trailing space is an error, and so are other common
// spellings such as "1" and "yes".
TEST(TableReader, FlagsAreTrueOrFalseInAnyCase) {
  const std::pair<std::string_view, std::optional<bool>> cases[] = {
      {"True", true},        {"TRUE", true},     {"true", true},
      {"False", false},      {"fAlSe", false},   {"1", std::nullopt},
      {"yes", std::nullopt}, {"", std::nullopt}, {"True ", std::nullopt}};
  for (const auto& [cell, expected] : cases) {
    EXPECT_EQ(convert_cell<bool>(cell, [](const data::TableRow& r) { return r.flag(0); }), expected) << cell;
  }
}

TEST(TableReader, ErrorSinkRecordsEveryBadRowAndGoesOn) {
  data::ErrorSink errors;
  std::vector<int> read;
  data::read_table(
      "t", "h\n1\nx\n3\ny\n", {}, [&](const data::TableRow& r) { read.push_back(r.integer(0)); }, &errors);
  EXPECT_EQ(read, (std::vector<int>{1, 3}));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].line(), 3);
  EXPECT_EQ(errors[1].line(), 5);
  EXPECT_EQ(errors[1].column(), 0);
}

}  // namespace
