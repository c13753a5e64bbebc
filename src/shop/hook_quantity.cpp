// The hook quantity steps.
#include "shop/hook_quantity.h"

namespace game::shop {

int next_hook_quantity(int count, bool is_plus) {
  constexpr int kStep = 10;
  // From 1, plus goes to 10 rather than 11, keeping later steps on tens.
  if (is_plus && count == 1) return kStep;
  const int next = is_plus ? count + kStep : count - kStep;
  if (next > kMaxHooksPerPurchase) return kMaxHooksPerPurchase;
  // Minus from 10 gives 0, which becomes 1.
  if (next <= 0) return 1;
  return next;
}

}  // namespace game::shop
