// The VIP screen's rules: remaining-time texts, the VIP word sent to the server, the announcer
// choice list kept in the settings store, and the perk and VP-pack price tables.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "rules/vip_packs.h"

namespace engine {
class Settings;
}  // namespace engine

namespace game::screens {

// A perk bought with VP: its buttons and labels, its price and the vipinfo type it sends.
struct Perk {
  const char* buy_button;
  int vp_price;  // enabled when VP is above vp_price - 1
  const char* type;
  const char* remain_label;
  std::size_t element;  // remaining hours in vip_info
  const char* off_cover;
  const char* buy_text;
};
inline constexpr std::array<Perk, 4> kPerks = {{
    {"buy_bujuk1", 50, "2", "bujuk1_desc2", 1, "bujuk1_off", "bujuk1_buy_text"},
    {"buy_bujuk2", 70, "3", "bujuk2_desc2", 2, "bujuk2_off", "bujuk2_buy_text"},
    {"buy_my_word", 30, "4", "my_word_remain", 3, "bujuk3_off", "my_word_buy_text"},
    {"buy_announcer", 100, "10", "announcer_remain", 6, "bujuk4_off", "announcer_buy_text"},
}};

// A VP pack bought with sushi, at the normal and at the friend's-code price, and the VP it gives
// (shown on its card as "<vp> VP").
struct VpPack {
  const char* panel;
  const char* button;
  const char* price_label;
  const char* coupon;
  int price;
  int friend_price;
  const char* type;
  std::int64_t vp;
};
inline constexpr std::array<VpPack, 3> kVpPacks = {{
    {"get_vp2", "get_vp2_buy", "vp2_price", "coupon1", 10, 7, "7", rules::kPackVp[1]},
    {"get_vp3", "get_vp3_buy", "vp3_price", "coupon2", 20, 14, "8", rules::kPackVp[2]},
    {"get_vp4", "get_vp4_buy", "vp4_price", "coupon3", 40, 28, "9", rules::kPackVp[3]},
}};
constexpr bool packs_priced_as_the_server_prices_them() {
  for (std::size_t i = 0; i < kVpPacks.size(); ++i)
    if (kVpPacks[i].price != rules::kPackSushi[i + 1] ||
        kVpPacks[i].friend_price != rules::kPackSushiWithCode[i + 1])
      return false;
  return true;
}
static_assert(packs_priced_as_the_server_prices_them());

inline constexpr int kRerollVpAbove = 9;
inline constexpr int kAnnouncerPictures = 137;
inline constexpr std::size_t kAnnouncerChoices = 5;
inline constexpr const char* kAnnouncerKey = "announcer_list_local";
inline constexpr const char* kDefaultWordColor = "D9D9D9";

// " <color=#ff0000>" + string 404 for no time left; otherwise days (string 353) and hours
// (string 354) in green.
std::string remain_text(int hours);
// The vipinfo parameter of the word editor: the word without ";", ";", and the colour when
// it is made of hexadecimal digits only (empty counts as none), else "D9D9D9".
std::string myword_param(std::string_view word, std::string_view color);
// Five announcer picture numbers, each uniform over 1..137.
std::vector<std::string> draw_announcers(engine::Random& random);
// The stored choice list, or a new one drawn and saved when none (or no list of five) is stored.
std::vector<std::string> stored_announcers(engine::Settings& settings, engine::Random& random);
// Saves `list` joined by "," under "announcer_list_local".
void store_announcers(engine::Settings& settings, const std::vector<std::string>& list);

}  // namespace game::screens
