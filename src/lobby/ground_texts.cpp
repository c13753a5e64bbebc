// Ground descriptions for the lobby map.
#include "lobby/ground_texts.h"

#include <vector>

#include "net/texts.h"
#include "scenekit/units.h"

namespace game::lobby {

// Builds the ground descriptions of the lobby map from a ground's values and the numbered strings.
// The functions return text and touch no scene object; lock_text uses replace_d1 to put its number
// in.
std::string depth_range_text(float water_level) {
  return scenekit::metre_range(water_level * 13.0f, water_level * 23.0f);
}

std::string bottom_text(const MapItem& ground) {
  std::vector<std::string> bottoms;
  if (ground.sand) bottoms.push_back(string_text(72));
  if (ground.rock) bottoms.push_back(string_text(73));
  if (ground.coral) bottoms.push_back(string_text(74));
  if (ground.grass) bottoms.push_back(string_text(75));
  return net::joined_list(bottoms);
}

std::string replace_d1(std::string text, const std::string& with) {
  // The search goes on behind the inserted text, so a replacement that itself contains "d1" cannot
  // loop forever. With "12" inserted at position 6 it resumes at 8.
  for (std::size_t at = text.find("d1"); at != std::string::npos; at = text.find("d1", at + with.size()))
    text.replace(at, 2, with);
  return text;
}

std::string lock_text(int ground) {
  // String 446 is the singular of 323 ("Catch 1 kind of fish to open").
  const std::string text =
      ground == 1 ? string_text(446) : replace_d1(string_text(323), std::to_string(ground));
  return "<color=#FFFF00>" + text + "</color>";
}

}  // namespace game::lobby
