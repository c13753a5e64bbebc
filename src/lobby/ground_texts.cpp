// Ground descriptions for the lobby map.
#include "lobby/ground_texts.h"

#include <cstdio>

#include "net/texts.h"

namespace game::lobby {

// Formats the texts that describe a ground from its data and the language strings, without
// touching any object or shared state. A text is rebuilt from the arguments on each call.
std::string shortest_decimal(float value) {
  // Seven significant digits, the precision of a float, without trailing zeros.
  char buffer[32];
  const int n = std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

std::string depth_range_text(float water_level) {
  return shortest_decimal(water_level * 13.0f) + " ~ " + shortest_decimal(water_level * 23.0f) + "m";
}

std::string bottom_text(const MapItem& ground) {
  std::string out;
  auto add = [&](bool flag, int string_no) {
    if (!flag) return;
    // The separator goes in only once something is there, so a ground with rock alone gets no
    // comma.
    if (!out.empty()) out += ", ";
    out += net::string_or_blank(string_no);
  };
  add(ground.sand, 72);
  add(ground.rock, 73);
  add(ground.coral, 74);
  add(ground.grass, 75);
  return out;
}

std::string replace_d1(std::string text, const std::string& with) {
  // The search resumes after the inserted text, so a replacement that itself contains "d1" is not
  // replaced again and the loop ends.
  for (std::size_t at = text.find("d1"); at != std::string::npos; at = text.find("d1", at + with.size()))
    text.replace(at, 2, with);
  return text;
}

std::string lock_text(int ground) {
  return "<color=#FFFF00>" + replace_d1(net::string_or_blank(323), std::to_string(ground)) + "</color>";
}

}  // namespace game::lobby
