// touch_to_play: the title screen controller. At scene start it reloads every table but the
// strings; each frame it waits for the account's language (lang_type leaving -1), then shows
// the start button and, once only, loads the strings and sets the title texts. The start
// button opens the lobby. What had to be reset at start-up (damaged settings or install id)
// is told in "reset_notice" (its child "reset_text").
#pragma once

#include "engine/core/component.h"

namespace game::title {

class touch_to_play : public engine::Component {
 public:
  static constexpr const char* kLobbyScene = "Lobby_scene";
  static constexpr const char* kResetNotice = "reset_notice";  // child of "Canvas"

  touch_to_play();
  std::string_view type_name() const override { return "touch_to_play"; }

  // Title scene start: the tables.
  void start() override;
  // The title step.
  void update() override;
  // Bound to the start button.
  void start_func();

  // The strings have been loaded and the texts set.
  bool is_langtype() const { return is_langtype_; }

 private:
  void show_reset_notes();

  bool is_langtype_ = false;
};

}  // namespace game::title
