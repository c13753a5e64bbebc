// Number labels: "N0" (no decimals) and "N1" (one decimal), with "," between groups of three
// digits and "." before the decimals. Rounded from the exact value of the double, halves away
// from zero (2.5 -> "3", -0.25 -> "-0.3"); a result of zero is written without a sign.
#pragma once

#include <string>
#include <string_view>

namespace engine::ui {

std::string format_n0(double value);
std::string format_n1(double value);
// The same with any number of decimals (0 .. 15).
std::string format_number(double value, int decimals);
// `digits` with "," before each group of three counted from the right: "1234567" ->
// "1,234,567" (a leading "-" stays in front of the groups).
std::string group_thousands(std::string_view digits);

}  // namespace engine::ui
