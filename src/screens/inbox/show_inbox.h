// show_inbox: the inbox's list controller, carried by the list's content object. At scene
// start it asks for newer mails, clears the lobby's unread mark and lists the known mails
// newest first, then tells the server they have been read.
#pragma once

#include "engine/core/component.h"

namespace game::screens {

class show_inbox : public engine::Component {
 public:
  static constexpr const char* kRowTemplate = "prefab/mail";

  show_inbox();
  std::string_view type_name() const override { return "show_inbox"; }

  void start() override;
  // Builds one row per mail, newest first, then starts readcheck.
  void set_mail();

 private:
  engine::Object* obj_ = nullptr;  // the row made last
};

}  // namespace game::screens
