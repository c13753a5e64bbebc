// The one way screens write measures and levels: metres with one decimal ("13.0 m", a range
// "5.2 ~ 9.2 m"), centimetres whole ("30 cm"), levels "Lv 1".
#pragma once

#include <string>
#include <string_view>

namespace game::scenekit {

std::string metres(double value);
std::string metre_range(double low, double high);
// `value` as the server or a table writes it ("7", "7.25"); text that is not a number stays as
// it is, with the unit; no text stays empty.
std::string metres(std::string_view value);
std::string centimetres(int value);
// A size as the server writes it ("45", or "45cm" with the unit stuck on): "45 cm"; no text
// stays empty.
std::string centimetres(std::string_view value);
std::string level_text(int level);
std::string level_text(std::string_view level);

}  // namespace game::scenekit
