// show_item: buying in the shop. The hook quantity control, the purchase popup, the `buy`
// command (the server decides whether the coins suffice), and closing the popups.
#include "base/text.h"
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

namespace {
constexpr int kBuyingString = 422;
constexpr int kBuyNamedString = 434;  // "Buy d1 for d2 coins?"
constexpr int kBoughtString = 435;    // "You bought d1!"
constexpr int kEquipString = 436;
constexpr int kCloseString = 39;

// The item's name as the popups write it: a hook purchase with its count ("Red Sea Bream Hook ×10").
std::string named(const GearView& gear, ItemKind kind, int count) {
  std::string name = string_text(gear.name_string);
  if (kind == ItemKind::Hook) name += " \u00d7" + std::to_string(count);
  return name;
}

// A text without the "d2" marker passes the second replacement unchanged, which is why the
// one-value "You bought d1!" can leave that argument out.
std::string filled(int string_no, const std::string& d1, const std::string& d2 = "") {
  return base::replace_all(base::replace_all(string_text(string_no), "d1", d1), "d2", d2);
}
}  // namespace

// The count is stepped first because both texts are made from the new value: at price 30 and a new
// count of 10, the price reads 300. The number is looked up among the hooks whatever letter
// param[0] holds, which fits because show_big_item() shows the quantity control for hooks alone.
void show_item::buy_option(bool is_plus) {
  buy_item_count = next_hook_quantity(buy_item_count, is_plus);
  const std::optional<GearView> hook = gear_view(ItemKind::Hook, shown_number());
  if (hook)
    scenekit::set_text(scenekit::find(engine(), "price"),
                       dbreq::addComma(std::to_string(hook->price * buy_item_count)));
  scenekit::set_text(scenekit::child_of(scenekit::canvas_child(engine(), "Item_big_img"), "buy_option/count"),
                     net::pieces_text(std::to_string(buy_item_count)));
}

void show_item::buy_item() {
  engine::Object* popup = scenekit::canvas_child(engine(), "buy_popup");
  scenekit::open_popup(popup);
  // buy_item_ok() disables both buttons and leaves them so; they are enabled again here, or the
  // next purchase could be neither confirmed nor cancelled.
  scenekit::set_interactable(scenekit::child_of(popup, "btn_ok"), true);
  scenekit::set_interactable(scenekit::child_of(popup, "btn_cancel"), true);
  // The question names what is bought, how many and for how much.
  const Menu* menu = param.empty() ? nullptr : menu_of_letter(param[0]);
  const std::optional<GearView> gear = menu ? gear_view(menu->kind, shown_number()) : std::nullopt;
  // Only hooks are bought in quantity. A hook at price 30 with a count of 10 asks for 300 coins;
  // other gear uses its single price.
  const int count = menu && menu->kind == ItemKind::Hook ? buy_item_count : 1;
  // gear holds a value only when menu is not null, so menu->kind can be read in this branch
  // without another test. An unknown letter or number falls back to the general question, string
  // 305.
  scenekit::set_text(scenekit::child_of(popup, "result_text"),
                     gear ? filled(kBuyNamedString, named(*gear, menu->kind, count),
                                   dbreq::addComma(std::to_string(gear->price * count)))
                          : string_text(305));
}

// Splits "b:4" into the menu letter and number 4. A missing colon or unknown letter returns before
// the stored purchase changes; a number without gear returns after storing it, but before the
// popup opens.
void show_item::show_bought(const std::string& item_name) {
  const std::size_t colon = item_name.find(':');
  const Menu* menu = colon == std::string::npos ? nullptr : menu_of_letter(item_name.substr(0, colon));
  if (!menu) return;
  // Kept apart from param, which follows the item shown in the panel: equip_bought() runs later
  // and must equip what was bought, even if another row has been chosen meanwhile.
  bought_kind_ = menu->kind;
  bought_number_ = leading_int(item_name.substr(colon + 1), -1);
  const std::optional<GearView> gear = gear_view(bought_kind_, bought_number_);
  if (!gear) return;
  engine::Object* popup = scenekit::canvas_child(engine(), "bought_popup");
  scenekit::open_popup(popup);
  scenekit::set_sprite(scenekit::child_of(popup, "item_img"), gear->picture);
  // item_name carries no quantity, so the hook count comes from buy_item_count, the member
  // buy_item_ok() also sends.
  const int count = bought_kind_ == ItemKind::Hook ? buy_item_count : 1;
  scenekit::set_text(scenekit::child_of(popup, "text"),
                     filled(kBoughtString, named(*gear, bought_kind_, count)));
  scenekit::set_text(scenekit::child_of(popup, "btn_equip/Text"), string_text(kEquipString));
  scenekit::set_text(scenekit::child_of(popup, "btn_close/Text"), string_text(kCloseString));
}

// Relies on the pair stored by show_bought(); before the first purchase the number is still -1.
void show_item::equip_bought() {
  equip(bought_kind_, bought_number_);
  close_bought();
}

void show_item::close_bought() { scenekit::close_popup(scenekit::canvas_child(engine(), "bought_popup")); }

// Disables both buttons before the command starts, so a second press cannot send another purchase
// while the first is pending. The popup stays open with the waiting text until something closes
// it.
void show_item::buy_item_ok() {
  engine::Object* popup = scenekit::canvas_child(engine(), "buy_popup");
  scenekit::set_interactable(scenekit::child_of(popup, "btn_ok"), false);
  scenekit::set_interactable(scenekit::child_of(popup, "btn_cancel"), false);
  scenekit::set_text(scenekit::child_of(popup, "result_text"), string_text(kBuyingString));
  if (param.size() < 2) {  // nothing shown to buy: nothing to wait for either
    close_popup();
    return;
  }
  const std::string& type = param[0];
  // The letter "d" decides here what buy_item() decides by ItemKind::Hook: whether the quantity or
  // 1 is sent. The two must agree, so changing the hook menu's letter means changing this test as
  // well.
  start_routine(dbreq::buy(type, shown_number(), type == "d" ? buy_item_count : 1));
}

void show_item::close_popup() { scenekit::close_popup(scenekit::canvas_child(engine(), "buy_popup")); }

void show_item::close_popup2() { scenekit::close_popup(scenekit::canvas_child(engine(), "buy_result")); }

}  // namespace game::shop
