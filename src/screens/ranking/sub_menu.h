// sub_menu: the ranking screen's two tab buttons. rank_btn1 shows the season ranking's header,
// rank_btn2 the hall of fame's (its rows arrive with the hofinfo reply).
#pragma once

#include "engine/core/component.h"

namespace game::screens {

class sub_menu : public engine::Component {
 public:
  sub_menu();
  std::string_view type_name() const override { return "sub_menu"; }

  void rank_btn1();
  void rank_btn2();
};

}  // namespace game::screens
