// show_delete_item: on the line-lost and snag popups, shows which parts of the rig were lost
// each time the popup is shown, equips the free fallback for a part whose last one is gone,
// and offers the rig screen when the rig changed.
#pragma once

#include "engine/core/component.h"

namespace game::fishing {

class show_delete_item : public engine::Component {
 public:
  show_delete_item();
  std::string_view type_name() const override { return "show_delete_item"; }
  void on_enable() override;
  // The lost-part display; also run by on_enable.
  void show();
};

}  // namespace game::fishing
