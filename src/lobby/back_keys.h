// The back key outside the lobby, one small controller per meaning; each acts in the frame the
// key went down and does nothing while a popup is raised.
#pragma once

#include "engine/core/component.h"

namespace game::lobby {

// Quits the game, then plays the tap sound.
class exit_game : public engine::Component {
 public:
  std::string_view type_name() const override { return "exit_game"; }
  void update() override;
};

// Back from the rig screen: to the fishing scene during a trip, else to the lobby.
class ready_exit : public engine::Component {
 public:
  std::string_view type_name() const override { return "ready_exit"; }
  void update() override;
};

// Back to the lobby (the shop, and the screens that lead back to the lobby).
class shop_exit : public engine::Component {
 public:
  std::string_view type_name() const override { return "shop_exit"; }
  void update() override;
};

}  // namespace game::lobby
