// Fish book habitat texts and the large view's scale.
#include "screens/fishbook/habitat_text.h"

#include <charconv>
#include <vector>

#include "net/texts.h"
#include "scenekit/units.h"
#include "state/texts.h"

namespace game::screens {

// Builds the fish book's habitat line from a fish's depth class and range, with the bottoms added
// for class 3 only, and works out the large view's picture scale from the best size.
std::string habitat_text(const FishItem& fish) {
  std::string text;
  if (fish.waterlevel == 1) text = string_text(313);
  if (fish.waterlevel == 2) text = string_text(314);
  if (fish.waterlevel == 3) text = string_text(315);
  text += " / " + string_text(316) + scenekit::metre_range(fish.waterlevel_min, fish.waterlevel_max);
  if (fish.waterlevel == 3) {
    std::vector<std::string> bottoms;
    if (fish.sand) bottoms.push_back(string_text(72));
    if (fish.rock) bottoms.push_back(string_text(73));
    if (fish.coral) bottoms.push_back(string_text(74));
    if (fish.grass) bottoms.push_back(string_text(75));
    text += " / " + net::joined_list(bottoms);
  }
  return text;
}

float fishview_scale(std::string_view best_size_cm) {
  int size = 0;
  // from_chars stops at the first character that is no digit, so "45cm" reads as 45 and gives
  // 0.95. Text without a leading number leaves size at 0, which gives the smallest picture for an
  // uncaught fish's "0", 0.5.
  std::from_chars(best_size_cm.data(), best_size_cm.data() + best_size_cm.size(), size);
  return static_cast<float>(size) / 100.0f + 0.5f;
}

}  // namespace game::screens
