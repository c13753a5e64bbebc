// Conversions of operation arguments.
#include "engine/core/arg.h"

#include <charconv>

namespace engine {
namespace {
// Reads an Arg as an int, bool, float or string by testing the alternatives it may hold, with the
// exact type first. The numeric readers pass strings to parse_number, which must consume the whole
// text: "3" gives 3, while "3x", " 3" and "" give the fallback. An empty Arg matches no branch and
// ends at the fallback too.
template <class T>
bool parse_number(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}
}  // namespace

int arg_int(const Arg& arg, int fallback) {
  if (auto* v = std::get_if<int>(&arg)) return *v;
  if (auto* v = std::get_if<bool>(&arg)) return *v ? 1 : 0;
  // Cuts toward zero, so 2.9f gives 2; the string "2.9" gives the fallback, as integer parsing
  // stops at the point.
  if (auto* v = std::get_if<float>(&arg)) return static_cast<int>(*v);
  if (auto* v = std::get_if<std::string>(&arg)) {
    int out = 0;
    if (parse_number(*v, out)) return out;
  }
  return fallback;
}

bool arg_bool(const Arg& arg, bool fallback) {
  if (auto* v = std::get_if<bool>(&arg)) return *v;
  if (auto* v = std::get_if<int>(&arg)) return *v != 0;
  if (auto* v = std::get_if<std::string>(&arg)) {
    if (*v == "true" || *v == "True" || *v == "1") return true;
    if (*v == "false" || *v == "False" || *v == "0") return false;
  }
  return fallback;
}

float arg_float(const Arg& arg, float fallback) {
  if (auto* v = std::get_if<float>(&arg)) return *v;
  if (auto* v = std::get_if<int>(&arg)) return static_cast<float>(*v);
  if (auto* v = std::get_if<std::string>(&arg)) {
    float out = 0;
    if (parse_number(*v, out)) return out;
  }
  return fallback;
}

std::string arg_string(const Arg& arg) {
  if (auto* v = std::get_if<std::string>(&arg)) return *v;
  if (auto* v = std::get_if<int>(&arg)) return std::to_string(*v);
  if (auto* v = std::get_if<bool>(&arg)) return *v ? "true" : "false";
  // std::to_string writes six decimals: 0.5f becomes "0.500000".
  if (auto* v = std::get_if<float>(&arg)) return std::to_string(*v);
  return {};
}

}  // namespace engine
