// The shop's and the rig screen's own UI pictures ("ui/shop_..."): list rows and menu tabs
// that tint to the screens' colours, the quantity and detail buttons, the spare-rod mark, the
// depth menu's plumb line, the selected-part frame, the landing-net and sushi counters.
#pragma once

#include <optional>
#include <string>

#include "paint.h"

namespace assetgen {

struct ShopPictureShape {
  int w, h;                                                  // pixels
  int border_left, border_top, border_right, border_bottom;  // edges that do not stretch
};

// The size and nine-slice edges of a "ui/shop_..." picture; nullopt for other names.
std::optional<ShopPictureShape> shop_picture_shape(const std::string& name);
// Paints a "ui/shop_..." picture; false for other names.
bool paint_shop_picture(Canvas& c, const std::string& name);

}  // namespace assetgen
