// show_item: the controller of the shop ("Shop_scene") and the rig screen ("Ready_scene"),
// attached to the list container "Content". It builds the list of a menu from the item tables
// and the owned counts, shows the chosen item in the detail panel, buys (shop), equips (rig
// screen) and upgrades rods. The mode is decided afresh at every step: with a "Button5" (the
// rig screen's depth menu) lists show owned gear, without one they show what can be bought.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "net/screen_news.h"
#include "shop/menus.h"

namespace engine {
class Object;
}

namespace game::shop {

struct Menu;

class show_item : public engine::Component, public net::ScreenListener {
 public:
  // Row templates.
  static constexpr const char* kItemTemplate = "prefab/shop_item";
  static constexpr const char* kItemCountTemplate = "prefab/shop_item_count";
  static constexpr const char* kTextTemplate = "prefab/shop_item2";
  static constexpr const char* kInventoryRodTemplate = "prefab/inven_rod";
  static constexpr const char* kBlankTemplate = "prefab/shop_blank";
  static constexpr const char* kShopScene = "Shop_scene";
  static constexpr const char* kReadyScene = "Ready_scene";
  static constexpr const char* kBlankPicture = "setting/shop_item_blank";

  show_item();
  std::string_view type_name() const override { return "show_item"; }

  // The purchase and rod-upgrade answers (shop/purchase_news.h).
  void on_reply(const net::ReplyNews& news) override;

  // List side.
  void start() override;
  void update() override;
  void select_menu(int btn_num);
  void destroy_prefab();
  void init_part_point();

  // Detail, buying, equipping, upgrades.
  void show_big_item(const std::string& item_index);
  void detail();
  void buy_option(bool is_plus);
  void buy_item();
  void buy_item_ok();
  void close_popup();
  void close_popup2();
  // After a purchase: what was bought ("b:4"), with the offer to equip it at once.
  void show_bought(const std::string& item_name);
  void equip_bought();
  void close_bought();
  void equip_item();
  void equip_req();
  void view_rod_lv();
  void upgrade();
  void show_result();
  void upgrade_confirm();

  // Row templates of the list (resource paths).
  std::string item = kItemTemplate;
  std::string item_count = kItemCountTemplate;
  std::string item2 = kTextTemplate;
  std::string inven_rod = kInventoryRodTemplate;
  std::string blank = kBlankTemplate;

  engine::Object* obj = nullptr;   // the row made last
  int row_count = 0;               // item rows of the current menu (blank rows not counted)
  std::vector<std::string> param;  // the shown item's name split on ":"
  int init_roditem_index = -1;     // shop: the first rod listed; -1 when none is
  int selected_menu = 0;
  int buy_item_count = 1;  // hooks per purchase

 private:
  ItemKind bought_kind_ = ItemKind::Rod;
  int bought_number_ = -1;

  bool inventory_mode() const;  // "Button5" exists
  bool in_scene(const char* name) const;
  bool upgrades_here() const;  // rig screen before a trip
  engine::Object* content() { return &object(); }

  void colour_menu_buttons(int btn_num);
  void build_rows(const Menu& menu);
  engine::Object* add_row(const std::string& template_path, const std::string& name);
  void add_gear_row(const Menu& menu, int number, const std::string& count_text);
  void add_blank_rows();
  void show_first_detail(const Menu& menu);
  // Equips item `number` of `kind`, tells the server, and redraws the rig summary.
  void equip(ItemKind kind, int number);
  void colour_rows(const std::string& selected_name);
  // The shown item's number (param[1]) as an integer; -1 when absent.
  int shown_number() const;
  // Stores the vertical scroll bar's value in the slot of `menu`.
  void remember_scroll(const Menu& menu);
};

}  // namespace game::shop
