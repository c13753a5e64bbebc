// Form value encodings.
#include "net/form.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace game::net {

Form with_fields(Form form, std::initializer_list<engine::http::FormField> more) {
  form.insert(form.end(), more.begin(), more.end());
  return form;
}

std::string encode_int(int value) { return std::to_string(value); }

std::string encode_float(float value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
  // Round to 7 significant digits first; the shortest text that reads back as that float then
  // has at most 7 significant digits (the 7-digit text itself is one such text).
  char seven[32];
  std::snprintf(seven, sizeof seven, "%.7g", static_cast<double>(value));
  float rounded = std::strtof(seven, nullptr);
  if (rounded == 0.0f) rounded = 0.0f;  // no "-0"
  char out[64];
  auto result = std::to_chars(out, out + sizeof out, rounded, std::chars_format::fixed);
  return std::string(out, result.ptr);
}

}  // namespace game::net
