// set_shop_string: writes the fixed labels of the shop and the rig screen from the string
// table when the scene starts.
#pragma once

#include "engine/core/component.h"

namespace game::shop {

class set_shop_string : public engine::Component {
 public:
  std::string_view type_name() const override { return "set_shop_string"; }
  void start() override;
};

}  // namespace game::shop
