// The game-state record shared by every screen and server command. One instance,
// game::variables, lives for the whole run and outlives scene changes.
// Strings that start absent are std::optional; string lists are vectors (absent = empty).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/rows.h"
#include "state/variable_access.h"  // by-name access for scripts comes with the record

namespace game {

// Shorthand for the list defaults below.
inline std::vector<std::string> repeated_text(std::size_t count, const char* text) {
  return std::vector<std::string>(count, text);
}

struct Variables {
  // --- Table lists (filled by the table loaders) ---
  std::vector<FishItem> fishlist;
  std::vector<FishItem> fishlist_now;  // candidates of the last bite check
  std::vector<MapItem> maplist;        // index = ground number
  std::vector<SkyItem> skylist;        // index = now_time
  std::vector<RodItem> rodlist;        // raised in place by the rod levels
  std::vector<FloatItem> floatlist;
  std::vector<WeightItem> weightlist;
  std::vector<HookItem> hooklist;
  std::vector<tutorial_item> tutorial_list;  // type-1 rows first, then type-2 rows
  int tutorial_1_max = 0;                    // number of type-1 rows
  int tutorial_2_max = 0;                    // number of type-1 plus type-2 rows
  std::vector<StringItem> stringlist;        // string N = stringlist[N]
  std::vector<CountryItem> countrylist;

  // --- Trip: ground and point ---
  int selected_map = 0;        // 0 beginner ground, 10 boat ground
  float selected_map_pos = 0;  // lobby map scroll position 0..1
  int now_time = 0;            // time slice 0..11 (minute / 5)
  float tide_power = 0;        // knots
  float wind_speed = 0;        // m/s
  int base_bait = 0;           // baits left on this trip
  std::string trip_seed;       // the server's seed of the trip ("" until trip_seed answers)
  int prehit_count = 0;
  int target_fish_index = 0;  // catalogue number; -1 on the beginner ground
  int target_fish_count = 0;
  int get_point = 0;
  int fish_point = 0;
  int total_point = 0;
  int notice_no = -1;
  std::vector<std::string> catching_info = repeated_text(4, "-1");
  std::array<float, 12> fish12_catch_rate{};  // 0..1 each

  // --- Server and identity ---
  bool is_log = false;
  std::string version = "zof225";
  std::string server_addres;  // set at start from the configured server address
  std::optional<std::string> user_index;

  // --- Account (userinfo) ---
  std::optional<std::string> nickname;
  int my_coin = 0;
  std::optional<std::string> my_reward;
  float rank_bonus = 1;
  std::optional<std::string> country;
  int lang_type = -1;  // -1 until the account is loaded
  std::vector<std::string> owned_rod;
  std::vector<std::string> owned_rod_lv;
  std::vector<std::string> owned_float;
  std::vector<std::string> owned_weight;
  std::vector<std::string> owned_hook;
  std::vector<std::string> owned_etc;  // 0 landing nets, 1 sushi
  int my_rod_index = 0;
  int my_waterlevel = 0;  // line depth (m)
  int my_float_index = 0;
  int my_weight_index = 0;
  int my_hook_index = 0;
  std::optional<std::string> fb_check;
  std::optional<std::string> tw_check;
  std::optional<std::string> gp_check;
  std::optional<std::string> beginner_check;
  std::vector<std::string> catched_fish;  // per fishlist row, best size (cm), "0" never
  std::vector<std::string> old_catched_fish;
  bool is_new_fish = false;
  int catched_fish_count = 0;

  // --- Lost gear ---
  int delete_float_index = -1;
  int delete_weight_index = -1;
  int delete_hook_index = -1;
  bool is_del_float = false;
  bool is_del_weight = false;
  bool is_del_hook = false;

  // --- Fishing scene ---
  std::vector<AniObj> AniObj_list;
  bool is_result = false;
  bool is_result_open = false;
  bool is_ingame = false;

  // --- Competition, boat and lobby feeds ---
  std::vector<std::string> competition_info = repeated_text(18, "-1");
  std::string competition_old;
  bool get_rankinfo = false;
  std::string boat_remain_day;
  std::string boat_remain_time;
  std::string boat_fee;
  int chat_index = -1;
  std::string chat_saved;  // entries joined by "$"

  // --- Mail, rankings, records, assists, VIP ---
  std::vector<Mail> maillist;
  int mail_index = 0;
  bool new_mail = false;
  std::vector<Rank> ranklist;
  std::optional<std::string> rank_remain_day;
  std::optional<std::string> rank_remain_time;
  std::vector<Hof> hoflist;
  std::string this_year = "-1";
  std::vector<std::string> recently_record;
  std::vector<std::string> assist = {"0", "-1", "-1", "-1", "-1", "-1", "-1", "-1"};
  std::vector<std::string> vip_info = repeated_text(5, "0");
  std::vector<std::string> announcer_list = repeated_text(5, "0");
  bool is_open_reroll = false;

  // --- Settings, errors and popups ---
  int is_sound = 1;
  int is_vibration = 1;
  bool is_popup = false;
  int error_type = 0;  // 0 network failure, 2 outdated client
  bool is_setting_error = false;
  bool is_reboot = false;
  float selected_item1_pos = 0;  // shop list scroll positions: rods
  float selected_item2_pos = 0;  // floats
  float selected_item3_pos = 0;  // sinkers
  float selected_item4_pos = 0;  // hooks
  float selected_item5_pos = 0;  // line depths
};

// The one game state of the run.
extern Variables variables;

// Restores every field of `variables` to its default.
void reset_variables();

// Opens the engine's debug log exactly while variables.is_log is set.
void install_log_gate();

}  // namespace game
