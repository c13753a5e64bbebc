// show_menu: the rig screen's summary of the equipped rig on "menu_back": the rod, float,
// sinker and hook pictures and names ("Image0".."Image3", "Text0".."Text3") and the line
// depth ("Text5_2"). Shown when the scene starts and after every change of equipment.
#pragma once

#include "engine/core/component.h"

namespace game::shop {

class show_menu : public engine::Component {
 public:
  show_menu();
  std::string_view type_name() const override { return "show_menu"; }
  void start() override { refresh(); }
  // The operation "show_menu".
  void refresh();
};

}  // namespace game::shop
