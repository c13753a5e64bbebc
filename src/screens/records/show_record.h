// show_record: the recent-records list controller, carried by "Content". Scene start asks for
// the records; set_record fills the list when they come.
#pragma once

#include "engine/core/component.h"
#include "net/screen_news.h"

namespace game::screens {

class show_record : public engine::Component, public net::ScreenListener {
 public:
  static constexpr const char* kRowTemplate = "prefab/record";

  show_record();
  std::string_view type_name() const override { return "show_record"; }

  void start() override;
  // Replies' news: the recent records came (set_record).
  void on_reply(const net::ReplyNews& news) override;
  // One row per record of variables.recently_record but its last element.
  void set_record();

 private:
  engine::Object* obj_ = nullptr;  // the row made last
};

}  // namespace game::screens
