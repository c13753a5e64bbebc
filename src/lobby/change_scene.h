// change_scene: the navigation controller the scenes' buttons call. One operation per
// destination scene (each lowers is_popup), the settings dialog and its options, the credit
// and information layers, the account reset, quitting, and the store page.
#pragma once

#include "engine/core/component.h"

namespace game::lobby {

class change_scene : public engine::Component {
 public:
  change_scene();
  std::string_view type_name() const override { return "change_scene"; }

  // Opens the scene `name` and lowers is_popup.
  void open_scene(const char* name);
  // Shows "letterbox_cover"; the scene's per-frame step opens "Main_scene".
  void go_main_scene();

  void setting();
  void save_setting();
  void print_flag();
  void sound_option();
  void sea_quality_option();
  void vibration_option();
  void support();
  void reset();
  void reset_yes();
  void reset_no();
  void close_setting();
  void credit();
  void open_info();
  void close_info();
  void go_out();
  void share();
};

}  // namespace game::lobby
