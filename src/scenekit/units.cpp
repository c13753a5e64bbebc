// Measures and levels as every screen writes them.
#include "scenekit/units.h"

#include <cstdlib>

#include "engine/ui/number_format.h"

namespace game::scenekit {

// Turns numbers and server text into measures and levels with their unit; the text form of metres
// hands a parsed number to the numeric form, so both come out with the same decimals.
std::string metres(double value) { return engine::ui::format_n1(value) + " m"; }

std::string metre_range(double low, double high) {
  return engine::ui::format_n1(low) + " ~ " + engine::ui::format_n1(high) + " m";
}

std::string metres(std::string_view value) {
  // strtod needs a terminated string, which a string_view does not promise.
  const std::string text(value);
  if (text.empty()) return text;
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  // The whole text has to be a number: "7" becomes "7.0 m", while "5~7" stops the parse at "~" and
  // is kept as "5~7 m".
  if (end != text.c_str() + text.size()) return text + " m";
  return metres(number);
}

std::string centimetres(int value) { return std::to_string(value) + " cm"; }

std::string centimetres(std::string_view value) {
  // The unit comes off before it is put back, so "45cm" and "45 cm" both give "45 cm"; "cm" alone
  // gives no text.
  if (value.size() >= 2 && value.substr(value.size() - 2) == "cm") value.remove_suffix(2);
  while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
  if (value.empty()) return {};
  return std::string(value) + " cm";
}

std::string level_text(int level) { return "Lv " + std::to_string(level); }

std::string level_text(std::string_view level) { return "Lv " + std::string(level); }

}  // namespace game::scenekit
