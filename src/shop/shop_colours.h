// Colours of the shop lists (red, green, blue, opacity from 0 to 1).
#pragma once

#include "engine/ui/geometry.h"

namespace game::shop {

inline const engine::ui::Color kMenuButton{0.7f, 0.65f, 0.45f, 0.58f};
inline const engine::ui::Color kMenuButtonSelected{1, 0.7f, 0, 0.58f};
inline const engine::ui::Color kItemRow{0.7f, 0.65f, 0.45f, 0.78f};
inline const engine::ui::Color kItemRowSelected{1, 0.7f, 0, 0.78f};
inline const engine::ui::Color kPriceCoinShown{1, 1, 1, 1};
inline const engine::ui::Color kPriceCoinHidden{1, 1, 1, 0};

}  // namespace game::shop
