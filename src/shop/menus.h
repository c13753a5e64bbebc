// The menus of the shop and the rig screen: what each menu number lists, with which row
// template, which part highlight and labels it shows, and where its scroll position is kept.
#pragma once

#include <string_view>

#include "state/variables.h"

namespace game::shop {

// Which rows a menu lists in each mode.
enum class ItemKind { Rod, Float, Sinker, Hook, Depth };

struct Menu {
  int number;  // the menu button's number ("Button" + number)
  ItemKind kind;
  char letter;                    // row-name kind letter: "a" rods ... "f" depths
  int free_row;                   // the free fallback row never sold, always owned; -1 none
  std::string_view part;          // part highlight under "Canvas"; empty for none
  int title_string, desc_string;  // "menu_name", "menu_desc"
  int shop_first;                 // number shown first in the shop (rods: the first listed)
  float Variables::*scroll_slot;  // remembered scroll position
};

// The menu of `number`, or nullptr for a number no menu has (its list shows blank rows only).
const Menu* menu_of(int number);
// The menu of a row-name kind letter ("a" .. "f"), or nullptr.
const Menu* menu_of_letter(std::string_view letter);

// Line depths the depth menu lists, in metres.
inline constexpr int kFirstDepthM = 3;
inline constexpr int kLastDepthM = 20;

}  // namespace game::shop
