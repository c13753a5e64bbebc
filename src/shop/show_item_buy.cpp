// show_item: buying in the shop. The hook quantity control, the purchase popup, the `buy`
// command (the server decides whether the coins suffice), and closing the popups.
#include "engine/core/object.h"
#include "net/dbreq.h"
#include "net/texts.h"
#include "scenekit/objects.h"
#include "scenekit/popup.h"
#include "shop/gear.h"
#include "shop/hook_quantity.h"
#include "shop/menus.h"
#include "shop/show_item.h"
#include "state/variables.h"

namespace game::shop {

namespace sk = scenekit;

namespace {
constexpr int kBuyQuestionString = 305;
constexpr int kBuyingString = 422;
}  // namespace

void show_item::buy_option(bool is_plus) {
  buy_item_count = next_hook_quantity(buy_item_count, is_plus);
  const std::optional<GearView> hook = gear_view(ItemKind::Hook, shown_number());
  if (hook)
    sk::set_text(sk::find(engine(), "price"), dbreq::addComma(std::to_string(hook->price * buy_item_count)));
  sk::set_text(sk::child_of(sk::canvas_child(engine(), "Item_big_img"), "buy_option/count"),
               net::pieces_text(std::to_string(buy_item_count)));
}

void show_item::buy_item() {
  engine::Object* popup = sk::canvas_child(engine(), "buy_popup");
  sk::open_popup(popup);
  sk::set_interactable(sk::child_of(popup, "btn_ok"), true);
  sk::set_interactable(sk::child_of(popup, "btn_cancel"), true);
  sk::set_text(sk::child_of(popup, "result_text"), net::string_or_blank(kBuyQuestionString));
}

void show_item::buy_item_ok() {
  engine::Object* popup = sk::canvas_child(engine(), "buy_popup");
  sk::set_interactable(sk::child_of(popup, "btn_ok"), false);
  sk::set_interactable(sk::child_of(popup, "btn_cancel"), false);
  sk::set_text(sk::child_of(popup, "result_text"), net::string_or_blank(kBuyingString));
  if (param.size() < 2) {  // nothing shown to buy: nothing to wait for either
    close_popup();
    return;
  }
  const std::string& type = param[0];
  start_routine(dbreq::buy(type, shown_number(), type == "d" ? buy_item_count : 1));
}

void show_item::close_popup() { sk::close_popup(sk::canvas_child(engine(), "buy_popup")); }

void show_item::close_popup2() { sk::close_popup(sk::canvas_child(engine(), "buy_result")); }

}  // namespace game::shop
