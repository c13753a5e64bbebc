// dbreq: every server command as a class-level operation returning an unstarted routine that
// the calling component starts (start_routine(dbreq::coininfo())); the shared reply check and
// helpers; and, as a component placed in the scenes, the two operations bound to controls.
// Replies reach the screens through game::variables and the news of net/screen_news.h.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/http_client.h"
#include "engine/core/routine.h"

namespace game {

class dbreq : public engine::Component {
 public:
  dbreq();
  std::string_view type_name() const override { return "dbreq"; }

  // Account, settings and coins.
  static engine::Routine userinfo(std::string gpgs_id, std::string gpgs_nickname, int lang_code);  // 1
  static engine::Routine update_coin();                                                            // 2
  static engine::Routine coininfo();                                                               // 9
  static engine::Routine update_setting(std::string nick, std::string cont, int lang);             // 18
  static engine::Routine share(int type);                                                          // 20
  static engine::Routine reset();                                                                  // 34
  static engine::Routine save_restrict_time();                                                     // 38

  // Inventory.
  static engine::Routine equip();                                        // 3
  static engine::Routine buy(std::string type, int item_no, int count);  // 4
  static engine::Routine lose_item(float fish_power);                    // 5
  static engine::Routine use_item(int item_no);                          // 24
  static engine::Routine rod_upgrade(std::string rod_index);             // 28

  // Catches and trips.
  static engine::Routine insert_notice(int fish_no, float fish_size, int point);  // 10
  static engine::Routine select_notice();                                         // 11
  static engine::Routine update_finish();                                         // 21
  // `trip_record` (rules/trip_record.h) goes as the extra field "trip_record" when not empty.
  static engine::Routine update_catched_fish(int fish_no, float fish_size,
                                             std::string trip_record = "");  // 22
  // Ours: the open trip's seed (into variables.trip_seed), asked for by the fishing scene.
  static engine::Routine trip_seed();         // 39
  static engine::Routine catched_fish();      // 23
  static engine::Routine boat_remain_time();  // 25
  static engine::Routine recently_record();   // 26

  // Competitions, rankings and rewards.
  static engine::Routine select_competition();       // 7
  static engine::Routine update_reward(int type);    // 8
  static engine::Routine rankinfo();                 // 14
  static engine::Routine hof();                      // 15
  static engine::Routine hofinfo(std::string year);  // 16
  static engine::Routine competition_map();          // 17
  static engine::Routine competition_expand_info();  // 33

  // Mail, chat, assists and VIP.
  static engine::Routine inboxinfo();                                      // 6
  static engine::Routine readcheck();                                      // 12
  static engine::Routine not_read_count();                                 // 13
  static engine::Routine assist_info(std::string type, int assist_index);  // 27
  static engine::Routine chat_info();                                      // 31
  static engine::Routine save_chat(std::string content);                   // 32
  static engine::Routine vipinfo(std::string type, std::string param);     // 35
  static engine::Routine vpcode_check(std::string vpcode);                 // 36

  // The reply check of every command but save_restrict_time; true = the reply may be parsed.
  static bool res_exception(engine::Engine& engine, const engine::http::Exchange& request);
  // Thousands separators for the decimal text of a coin amount: "1234567" -> "1,234,567".
  static std::string addComma(std::string_view num);
  // Entries of variables.catched_fish that are not "0" (species caught at least once).
  static int count_catched_fish();
  // Language code of a settings-dialog language label (10 for any unknown label).
  static int string2langType(std::string_view lang);

  // Bound to controls. start_coinupdate: update_coin, then get_point added to my_coin at once.
  void start_coinupdate();
  // Sets the share flag of `type` (1 Facebook, 2 Twitter, 3 store page), then share(type).
  void start_share(int type);
};

namespace net {
// Registers "dbreq".
void register_components(engine::ComponentRegistry& registry);
}  // namespace net

}  // namespace game
