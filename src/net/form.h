// The request form of a server command: ordered (name, value) text fields, and the value
// encodings the server expects (integers in plain decimal, floats in their shortest text of
// at most 7 significant digits, whole numbers rounded with halves to even).
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/http_client.h"
#include "rules/catch_rules.h"

namespace game::net {

using Form = std::vector<engine::http::FormField>;

// `form` followed by `more`.
Form with_fields(Form form, std::initializer_list<engine::http::FormField> more);

// Decimal text of `value`: "12", "-3", "0".
std::string encode_int(int value);
// Shortest decimal text of `value` with at most 7 significant digits, "." as the separator and
// no exponent: 12.5f -> "12.5", 3.0f -> "3", 0.1f -> "0.1", -1.0f -> "-1".
std::string encode_float(float value);
// Nearest integer, halves to the even neighbour (the shared rule of rules/catch_rules.h).
using rules::round_half_even;

}  // namespace game::net
