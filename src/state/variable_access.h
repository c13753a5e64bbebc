// By-name access to game::variables for scripts. Text forms: ints decimal, bools
// "true"/"false", floats shortest round-trip, string lists and the float array joined by ",",
// lists of records as their length (read only). Absent strings and empty lists read as nullopt.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace game {

// The field's value as text; nullopt when absent or when no field has that name.
std::optional<std::string> read_variable(std::string_view name);
// Sets the field from text; false (nothing changed) for an unknown or read-only name or a
// text that does not convert. A string list takes the text split on "," ("" = one empty
// element); the float array takes exactly 12 numbers.
bool write_variable(std::string_view name, std::string_view text);
// True when a field of that name can be read.
bool has_variable(std::string_view name);
// The number of rows of a list of records (table rows, mails, ranks).
struct RowCount {
  std::size_t rows = 0;
};
// A field's value with its type: a number, a boolean, a text (nullopt when absent), a string
// list, the float array, or a list of records by its length.
using VariableValue = std::variant<int, float, bool, std::optional<std::string>, std::vector<std::string>,
                                   std::vector<float>, RowCount>;
// Every field by name with its typed value, in record order.
std::vector<std::pair<std::string_view, VariableValue>> variable_values();
// Every field name, in record order.
std::vector<std::string_view> variable_names();

}  // namespace game
