// Lenient readers of the game state's text lists for the fishing scene.
#include "fishing/record_text.h"

#include <charconv>
#include <cstdio>

#include "state/variables.h"

namespace game::fishing {

namespace {
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return text;
}
}  // namespace

int element_int(const std::vector<std::string>& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return 0;
  const std::string_view text = trimmed(list[static_cast<std::size_t>(index)]);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

float element_float(const std::vector<std::string>& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return 0;
  const std::string_view text = trimmed(list[static_cast<std::size_t>(index)]);
  float value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

std::string element_text(const std::vector<std::string>& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return {};
  return list[static_cast<std::size_t>(index)];
}

void add_to_element(std::vector<std::string>& list, int index, int delta) {
  if (index < 0) return;
  if (list.size() <= static_cast<std::size_t>(index)) list.resize(static_cast<std::size_t>(index) + 1, "0");
  list[static_cast<std::size_t>(index)] = std::to_string(element_int(list, index) + delta);
}

std::string string_text(int n) {
  if (n < 0 || static_cast<std::size_t>(n) >= variables.stringlist.size()) return {};
  return variables.stringlist[static_cast<std::size_t>(n)].str;
}

std::string log_number(float value) {
  // The shortest fixed-point text that reads back as the same float: 20 is "20", not "2e+01".
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  return ec == std::errc() ? std::string(buf, end) : std::to_string(value);
}

bool competition_is_running(const std::vector<std::string>& competition_info) {
  return element_text(competition_info, 0) != "-1" && element_text(competition_info, 1) != "0";
}

float competition_time_ratio(const std::vector<std::string>& competition_info) {
  const float total = element_float(competition_info, 11);
  if (total == 0) return 1;
  return element_float(competition_info, 0) / total;
}

}  // namespace game::fishing
