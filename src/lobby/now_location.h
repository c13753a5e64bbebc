// now_location: the lobby's controller (on "Main Camera" of "Lobby_scene"). The map of the
// eleven grounds and the choice of one, the trip roll and start with the server's entry
// check, the beginner course and its tips, the lobby's popups, the live competition panel with
// its detail panel (catch gauges, chat and catch notices), the header counters and marks, the
// hand-over to the fishing scene and the back key.
#pragma once

#include "engine/core/component.h"
#include "net/screen_news.h"

namespace game::lobby {

class now_location : public engine::Component, public net::ScreenListener {
 public:
  static constexpr int kDefaultMapCount = 11;

  now_location();
  std::string_view type_name() const override { return "now_location"; }
  void start() override;
  void update() override;
  // Replies' news: the competition, catch, chat and share answers (lobby/reply_news.h) and
  // the settings dialog's.
  void on_reply(const net::ReplyNews& news) override;

  // The map.
  void select_point(int btn_num);
  void select_tutorial();
  // The trip start and its popups.
  void point_start();
  void point_start_ok();
  void close_popup();
  void close_popup2();
  void exit_popup();
  void close_popup3();
  void close_credit();
  void close_setting();
  void close_beginner_tip(int tip);
  // Repeated server refreshes.
  void now_coin();
  void now_competition();
  // The competition detail panel and its chat.
  void competition_expand_open();
  void show_competition_expand();
  void competition_expand_close();
  void competition_expand_info();
  void chat_info();
  void now_notice();
  void chat_save();
  // After the catch list arrives: share buttons and lock marks.
  void set_share_btn();

  int map_count = kDefaultMapCount;

 private:
  void describe_ground(int n);

  bool tips_wait_for_settings_ = false;  // a new player's tips come after the settings dialog
};

}  // namespace game::lobby
