// show_item: choosing a menu rebuilds the list: the menu buttons' colours and sizes, the rows
// of the menu's items with their names, counts and marks, the first detail, the labels and
// the blank rows that fill a short list.
#include <glm/vec2.hpp>

#include "engine/core/object.h"
#include "net/dbreq.h"
#include "net/texts.h"
#include "scenekit/lists.h"
#include "scenekit/looks.h"
#include "scenekit/objects.h"
#include "scenekit/rows.h"
#include "scenekit/tint.h"
#include "scenekit/units.h"
#include "shop/gear.h"
#include "shop/menus.h"
#include "shop/shop_colours.h"
#include "shop/show_item.h"
#include "state/variables.h"

namespace game::shop {

namespace {
constexpr glm::vec2 kMenuButtonSize{120, 140};          // shop, canvas units
constexpr glm::vec2 kSelectedMenuButtonSize{150, 140};  // shop, canvas units
constexpr int kInventoryRows = 5;                       // least rows of a rig-screen list
constexpr int kShopRows = 10;                           // least rows of a shop list
constexpr const char* kInfinity = "\u221E";             // count of the free fallback parts
const engine::ui::Color kLevelMark{255 / 255.0f, 206 / 255.0f, 0, 1};
// Opacity 0 makes the mark invisible while its object stays in the row.
const engine::ui::Color kNoLevelMark{1, 1, 1, 0};
}  // namespace

// Rebuilds the screen for one menu in a fixed order: clear, build the rows, show the first detail,
// then fill with blanks. A number without a menu still clears the list and leaves blank rows only.
void show_item::select_menu(int btn_num) {
  scenekit::set_text(scenekit::find(engine(), "my_coin"), dbreq::addComma(std::to_string(variables.my_coin)));
  selected_menu = btn_num;
  // Before a trip, the upgrade button and its info belong to menu 0 and disappear when another
  // menu is chosen.
  if (upgrades_here()) {
    scenekit::set_shown(scenekit::canvas_child(engine(), "combine_btn"), btn_num == 0);
    scenekit::set_shown(scenekit::canvas_child(engine(), "info"), btn_num == 0);
  }
  if (in_scene(kReadyScene))
    scenekit::set_shown(scenekit::canvas_child(engine(), "Item_big_img/rod_lv"), btn_num == 0);
  colour_menu_buttons(btn_num);

  // add_gear_row() and the depth loop count up from here, and colour_rows() uses the total as its
  // limit, so a leftover count would make it colour blank rows.
  row_count = 0;
  // Undoes a swap made by detail(). It comes before the first detail so that show_big_item() finds
  // the value panel closed and sets a rod's picture.
  scenekit::show(scenekit::canvas_child(engine(), "Item_big_img"));
  scenekit::hide(scenekit::canvas_child(engine(), "rod_info"));
  destroy_prefab();

  if (const Menu* menu = menu_of(btn_num)) {
    build_rows(*menu);
    init_part_point();
    if (!menu->part.empty()) scenekit::show(scenekit::canvas_child(engine(), menu->part));
    // Needs the finished rows: it marks one of them, and in the shop's rod menu it starts from
    // init_roditem_index, which build_rows() sets.
    show_first_detail(*menu);
    scenekit::set_text(scenekit::find(engine(), "menu_name"), string_text(menu->title_string));
    scenekit::set_text(scenekit::find(engine(), "menu_desc"), string_text(menu->desc_string));
  }
  // Comes last so that the blanks stand below the item rows.
  add_blank_rows();
}

// Resets every button before marking the chosen one, so the previous choice need not be known. A
// missing button is skipped, as Button5 is in a shop. There the chosen button is also widened,
// from 120 to 150.
void show_item::colour_menu_buttons(int btn_num) {
  const bool shop = in_scene(kShopScene);
  for (int i = 0; i <= 5; ++i) {
    engine::Object* button = scenekit::find(engine(), "Button" + std::to_string(i));
    if (!button) continue;
    scenekit::set_image_color(button, kMenuButton);
    if (shop) scenekit::set_rect_size(button, kMenuButtonSize);
  }
  engine::Object* chosen = scenekit::find(engine(), "Button" + std::to_string(btn_num));
  if (!chosen) return;
  scenekit::set_image_color(chosen, kMenuButtonSelected);
  if (shop) {
    scenekit::set_rect_size(chosen, kSelectedMenuButtonSize);
    // Brings the price coin back after a rod menu with nothing to sell. select_menu() calls this
    // before show_first_detail(), which can then hide the coin again.
    scenekit::set_image_color(scenekit::find(engine(), "coin_img_price"), kPriceCoinShown);
  }
}

// The name given here is the row's link to its item: update() reads it from the touched row and
// show_big_item() splits it. On failure obj is left null.
engine::Object* show_item::add_row(const std::string& template_path, const std::string& name) {
  obj = scenekit::add_row(engine(), template_path, content());
  if (!obj) return nullptr;
  obj->set_name(name);
  obj->transform().set_local_position({0, 0, 0});
  obj->transform().set_local_scale({1, 1, 1});
  return obj;
}

void show_item::add_gear_row(const Menu& menu, int number, const std::string& count_text) {
  const std::optional<GearView> gear = gear_view(menu.kind, number);
  if (!gear) return;
  const bool rod_inventory = menu.kind == ItemKind::Rod && inventory_mode();
  // Rods use inven_rod in the rig screen and item in the shop; other gear uses item_count, the
  // template whose "count" text is filled below.
  const std::string& templ = menu.kind == ItemKind::Rod ? (rod_inventory ? inven_rod : item) : item_count;
  engine::Object* row = add_row(templ, std::string(1, menu.letter) + ":" + std::to_string(number));
  if (!row) return;
  ++row_count;
  scenekit::set_sprite(scenekit::child_of(row, "Image"), gear->picture);
  scenekit::set_text(scenekit::child_of(row, "text"), string_text(gear->name_string));
  if (menu.kind != ItemKind::Rod) scenekit::set_text(scenekit::child_of(row, "count"), count_text);
  if (rod_inventory) {
    const std::vector<std::string>& levels = variables.owned_rod_lv;
    const std::string level =
        number < static_cast<int>(levels.size()) ? levels[static_cast<std::size_t>(number)] : "";
    scenekit::set_text(scenekit::child_of(row, "rod_lv"), scenekit::level_text(level));
    // Two or more of the same rod light the mark; with a single one it stays transparent.
    scenekit::set_image_color(scenekit::child_of(row, "is_lv"),
                              owned_count(menu.kind, number) >= 2 ? kLevelMark : kNoLevelMark);
  }
}

// Makes the item rows in table order. Depths have no table: there is one row per metre, both ends
// included, in either mode.
void show_item::build_rows(const Menu& menu) {
  const bool inventory = inventory_mode();
  if (menu.kind == ItemKind::Depth) {
    for (int depth = kFirstDepthM; depth <= kLastDepthM; ++depth) {
      engine::Object* row = add_row(item2, "f:" + std::to_string(depth));
      if (!row) return;
      ++row_count;
      scenekit::set_text(scenekit::child_of(row, "text"), scenekit::metres(depth));
    }
    return;
  }
  // Reset before the loop so that a shop with no rod left to list keeps -1, which
  // show_first_detail() passes on to reach the panel's empty state.
  if (menu.kind == ItemKind::Rod) init_roditem_index = -1;
  for (int i = 0; i < table_rows(menu.kind); ++i) {
    const std::string count = owned_text(menu.kind, i);
    if (menu.kind == ItemKind::Rod) {
      // Skips a rod when mode and ownership disagree: count "0" is listed in the shop alone, count
      // "2" in the rig screen alone.
      if (inventory != (count != "0")) continue;  // the shop sells rods not owned
      if (!inventory && init_roditem_index == -1) init_roditem_index = i;
      add_gear_row(menu, i, count);
    } else if (i == menu.free_row) {
      // The free part is listed in the rig screen whatever its stored count, with the infinity
      // sign, and is not offered in the shop.
      if (inventory) add_gear_row(menu, i, kInfinity);
    } else if (!inventory || count != "0") {
      add_gear_row(menu, i, count);
    }
  }
}

void show_item::show_first_detail(const Menu& menu) {
  const std::string letter(1, menu.letter);
  if (inventory_mode()) {
    // Must come before show_big_item(), which stores the bar's current value in this same slot.
    // The other way round, the saved position would be overwritten with the one left by the
    // previous menu.
    scenekit::set_scrollbar_value(scenekit::find(engine(), "Scrollbar Vertical"),
                                  variables.*menu.scroll_slot);
    int equipped = 0;
    switch (menu.kind) {
      case ItemKind::Rod:
        equipped = variables.my_rod_index;
        break;
      case ItemKind::Float:
        equipped = variables.my_float_index;
        break;
      case ItemKind::Sinker:
        equipped = variables.my_weight_index;
        break;
      case ItemKind::Hook:
        equipped = variables.my_hook_index;
        break;
      case ItemKind::Depth:
        // A depth in metres rather than an index, matching the "f:" row names made by
        // build_rows().
        equipped = variables.my_waterlevel;
        break;
    }
    show_big_item(letter + ":" + std::to_string(equipped));
    return;
  }
  // Rods start at the first one not yet owned, or -1 if there is none; other menus start at the
  // fixed number from their Menu entry.
  const int first = menu.kind == ItemKind::Rod ? init_roditem_index : menu.shop_first;
  show_big_item(letter + ":" + std::to_string(first));
  if (menu.kind == ItemKind::Rod && init_roditem_index == -1)
    scenekit::set_image_color(scenekit::find(engine(), "coin_img_price"), kPriceCoinHidden);
}

// Pads short lists: 3 items in the shop call for 7 blanks to reach 10 rows, and in the rig screen
// for 2 to reach 5.
void show_item::add_blank_rows() {
  scenekit::fill_with_blank_rows(engine(), blank, content(), inventory_mode() ? kInventoryRows : kShopRows);
}

}  // namespace game::shop
