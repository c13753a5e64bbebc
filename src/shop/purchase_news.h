// The shop's drawing of the purchase and rod-upgrade answers, from the game state and the
// news: the purchase popup closes, a refusal shows in the result popup, a purchase updates
// the row's count and the coins with the purchase sound, an upgrade locks the upgrade button.
#pragma once

#include <functional>
#include <string>

#include "net/screen_news.h"

namespace engine {
class Engine;
}

namespace game::shop {

// The shop controller's (show_item's) steps the answers take, each called when set.
struct ShopSteps {
  std::function<void(int menu)> select_menu;
  std::function<void(const std::string& item_name)> show_bought;  // "b:4"
  std::function<void()> view_rod_lv;
  std::function<void()> show_result;
};

// Draws the shop's part of a reply's news with the controller's `steps`; news of other
// screens changes nothing.
void draw_purchase_news(engine::Engine& engine, const net::ReplyNews& news, const ShopSteps& steps);

}  // namespace game::shop
