// The gear a list row or the detail panel shows, read from the item tables and the owned
// counts of the game-state record: picture, name and description strings, price and count.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shop/menus.h"

namespace game::shop {

struct GearView {
  std::string picture;  // resource path of the item's picture
  int name_string = 0;
  int desc_string = 0;
  int price = 0;  // coins (hooks: per purchase of one)
};

// The item `number` of a rod, float, sinker or hook menu; nullopt outside its table.
std::optional<GearView> gear_view(ItemKind kind, int number);
// Rows in the menu's item table (0 for depths).
int table_rows(ItemKind kind);
// The owned-count list of the kind (nullptr for depths).
std::vector<std::string>* owned_list(ItemKind kind);
// The owned count text of item `number`; "0" when the list has no such element.
std::string owned_text(ItemKind kind, int number);
// The owned count as an integer; 0 when absent or not a number.
int owned_count(ItemKind kind, int number);
// The text as an integer (leading digits with an optional sign); `fallback` when there are none.
int leading_int(const std::string& text, int fallback = 0);

}  // namespace game::shop
