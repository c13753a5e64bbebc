// destroy_item: empties the container it is attached to ("destroy_prefab": every descendant
// goes, the container stays).
#pragma once

#include "engine/core/component.h"

namespace game::shop {

class destroy_item : public engine::Component {
 public:
  destroy_item();
  std::string_view type_name() const override { return "destroy_item"; }
  void destroy_prefab();
};

}  // namespace game::shop
