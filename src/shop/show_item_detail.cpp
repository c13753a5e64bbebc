// show_item: the detail panel. Shows the chosen item's picture, name, description and, in the
// shop, its price; a rod's six values (bracketed with the equipped rod's in the shop); keeps
// the list's scroll position for the menu; equips at once in the rig screen; marks the row.
#include <sstream>

#include "engine/core/object.h"
#include "net/dbreq.h"
#include "net/texts.h"
#include "scenekit/lists.h"
#include "scenekit/objects.h"
#include "scenekit/tint.h"
#include "scenekit/units.h"
#include "shop/depth_view.h"
#include "shop/gear.h"
#include "shop/gear_stats.h"
#include "shop/menus.h"
#include "shop/rod_values.h"
#include "shop/shop_colours.h"
#include "shop/show_item.h"
#include "state/variables.h"

namespace game::shop {

namespace {

constexpr int kDepthTitleString = 23;

// getline() yields no last part after a trailing colon, so that empty part is added by hand: "b:4"
// gives {"b","4"}, "b:" gives {"b",""}, and an empty name gives no parts.
std::vector<std::string> split_name(const std::string& name) {
  std::vector<std::string> parts;
  std::stringstream in(name);
  for (std::string part; std::getline(in, part, ':');) parts.push_back(part);
  if (!name.empty() && name.back() == ':') parts.emplace_back();
  return parts;
}

std::string coins(int amount) { return dbreq::addComma(std::to_string(amount)); }

}  // namespace

// scroll_slot is a pointer to a member of variables, so each menu names where its position is
// kept. show_first_detail() reads the same slot to restore the bar in the rig screen.
void show_item::remember_scroll(const Menu& menu) {
  variables.*menu.scroll_slot = scenekit::scrollbar_value(scenekit::find(engine(), "Scrollbar Vertical"));
}

// Fills the panel from a row name such as "b:4". It is reached from a row touch and from
// show_first_detail(), so choosing a menu passes through the same steps. An unknown letter returns
// early, after param has already been replaced.
void show_item::show_big_item(const std::string& item_index) {
  const bool shop = !inventory_mode();
  engine::Object* buy_btn = scenekit::find(engine(), "Buy_btn");
  engine::Object* picture = scenekit::canvas_child(engine(), "Item_big_img");
  // Undoes what the previous item left behind: the no-rod case disables the buy button, hooks show
  // the quantity control, and not every branch below writes a price.
  if (shop) {
    scenekit::set_interactable(buy_btn, true);
    scenekit::set_text(scenekit::find(engine(), "price"), "");
    scenekit::hide(scenekit::child_of(picture, "buy_option"));
  }
  // Must come before shown_number(), which reads param. buy_item() and buy_item_ok() later take
  // the item to buy from it as well.
  param = split_name(item_index);
  scenekit::hide(scenekit::child_of(picture, "detail_btn"));

  const Menu* menu = param.empty() ? nullptr : menu_of_letter(param[0]);
  if (!menu) return;
  const int number = shown_number();
  engine::Object* rod_info = scenekit::canvas_child(engine(), "rod_info");
  const bool values_open = rod_info && rod_info->shown_self();

  // The depth view is shown in the depth branch alone, so it is hidden first for every menu;
  // otherwise it would stay over the picture of the next piece of gear.
  hide_depth_view(picture);
  scenekit::set_text(scenekit::find(engine(), "item_stats"), gear_stats(menu->kind, number));
  // For depths the number is no table index but the depth itself: "f:12" shows 12 as metres, and
  // no gear is looked up.
  if (menu->kind == ItemKind::Depth) {
    scenekit::set_sprite(picture, kBlankPicture);
    show_depth_view(picture, number);
    scenekit::set_text(scenekit::find(engine(), "item_name"), string_text(kDepthTitleString));
    scenekit::set_text(scenekit::find(engine(), "item_desc"),
                       scenekit::metres(param.size() > 1 ? param[1] : ""));
    remember_scroll(*menu);
  } else if (const std::optional<GearView> gear = gear_view(menu->kind, number)) {
    if (menu->kind != ItemKind::Rod || !values_open) scenekit::set_sprite(picture, gear->picture);
    scenekit::set_text(scenekit::find(engine(), "item_name"), string_text(gear->name_string));
    scenekit::set_text(scenekit::find(engine(), "item_desc"), string_text(gear->desc_string));
    if (menu->kind == ItemKind::Rod) {
      if (upgrades_here()) view_rod_lv();
      if (!shop) {
        // owned_rod_lv may be shorter than the rod table; a rod past its end gets an empty level.
        const std::vector<std::string>& levels = variables.owned_rod_lv;
        scenekit::set_text(scenekit::child_of(picture, "rod_lv"),
                           scenekit::level_text(number < static_cast<int>(levels.size())
                                                    ? levels[static_cast<std::size_t>(number)]
                                                    : ""));
      } else {
        scenekit::set_text(scenekit::find(engine(), "price"), coins(gear->price));
      }
      scenekit::show(scenekit::child_of(picture, "detail_btn"));
      // Indexed without a range test: this relies on gear_view() giving a value only for numbers
      // inside the rod table.
      const RodItem& rod = variables.rodlist[static_cast<std::size_t>(number)];
      const int equipped = variables.my_rod_index;
      // Brackets appear only in the shop, for a rod other than the equipped one. With rod 2
      // equipped, rod 5 reads like "1.2(1)" and rod 2 like "1.2". The range tests on equipped also
      // guard the rodlist access below, so an index of -1 gives plain values.
      const bool plain = !shop || number == equipped || equipped < 0 ||
                         equipped >= static_cast<int>(variables.rodlist.size());
      const auto texts = plain ? rod_value_texts(rod)
                               : rod_value_texts(rod, variables.rodlist[static_cast<std::size_t>(equipped)]);
      // Object names count from 1 and the array from 0: texts[0] goes to "info1_value", texts[5]
      // to "info6_value".
      for (int i = 0; i < kRodValues; ++i)
        scenekit::set_text(scenekit::child_of(rod_info, "info" + std::to_string(i + 1) + "_value"),
                           texts[static_cast<std::size_t>(i)]);
    } else if (shop) {
      // The quantity is not reset between items, so a hook opens with the count chosen last: at
      // price 30 and count 10 the panel shows 300 at once.
      const bool hook = menu->kind == ItemKind::Hook;
      scenekit::set_text(scenekit::find(engine(), "price"),
                         coins(hook ? gear->price * buy_item_count : gear->price));
      if (hook) {
        engine::Object* option = scenekit::child_of(picture, "buy_option");
        scenekit::show(option);
        scenekit::set_text(scenekit::child_of(option, "count"),
                           net::pieces_text(std::to_string(buy_item_count)));
      }
    }
    remember_scroll(*menu);
  } else if (menu->kind == ItemKind::Rod) {  // "-1": the shop has no rod left to sell
    if (!values_open) scenekit::set_sprite(picture, kBlankPicture);
    scenekit::set_text(scenekit::find(engine(), "item_name"), "");
    scenekit::set_text(scenekit::find(engine(), "item_desc"), "");
    if (shop) scenekit::set_interactable(buy_btn, false);
    remember_scroll(*menu);
  } else {
    // Leaving here skips the equip step and the recolouring, so the row marked before keeps its
    // mark.
    return;  // a number outside the item table: nothing to show
  }

  // Also reached when a menu opens, because show_first_detail() shows the equipped piece through
  // this method.
  if (in_scene(kReadyScene)) equip_item();
  // Rows carry the full name, so the whole "b:4" is passed on. Number -1 has no row, and the empty
  // name leaves every item row in the plain colour.
  colour_rows(number == -1 ? std::string() : item_index);
}

// Item rows are made before the blank ones, so the first row_count rows are the items: with 3
// items and 7 blanks, rows 0 to 2 are coloured. The max() keeps a negative count from turning into
// a huge unsigned limit.
void show_item::colour_rows(const std::string& selected_name) {
  const std::vector<engine::Object*> rows = scenekit::live_rows(content());
  const std::size_t items = std::min(rows.size(), static_cast<std::size_t>(std::max(row_count, 0)));
  for (std::size_t i = 0; i < items; ++i)
    scenekit::set_image_color(
        rows[i], !selected_name.empty() && rows[i]->name() == selected_name ? kItemRowSelected : kItemRow);
}

// Swaps picture and value panel. The panel's state is read before either changes, so both calls
// work from the same answer and exactly one of the two ends up shown.
void show_item::detail() {
  engine::Object* picture = scenekit::canvas_child(engine(), "Item_big_img");
  engine::Object* rod_info = scenekit::canvas_child(engine(), "rod_info");
  const bool values_open = rod_info && rod_info->shown_self();
  scenekit::set_shown(picture, values_open);
  scenekit::set_shown(rod_info, !values_open);
}

}  // namespace game::shop
