// show_vip: the VIP screen's controller. The screen is drawn from variables.vip_info when the
// scene loads; every action sends vipinfo, whose answer reloads the scene. Perks are bought
// with VP, VP packs with sushi (cheaper with a friend's code), and the announcer is chosen
// from five pictures kept in the settings store.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "net/screen_news.h"

namespace game::screens {

class show_vip : public engine::Component, public net::ScreenListener {
 public:
  show_vip();
  std::string_view type_name() const override { return "show_vip"; }

  void start() override;
  // Replies' news (draw_vip_news).
  void on_reply(const net::ReplyNews& news) override;
  std::string vip_remain_calc(int i) const;

  void buy_bujuk1();
  void buy_bujuk2();
  void buy_myword();
  void buy_announcer();
  void open_edit_myword();
  void edit_myword();
  void open_select_announcer();
  void reroll_announcer();
  void select_announcer(int i);
  void close_announcer();
  void vp_buy2();
  void vp_buy3();
  void vp_buy4();
  void vp_buy();
  void vp_buy_cancel();
  void open_enter_vpcode();
  void enter_vpcode();
  void enter_vpcode_ok();
  void enter_vpcode_cancel();
  void open_vpinfo();
  void close_vpinfo();

  int vp_price(int pack) const;

 private:
  void buy_perk(std::size_t perk);
  void open_pack(int option);
  void show_announcer_options();
  engine::Object* canvas(std::string_view name) const;

  std::string friend_vpcode_ = "0";  // the accepted friend's code, sent with every VP purchase
  int vp_buy_option_ = 0;            // the pack awaiting confirmation, 0 none
  int vp_price1_ = 10;
  int vp_price2_ = 20;
  int vp_price3_ = 40;
};

// The VIP screen's drawing of the replies (vip_news.cpp): vipinfo's news loads "Vip_scene"
// again while it is the open scene (the screen is drawn from variables.vip_info at its start);
// vpcode_check's shows the answer in "input_vpcode_back" and lets the code be accepted only
// when it is a friend's. Other news changes nothing.
void draw_vip_news(engine::Engine& engine, const net::ReplyNews& news);

}  // namespace game::screens
