// The readers of component setting values: strict types, refusals that name the setting.
#include "engine/core/component_settings.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {

namespace {

[[noreturn]] void wrong(const std::string& where, const char* expected, const nlohmann::json& v) {
  throw std::invalid_argument(where + " must be " + expected + ", got " + v.dump());
}

// A number written as 3.0 is stored as floating point and refused even though its value is whole.
// Comparing as double is exact for the 32-bit bounds callers pass, and a 64-bit value that rounds
// still lands outside them.
bool whole_in(const nlohmann::json& v, double lo, double hi) {
  if (!v.is_number_integer()) return false;
  const double d = v.get<double>();
  return d >= lo && d <= hi;
}

}  // namespace

void read_setting(const nlohmann::json& v, const std::string& where, bool& out) {
  if (!v.is_boolean()) wrong(where, "true or false", v);
  out = v.get<bool>();
}

void read_setting(const nlohmann::json& v, const std::string& where, int& out) {
  // The range check comes before the conversion, which would otherwise narrow silently: 2147483648
  // is refused here.
  if (!whole_in(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))
    wrong(where, "a whole number", v);
  out = v.get<int>();
}

void read_setting(const nlohmann::json& v, const std::string& where, std::uint32_t& out) {
  if (!whole_in(v, 0, std::numeric_limits<std::uint32_t>::max()))
    wrong(where, "a whole number from 0 to 2^32-1", v);
  out = v.get<std::uint32_t>();
}

void read_setting(const nlohmann::json& v, const std::string& where, float& out) {
  // Whole numbers pass too. The limit is tested in double because 1e39 is finite there but too
  // large for a float.
  if (!v.is_number() || !std::isfinite(v.get<double>()) ||
      std::abs(v.get<double>()) > std::numeric_limits<float>::max())
    wrong(where, "a number", v);
  out = v.get<float>();
}

void read_setting(const nlohmann::json& v, const std::string& where, std::string& out) {
  if (!v.is_string()) wrong(where, "a text", v);
  out = v.get<std::string>();
}

void read_setting(const nlohmann::json& v, const std::string& where, std::vector<int>& out) {
  if (!v.is_array()) wrong(where, "an array of whole numbers", v);
  // Collected apart from `out`, so a bad item throws and leaves the old list untouched.
  std::vector<int> values;
  for (const auto& item : v) {
    int n = 0;
    // The count read so far is this item's index: after two items, an error names "[2]".
    read_setting(item, where + "[" + std::to_string(values.size()) + "]", n);
    values.push_back(n);
  }
  out = std::move(values);
}

void read_setting(const nlohmann::json& v, const std::string& where, glm::vec3& out) {
  if (!v.is_array() || v.size() != 3) wrong(where, "[x, y, z]", v);
  glm::vec3 values{};
  // Errors here name the whole setting, not the axis.
  for (int i = 0; i < 3; ++i) read_setting(v[static_cast<std::size_t>(i)], where, values[i]);
  out = values;
}

}  // namespace engine
