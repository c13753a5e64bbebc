// The optional argument of an operation called by name: from a button binding, a scheduled
// call or a scenario script.
#pragma once

#include <string>
#include <variant>

namespace engine {

using Arg = std::variant<std::monostate, int, bool, float, std::string>;

// Readers that convert where the meaning is plain ("3" as an int, 1 as a bool); a missing or
// unconvertible argument gives the fallback.
int arg_int(const Arg& arg, int fallback = 0);
bool arg_bool(const Arg& arg, bool fallback = false);
float arg_float(const Arg& arg, float fallback = 0.0f);
std::string arg_string(const Arg& arg);

}  // namespace engine
