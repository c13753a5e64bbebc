// VIP remaining times, the VIP word parameter and the announcer choice list.
#include "screens/vip/vip_rules.h"

#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/core/text.h"
#include "state/texts.h"

namespace game::screens {

// Holds the VIP screen's text and choice rules: remaining time as coloured text, the word editor's
// parameter, and the five announcer choices. In the time text a zero part is left out, so 50 hours
// reads as 2 days and 2 hours but 48 as 2 days alone. stored_announcers returns the saved choices
// or has draw_announcers make new ones, and store_announcers writes the comma-joined form it reads
// back.
std::string remain_text(int hours) {
  if (hours <= 0) return " <color=#ff0000>" + string_text(404) + "</color>";
  std::string text = " <color=#00ff00>";
  if (hours >= 24) text += std::to_string(hours / 24) + string_text(353) + " ";
  if (hours % 24 > 0) text += std::to_string(hours % 24) + string_text(354);
  return text + "</color>";
}

std::string myword_param(std::string_view word, std::string_view color) {
  std::string clean;
  for (char c : word)
    if (c != ';') clean += c;
  std::string shade(color.empty() ? std::string_view(kDefaultWordColor) : color);
  // A single other character rejects the whole colour: "#FF0000" falls back to the default because
  // of its "#".
  const bool valid = shade.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
  return clean + ";" + (valid ? shade : std::string(kDefaultWordColor));
}

std::vector<std::string> draw_announcers(engine::Random& random) {
  std::vector<std::string> list;
  // Draws are independent, so the same picture can appear twice in one list.
  for (std::size_t i = 0; i < kAnnouncerChoices; ++i)
    list.push_back(std::to_string(random.RandInt(1, kAnnouncerPictures + 1)));
  return list;
}

std::vector<std::string> stored_announcers(engine::Settings& settings, engine::Random& random) {
  if (settings.has_key(kAnnouncerKey)) {
    std::vector<std::string> list = engine::split(settings.get_string(kAnnouncerKey), ',');
    if (list.size() == kAnnouncerChoices) return list;
  }
  // None stored, or a damaged list that would leave choice buttons without a picture.
  std::vector<std::string> list = draw_announcers(random);
  // Saved at once, so the next call returns this same list.
  store_announcers(settings, list);
  return list;
}

void store_announcers(engine::Settings& settings, const std::vector<std::string>& list) {
  std::string joined;
  for (const auto& n : list) joined += (joined.empty() ? "" : ",") + n;
  settings.set_string(kAnnouncerKey, joined);
  settings.save();
}

}  // namespace game::screens
