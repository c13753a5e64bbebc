// The numbers a player compares gear by, in one line under the item's description: a rod's line
// strength, reel speed and lift; a float's buoyancy, weight and sensitivity; a sinker's weight
// and tide drift. Hooks and line depths have none (their description says what they do).
#pragma once

#include <string>

#include "shop/menus.h"

namespace game::shop {

// "Line strength 150 · Reel speed 150 · Rod lift 120" in the player's language; "" for an item
// without numbers or outside its table.
std::string gear_stats(ItemKind kind, int number);

}  // namespace game::shop
