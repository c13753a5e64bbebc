// The menu table of the shop and the rig screen.
#include "shop/menus.h"

#include <array>

namespace game::shop {

namespace {

constexpr int kNoFreeRow = -1;
constexpr int kFirstListed = -1;  // rods: the first rod the shop lists

const std::array<Menu, 5> kMenus = {{
    {0, ItemKind::Rod, 'a', kNoFreeRow, "", 21, 22, kFirstListed, &Variables::selected_item1_pos},
    {1, ItemKind::Float, 'b', 3, "part2", 25, 26, 0, &Variables::selected_item2_pos},
    {2, ItemKind::Sinker, 'c', 2, "part3", 27, 28, 0, &Variables::selected_item3_pos},
    {3, ItemKind::Hook, 'd', 0, "part4", 29, 30, 1, &Variables::selected_item4_pos},
    {5, ItemKind::Depth, 'f', kNoFreeRow, "part1", 23, 24, 0, &Variables::selected_item5_pos},
}};

}  // namespace

const Menu* menu_of(int number) {
  for (const Menu& m : kMenus)
    if (m.number == number) return &m;
  return nullptr;
}

const Menu* menu_of_letter(std::string_view letter) {
  if (letter.size() != 1) return nullptr;
  for (const Menu& m : kMenus)
    if (m.letter == letter.front()) return &m;
  return nullptr;
}

}  // namespace game::shop
