// By-name access to game::variables for scripts. Text forms: ints decimal, bools
// "true"/"false", floats shortest round-trip, string lists and the float array joined by ",",
// lists of records as their length (read only). Absent strings and empty lists read as nullopt.
#pragma once

#include <optional>
#include <string>
#include <string_view>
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
// Every field name, in record order.
std::vector<std::string_view> variable_names();

}  // namespace game
