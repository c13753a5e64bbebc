// The 34 commands of the protocol with their fields in the order the game sends them, and
// our trip_seed.
#include "server/api/command_table.h"

#include <algorithm>

#include "server/core/commands.h"

namespace server::api {
namespace {
using store::TxKind;
using namespace server::core;
// Holds the protocol as data: each row ties a command number to its required fields, its
// transaction kind and the function that runs it. The typed and plain templates wrap a rule into
// the one signature the rows store, typed also turning the form fields into the rule's request
// first. The dispatcher finds a row by number, checks the fields the row lists, opens a
// transaction of its kind and calls its run function.
constexpr TxKind R = TxKind::read;
constexpr TxKind W = TxKind::write;

// A command with fields: its request read by `Read`, then its rules.
template <auto Read, auto Rule>
std::string typed(Ctx& ctx, const Fields& fields) {
  // Read and Rule are template arguments, not captured values, so each instantiation is an
  // ordinary function that fits the Command::run pointer. Read finishes before Rule starts, so a
  // field it refuses by throwing never reaches the rule.
  return Rule(ctx, Read(fields));
}
// A command whose only fields are "version" (and "no").
template <auto Rule>
std::string plain(Ctx& ctx, const Fields&) {
  // The unnamed Fields parameter is unused and only keeps the signature equal to that of typed.
  return Rule(ctx);
}
}  // namespace

const std::vector<Command>& all_commands() {
  // Built once, on the first call, and const from then on, so pointers to its rows stay good for
  // the rest of the program. Numbers have gaps (19, 29, 30 and 37 are absent), so a number is not
  // an index. A row that settles must be W, as 6 and 13 are, because the payout runs inside the
  // command's own transaction. Listing "no" is what turns on the session token check.
  static const std::vector<Command> table = {
      {1,
       "userinfo",
       {"gpgs_id", "gpgs_nickname", "lang_code", "version"},
       W,
       false,
       typed<read_userinfo, cmd_userinfo>},
      {2,
       "update_coin",
       {"version", "no", "fish_point", "map_no"},
       W,
       false,
       typed<read_update_coin, cmd_update_coin>},
      {3,
       "equip",
       {"version", "no", "rod", "waterlevel", "float", "weight", "hook"},
       W,
       false,
       typed<read_equip, cmd_equip>},
      {4, "buy", {"version", "no", "type", "item_no", "count"}, W, false, typed<read_buy, cmd_buy>},
      {5, "lose_item", {"version", "no", "fish_power"}, W, false, typed<read_lose_item, cmd_lose_item>},
      {6, "inboxinfo", {"version", "no", "mail_no"}, W, true, typed<read_mail_after, cmd_inboxinfo>},
      {7,
       "select_competition",
       {"version", "no", "map_no"},
       R,
       false,
       typed<read_ground, cmd_select_competition>},
      {8, "update_reward", {"version", "no", "map_no"}, W, false, typed<read_ground, cmd_update_reward>},
      {9, "coininfo", {"version", "no"}, R, false, plain<cmd_coininfo>},
      {10,
       "insert_notice",
       {"version", "no", "map_no", "fish_no", "fish_size", "point"},
       W,
       false,
       typed<read_insert_notice, cmd_insert_notice>},
      {11,
       "select_notice",
       {"version", "map_no", "notice_no"},
       R,
       false,
       typed<read_select_notice, cmd_select_notice>},
      {12, "readcheck", {"version", "no"}, W, false, plain<cmd_readcheck>},
      {13, "not_read_count", {"version", "no"}, W, true, plain<cmd_not_read_count>},
      {14, "rankinfo", {"version"}, R, false, plain<cmd_rankinfo>},
      {15, "hof", {"version"}, R, false, plain<cmd_hof>},
      {16, "hofinfo", {"version", "year"}, R, false, typed<read_hofinfo, cmd_hofinfo>},
      {17, "competition_map", {"version"}, R, false, plain<cmd_competition_map>},
      {18,
       "update_setting",
       {"version", "no", "nick", "cont", "lang"},
       W,
       false,
       typed<read_update_setting, cmd_update_setting>},
      {20, "share", {"version", "no", "type"}, W, false, typed<read_share, cmd_share>},
      {21, "update_finish", {"version", "no"}, W, false, plain<cmd_update_finish>},
      {22,
       "update_catched_fish",
       {"version", "no", "fish_no", "fish_size"},
       W,
       false,
       typed<read_catch, cmd_update_catched_fish>},
      {23, "catched_fish", {"version", "no"}, R, false, plain<cmd_catched_fish>},
      {24, "use_item", {"version", "no", "item_index"}, W, false, typed<read_use_item, cmd_use_item>},
      {25, "boat_remain_time", {"version"}, R, false, plain<cmd_boat_remain_time>},
      {26, "recently_record", {"version"}, R, false, plain<cmd_recently_record>},
      {27,
       "assist_info",
       {"version", "no", "type", "assist_no"},
       W,
       false,
       typed<read_assist, cmd_assist_info>},
      {28, "rod_upgrade", {"version", "no", "rod_index"}, W, false, typed<read_rod_upgrade, cmd_rod_upgrade>},
      {31, "chat_info", {"version", "chat_index"}, R, false, typed<read_chat_after, cmd_chat_info>},
      {32, "save_chat", {"version", "no", "chat_content"}, W, false, typed<read_save_chat, cmd_save_chat>},
      {33,
       "competition_expand_info",
       {"version", "map_no"},
       R,
       false,
       typed<read_ground, cmd_competition_expand_info>},
      {34, "reset", {"version", "no"}, W, false, plain<cmd_reset>},
      {35, "vipinfo", {"version", "no", "type", "param"}, W, false, typed<read_vip, cmd_vipinfo>},
      {36, "vpcode_check", {"version", "no", "vpcode"}, R, false, typed<read_vpcode, cmd_vpcode_check>},
      {38,
       "save_restrict_time",
       {"version", "no", "map_no", "bait"},
       W,
       false,
       typed<read_trip, cmd_save_restrict_time>},
      // Ours: the open trip's seed, asked for when the fishing scene starts.
      {39, "trip_seed", {"version", "no", "map_no", "bait"}, W, false, typed<read_trip, cmd_trip_seed>},
  };
  return table;
}

// Compares whole names: {"version", "no"} gives true, {"version", "map_no"} gives false.
bool Command::signed_in() const { return std::find(fields.begin(), fields.end(), "no") != fields.end(); }

// Scans from the top and the first match wins, so a second row with the same number would never be
// reached.
const Command* find_command(int number) {
  for (const Command& c : all_commands())
    if (c.number == number) return &c;
  // Number 19, for example, ends here, and the dispatcher answers 400 for an unknown command.
  return nullptr;
}

}  // namespace server::api
