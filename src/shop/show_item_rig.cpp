// show_item: the rig screen's operations. Equipping the shown item (and telling the server),
// and the rod upgrade: the upgrade button's cost and state, the `rod_upgrade` command, the
// result panel that raises the rod's values by one level, and its confirmation.
#include "engine/core/object.h"
#include "net/dbreq.h"
#include "net/texts.h"
#include "scenekit/objects.h"
#include "scenekit/tint.h"
#include "scenekit/units.h"
#include "shop/gear.h"
#include "shop/menus.h"
#include "shop/rod_values.h"
#include "shop/show_item.h"
#include "state/variables.h"

namespace game::shop {

namespace {
// The upgrade runs through these methods in order: view_rod_lv prices it and sets the button,
// upgrade disables the button and starts the request, show_result raises the local rod record and
// displays it, and upgrade_confirm goes back to the menu. Equipping is separate: equip writes the
// number into variables, starts the request and refreshes the summary. The methods share their
// state through variables, above all owned_rod_lv, my_coin and rodlist.
constexpr long long kUpgradeCoinsPerLevel = 100000;
const engine::ui::Color kCoinIconAffordable{1, 1, 1, 1};
const engine::ui::Color kCoinIconDimmed{1, 1, 1, 0.3f};

// Levels are kept as text. A rod with no entry in owned_rod_lv counts as level 0, which also makes
// its upgrade cost 0.
int rod_level(int rod) {
  const std::vector<std::string>& levels = variables.owned_rod_lv;
  return rod >= 0 && rod < static_cast<int>(levels.size())
             ? leading_int(levels[static_cast<std::size_t>(rod)])
             : 0;
}
}  // namespace

void show_item::equip_item() {
  // Both elements of param must be present: the first picks the menu here, and the second is what
  // upgrade sends.
  if (param.size() < 2) return;
  if (const Menu* menu = menu_of_letter(param[0])) equip(menu->kind, shown_number());
}

void show_item::equip(ItemKind kind, int number) {
  // A kind without a case changes no variable, yet the request and the refresh below still run.
  switch (kind) {
    case ItemKind::Rod:
      variables.my_rod_index = number;
      break;
    case ItemKind::Float:
      variables.my_float_index = number;
      break;
    case ItemKind::Sinker:
      variables.my_weight_index = number;
      break;
    case ItemKind::Hook:
      variables.my_hook_index = number;
      break;
    case ItemKind::Depth:
      variables.my_waterlevel = number;
      break;
  }
  // The variable must be written before this point, because the "show_menu" operation below
  // redraws the summary from variables.
  start_routine(dbreq::equip());
  scenekit::call_operation(scenekit::find(engine(), "menu_back"), "show_menu", "show_menu");
}

void show_item::equip_req() { start_routine(dbreq::equip()); }

void show_item::view_rod_lv() {
  const int rod = shown_number();
  engine::Object* button = scenekit::canvas_child(engine(), "combine_btn");
  const int copies = owned_count(ItemKind::Rod, rod);
  // Level 3 costs 3 * 100000 = 300000 coins.
  const long long cost = rod_level(rod) * kUpgradeCoinsPerLevel;
  // One copy is the rod being upgraded, so only the others are shown as available.
  scenekit::set_text(scenekit::child_of(button, "rod_num"), std::to_string(copies - 1));
  scenekit::set_text(scenekit::child_of(button, "coin"), dbreq::addComma(std::to_string(cost)));
  // Having exactly the cost is enough: at level 3, two copies and 300000 coins enable the button.
  const bool can_upgrade = copies >= 2 && variables.my_coin >= cost;
  scenekit::set_interactable(button, can_upgrade);
  scenekit::set_image_color(scenekit::child_of(button, "coin_img"),
                            can_upgrade ? kCoinIconAffordable : kCoinIconDimmed);
}

void show_item::upgrade() {
  // Disabled before the request starts, so a second press cannot start another one; view_rod_lv
  // sets the button's state again.
  scenekit::set_interactable(scenekit::canvas_child(engine(), "combine_btn"), false);
  if (param.size() < 2) return;
  start_routine(dbreq::rod_upgrade(param[1]));
}

void show_item::show_result() {
  const int rod = shown_number();
  if (rod < 0 || rod >= static_cast<int>(variables.rodlist.size())) return;
  RodItem& record = variables.rodlist[static_cast<std::size_t>(rod)];
  const int level = rod_level(rod);
  scenekit::hide(scenekit::canvas_child(engine(), "info"));
  engine::Object* result = scenekit::canvas_child(engine(), "result");
  scenekit::show(result);
  scenekit::set_sprite(scenekit::child_of(result, "item_img"), record.src);
  scenekit::set_text(scenekit::child_of(result, "item_name"), string_text(record.name));
  // The stored level is taken as the new one: with 4 in owned_rod_lv the panel shows level 3, then
  // level 4.
  scenekit::set_text(scenekit::child_of(result, "lv_info"),
                     scenekit::level_text(level - 1) + " > " + scenekit::level_text(level));
  // record refers to the entry inside rodlist, not to a copy, so the raise lands in the shared
  // table.
  const UpgradeTexts texts = raise_one_level(record);
  // A value without a text keeps its label as it is. Labels count from 1, so index 0 fills
  // "info1_value".
  for (int i = 0; i < kRodValues; ++i)
    if (const auto& text = texts.values[static_cast<std::size_t>(i)])
      scenekit::set_text(scenekit::child_of(result, "info" + std::to_string(i + 1) + "_value"), *text);
}

void show_item::upgrade_confirm() {
  scenekit::hide(scenekit::canvas_child(engine(), "result"));
  select_menu(selected_menu);
}

}  // namespace game::shop
