// The fishing scene's log numbers and its reading of the competition state.
#include "fishing/record_text.h"

#include <charconv>
#include <cstdio>

namespace game::fishing {

std::string log_number(float value) {
  // The shortest fixed-point text that reads back as the same float: 20 is "20", not "2e+01".
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  return ec == std::errc() ? std::string(buf, end) : std::to_string(value);
}

bool competition_is_running(const std::vector<std::string>& competition_info) {
  // Raw texts are compared, so a list too short for these elements counts as running.
  return element_text(competition_info, 0) != "-1" && element_text(competition_info, 1) != "0";
}

float competition_time_ratio(const std::vector<std::string>& competition_info) {
  const float total = element_float(competition_info, 11);
  if (total == 0) return 1;
  return element_float(competition_info, 0) / total;
}

}  // namespace game::fishing
