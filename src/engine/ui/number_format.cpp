// "N0" / "N1" number formatting from the exact decimal value of a double, halves away from
// zero, with "," group separators.
#include "engine/ui/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace engine::ui {

namespace {

// Fraction digits that hold any double's binary fraction exactly (2^-1074 has 1074 of them).
constexpr int kExactFractionDigits = 1100;

// The decimal expansion of `magnitude` with at least `digits` fraction digits, exact in its
// first `digits` fraction digits (printf rounds only its last printed digit). A print with a
// few spare digits is exact there unless the spare digits all came out 0, which a carry from
// a run of 9s could have caused, or the value ends within them (it has no more binary
// fraction digits than that print has decimals); only the carry case prints all the digits.
std::string fraction_digits(double magnitude, int digits) {
  constexpr int kSpareDigits = 20;
  const int printed = digits + kSpareDigits;
  char quick[400 + 16 + kSpareDigits];
  std::snprintf(quick, sizeof quick, "%.*f", printed, magnitude);
  const std::string text(quick);
  const std::size_t spare = text.find('.') + 1 + static_cast<std::size_t>(digits);
  if (text.find_first_not_of('0', spare) != std::string::npos) return text;
  const double scaled = std::ldexp(magnitude, printed);
  if (std::floor(magnitude) == magnitude || (std::isfinite(scaled) && std::floor(scaled) == scaled))
    return text;
  std::vector<char> buffer(400 + kExactFractionDigits);
  std::snprintf(buffer.data(), buffer.size(), "%.*f", kExactFractionDigits, magnitude);
  return std::string(buffer.data());
}

}  // namespace

std::string format_number(double value, int decimals) {
  if (decimals < 0 || decimals > 15) throw std::invalid_argument("format_number: decimals must be 0 to 15");
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

  const std::string exact = fraction_digits(std::fabs(value), decimals + 1);
  const std::size_t point = exact.find('.');
  // Kept digits (integer part and `decimals` fraction digits) and the first dropped digit.
  std::string kept = exact.substr(0, point) + exact.substr(point + 1, static_cast<std::size_t>(decimals));
  const char first_dropped = exact[point + 1 + static_cast<std::size_t>(decimals)];

  if (first_dropped >= '5') {  // the exact rest is at least one half: away from zero
    int i = static_cast<int>(kept.size()) - 1;
    for (; i >= 0; --i) {
      if (kept[static_cast<std::size_t>(i)] == '9') {
        kept[static_cast<std::size_t>(i)] = '0';
      } else {
        ++kept[static_cast<std::size_t>(i)];
        break;
      }
    }
    if (i < 0) kept.insert(kept.begin(), '1');
  }

  const std::size_t int_len = kept.size() - static_cast<std::size_t>(decimals);
  std::string out = group_thousands(kept.substr(0, int_len));
  if (decimals > 0) out += "." + kept.substr(int_len);
  const bool zero = std::all_of(kept.begin(), kept.end(), [](char c) { return c == '0'; });
  if (value < 0 && !zero) out.insert(out.begin(), '-');
  return out;
}

std::string group_thousands(std::string_view digits) {
  std::string out;
  if (!digits.empty() && digits.front() == '-') {
    out += '-';
    digits.remove_prefix(1);
  }
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string format_n0(double value) { return format_number(value, 0); }
std::string format_n1(double value) { return format_number(value, 1); }

}  // namespace engine::ui
