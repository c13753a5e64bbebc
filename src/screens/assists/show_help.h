// show_help: the assist screen's controller on "Main Camera". Every action asks the server;
// each assist_info reply's news redraws the four panels from variables.assist and, when a
// reward was granted, shows the reward panel.
#pragma once

#include "engine/core/component.h"
#include "net/screen_news.h"

namespace game::screens {

class show_help : public engine::Component, public net::ScreenListener {
 public:
  show_help();
  std::string_view type_name() const override { return "show_help"; }

  void start() override;
  // An assist_info reply's news: the assists drawn again, and the reward shown when one came.
  void on_reply(const net::ReplyNews& news) override;
  void show_assist_info();
  void show_assist_result();
  void select_assist(int assist_num);
  void cancel_assist(int assist_num);
  void cancel_popup(bool is_yes);
  void finishnow_assist(int assist_num);
  void result_assist(int assist_num);
  void close_result();

 private:
  engine::Object* panel(int assist_num) const;

  int cancel_assist_num_ = -1;   // the assist whose cancellation is being confirmed
  bool is_open_result_ = false;  // a finish-now was asked for and its result not yet closed
};

}  // namespace game::screens
