// Shared text composition of the social and progress screens.
#include "screens/screen_texts.h"

#include "net/texts.h"

namespace game::screens {

std::string str(int n) { return string_text(n); }

std::string replace_all(std::string text, std::string_view what, std::string_view with) {
  if (what.empty()) return text;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

std::string colored(std::string_view hex, std::string_view text) {
  std::string out = "<color=#";
  out += hex;
  out += ">";
  out += text;
  out += "</color>";
  return out;
}

}  // namespace game::screens
