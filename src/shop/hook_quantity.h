// How many hooks one purchase buys: the quantity control's steps 1, 10, 20, ... 100.
#pragma once

namespace game::shop {

inline constexpr int kMaxHooksPerPurchase = 100;

// The quantity after one press of plus (`is_plus`) or minus from `count`.
int next_hook_quantity(int count, bool is_plus);

}  // namespace game::shop
