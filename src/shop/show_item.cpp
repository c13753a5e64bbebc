// show_item: operations by name, scene start, the per-frame step (row touches and the trip
// hand-over of the rig screen), and the list's clean-up helpers.
#include "shop/show_item.h"

#include "engine/core/engine.h"
#include "engine/ui/event_system.h"
#include "net/dbreq.h"
#include "scenekit/header.h"
#include "scenekit/lists.h"
#include "scenekit/objects.h"
#include "scenekit/rows.h"
#include "shop/gear.h"
#include "shop/menus.h"
#include "state/variables.h"

namespace game::shop {

namespace {
constexpr float kScrollHandleSize = 0.2f;
constexpr const char* kTripScene = "Main_scene";
}  // namespace

// Ties each operation's name to a lambda that converts the argument and calls the method. The
// string is independent of the C++ name, so renaming a method leaves the exposed name as it is.
show_item::show_item() {
  expose("select_menu", [this](const engine::Arg& a) { select_menu(engine::arg_int(a)); });
  expose("destroy_prefab", [this] { destroy_prefab(); });
  expose("init_part_point", [this] { init_part_point(); });
  expose("show_big_item", [this](const engine::Arg& a) { show_big_item(engine::arg_string(a)); });
  expose("detail", [this] { detail(); });
  expose("buy_option", [this](const engine::Arg& a) { buy_option(engine::arg_bool(a)); });
  expose("buy_item", [this] { buy_item(); });
  expose("buy_item_ok", [this] { buy_item_ok(); });
  expose("close_popup", [this] { close_popup(); });
  expose("close_popup2", [this] { close_popup2(); });
  expose("show_bought", [this](const engine::Arg& a) { show_bought(engine::arg_string(a)); });
  expose("equip_bought", [this] { equip_bought(); });
  expose("close_bought", [this] { close_bought(); });
  expose("equip_item", [this] { equip_item(); });
  expose("equip_req", [this] { equip_req(); });
  expose("view_rod_lv", [this] { view_rod_lv(); });
  expose("upgrade", [this] { upgrade(); });
  expose("show_result", [this] { show_result(); });
  expose("upgrade_confirm", [this] { upgrade_confirm(); });
}

// Separate from in_scene(): list contents and shop prices follow this button, while equipping on
// selection follows the scene name. A rig screen has to satisfy both tests.
bool show_item::inventory_mode() const { return scenekit::find(engine(), "Button5") != nullptr; }

bool show_item::in_scene(const char* name) const { return scenekit::active_scene(engine()) == name; }

// update() sets is_ingame at the trip hand-over, so this turns false from then on even while
// Ready_scene is still active.
bool show_item::upgrades_here() const { return !variables.is_ingame && in_scene(kReadyScene); }

void show_item::start() {
  // The templates are read when rows are made; reading each once here reports a broken one
  // when the screen opens rather than in the middle of a list.
  for (const std::string* t : {&item, &item_count, &item2, &inven_rod, &blank})
    scenekit::check_row_template(engine(), *t);
  scenekit::set_scrollbar_size(scenekit::find(engine(), "Scrollbar Vertical"), kScrollHandleSize);

  selected_menu = 0;
  if (in_scene(kShopScene)) {
    // Counts are compared as text. {"1","0","2"} opens menu 0, {"1","1","2"} opens menu 1, and an
    // empty list also counts as every rod owned.
    bool every_rod_owned = true;
    for (const std::string& count : variables.owned_rod) every_rod_owned = every_rod_owned && count != "0";
    selected_menu = every_rod_owned ? 1 : 0;
  }
  // For a known menu this runs on through show_first_detail() to show_big_item(), so opening the
  // rig screen already calls equip_item() for the piece in use.
  select_menu(selected_menu);

  scenekit::set_text(scenekit::find(engine(), "my_coin"), dbreq::addComma(std::to_string(variables.my_coin)));
  // owned_etc may hold fewer than two entries; a missing one gives an empty text instead of an
  // out-of-range read.
  const auto etc = [](std::size_t i) {
    return i < variables.owned_etc.size() ? variables.owned_etc[i] : std::string();
  };
  scenekit::set_text(scenekit::find(engine(), "net_num"), etc(0));
  scenekit::set_text(scenekit::find(engine(), "sushi_num"), etc(1));

  // Outside the shop selected_menu is 0 here, so showing combine_btn agrees with what
  // select_menu() has just set for menu 0.
  if (upgrades_here()) {
    scenekit::show(scenekit::canvas_child(engine(), "Back_btn"));
    scenekit::show(scenekit::canvas_child(engine(), "combine_btn"));
    scenekit::hide(scenekit::canvas_child(engine(), "Equip_btn"));
  }
}

void show_item::update() {
  const auto* events = engine::ui::EventSystem::of(engine());
  // Without the press test, a row that stays selected would be shown again in every frame, and on
  // the rig screen equipped again too.
  if (events && events->pointer_pressed_this_frame()) {
    if (engine::Object* chosen = events->selected()) {
      const std::string& name = chosen->name();
      // A row is recognised by its name: "b:4" gives "b", which must be a menu's letter. Without a
      // colon, find() returns npos and the whole name is tested.
      const std::string letter = name.substr(0, name.find(':'));
      if (menu_of_letter(letter)) {
        show_big_item(name);
        scenekit::restart_sound(engine(), "touch");
      }
    }
  }
  if (inventory_mode()) {
    // Polled in each frame: the trip begins once the cover is shown. is_ingame is set before the
    // scene load is requested, so code run by the load already sees the trip as begun.
    engine::Object* cover = scenekit::canvas_child(engine(), "letterbox_cover");
    if (cover && cover->shown()) {
      variables.is_ingame = true;
      scenekit::load_scene(engine(), kTripScene);
      variables.is_popup = false;
    }
  }
}

void show_item::destroy_prefab() { scenekit::clear_rows(content()); }

// Clears the four part objects so that select_menu() can then show the one belonging to the new
// menu.
void show_item::init_part_point() {
  for (const char* part : {"part1", "part2", "part3", "part4"})
    scenekit::hide(scenekit::canvas_child(engine(), part));
}

// "b:4" gives 4. Callers hand the result to gear_view() and test the optional it returns, so -1
// needs no check of its own there.
int show_item::shown_number() const {
  if (param.size() < 2) return -1;
  return leading_int(param[1], -1);
}

}  // namespace game::shop
