// Drawing the purchase and rod-upgrade answers in the shop and the rig screen.
#include "shop/purchase_news.h"

#include <string>
#include <vector>

#include "engine/ui/number_format.h"
#include "net/texts.h"
#include "scenekit/objects.h"
#include "state/variables.h"

namespace game::shop {

namespace {

// The owned counts a shop row of `kind` shows; null for rods, whose rows show no count.
const std::vector<std::string>* counted_list(const std::string& kind) {
  if (kind == "b") return &variables.owned_float;
  if (kind == "c") return &variables.owned_weight;
  if (kind == "d") return &variables.owned_hook;
  return nullptr;
}

void draw_purchase(engine::Engine& engine, const net::PurchaseNews& news, const ShopSteps& steps) {
  if (news.refused) {
    engine::Object* result = scenekit::child_of(engine, "Canvas", "buy_result");
    scenekit::show(result);
    scenekit::set_text(scenekit::child_of(result, "result_text"), net::string_n(35));
    return;
  }
  if (const auto* counts = counted_list(news.kind);
      counts && news.item_no >= 0 && static_cast<std::size_t>(news.item_no) < counts->size()) {
    // The shop row "<letter>:<item_no>" shows the new count in its child "count".
    scenekit::set_text(scenekit::child_of(engine, news.kind + ":" + std::to_string(news.item_no), "count"),
                       (*counts)[static_cast<std::size_t>(news.item_no)]);
  }
  scenekit::restart_sound(engine, "buy");
  scenekit::set_text(scenekit::find(engine, "my_coin"),
                     engine::ui::group_thousands(std::to_string(variables.my_coin)));
  if (news.kind == "a" && steps.select_menu) steps.select_menu(0);
  if (steps.show_bought) steps.show_bought(news.kind + ":" + std::to_string(news.item_no));
}

void draw_rod_upgrade(engine::Engine& engine, const ShopSteps& steps) {
  scenekit::restart_sound(engine, "buy");
  if (steps.view_rod_lv) steps.view_rod_lv();
  if (steps.show_result) steps.show_result();
  scenekit::set_interactable(scenekit::find(engine, "combine_btn"), false);
}

}  // namespace

void draw_purchase_news(engine::Engine& engine, const net::ReplyNews& news, const ShopSteps& steps) {
  if (std::holds_alternative<net::PurchaseEndedNews>(news))
    scenekit::hide(scenekit::child_of(engine, "Canvas", "buy_popup"));
  if (const auto* purchase = std::get_if<net::PurchaseNews>(&news)) draw_purchase(engine, *purchase, steps);
  if (std::holds_alternative<net::RodUpgradeNews>(news)) draw_rod_upgrade(engine, steps);
}

}  // namespace game::shop
