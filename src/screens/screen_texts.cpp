// Colour wrapping for the social and progress screens.
#include "screens/screen_texts.h"

namespace game::screens {

std::string colored(std::string_view hex, std::string_view text) {
  std::string out = "<color=#";
  out += hex;
  out += ">";
  out += text;
  out += "</color>";
  return out;
}

}  // namespace game::screens
