// The rules of every server command: each takes the command context and returns the reply
// text. Malformed fields throw BadRequest; refusals are ordinary replies ("201", "0", ...).
#pragma once

#include <string>

#include "server/core/context.h"
#include "server/core/schedule.h"

namespace server::core {

// Account, settings and coins.
std::string cmd_userinfo(Ctx& ctx);
std::string cmd_update_coin(Ctx& ctx);
std::string cmd_coininfo(Ctx& ctx);
std::string cmd_update_setting(Ctx& ctx);
std::string cmd_share(Ctx& ctx);
std::string cmd_reset(Ctx& ctx);
std::string cmd_save_restrict_time(Ctx& ctx);
// Inventory.
std::string cmd_equip(Ctx& ctx);
std::string cmd_buy(Ctx& ctx);
std::string cmd_lose_item(Ctx& ctx);
std::string cmd_use_item(Ctx& ctx);
std::string cmd_rod_upgrade(Ctx& ctx);
// Catches and trips.
std::string cmd_update_catched_fish(Ctx& ctx);
std::string cmd_trip_seed(Ctx& ctx);
// The ranking bonus: last season's top three fish a little bigger ("1", "0.5", else "0").
std::string rank_bonus(Ctx& ctx, const Account& a);
std::string cmd_catched_fish(Ctx& ctx);
std::string cmd_insert_notice(Ctx& ctx);
std::string cmd_select_notice(Ctx& ctx);
std::string cmd_update_finish(Ctx& ctx);
std::string cmd_boat_remain_time(Ctx& ctx);
std::string cmd_recently_record(Ctx& ctx);
// Competitions, rankings, rewards.
std::string cmd_select_competition(Ctx& ctx);
std::string cmd_competition_map(Ctx& ctx);
std::string cmd_competition_expand_info(Ctx& ctx);
std::string cmd_update_reward(Ctx& ctx);
std::string cmd_rankinfo(Ctx& ctx);
std::string cmd_hof(Ctx& ctx);
std::string cmd_hofinfo(Ctx& ctx);
// Mail, chat, assists, VIP.
std::string cmd_inboxinfo(Ctx& ctx);
std::string cmd_readcheck(Ctx& ctx);
std::string cmd_not_read_count(Ctx& ctx);
std::string cmd_chat_info(Ctx& ctx);
std::string cmd_save_chat(Ctx& ctx);
std::string cmd_assist_info(Ctx& ctx);
std::string cmd_vipinfo(Ctx& ctx);
std::string cmd_vpcode_check(Ctx& ctx);

// Pays out every competition that has ended and is not yet settled (prizes, sushi, mail,
// season rewards). Runs inside the caller's transaction; returns how many were settled.
int settle_due_competitions(store::Tx& tx, const GameTables& tables, std::int64_t now_ms);
// A credited catch of `points` on a trip that entered competition `c`: the entry's score and
// catch count, and the competition's count of entrants with a catch.
void count_competition_catch(Ctx& ctx, const Account& a, const Competition& c, std::int64_t points);

// Drops history nobody is shown any more: chat beyond the newest 1,000 lines, notices older
// than a day, recent records beyond the newest 1,000, refused catches older than 90 days,
// sign-ups older than an hour; at most about `batch` rows of each per call. Returns the rows
// removed (the caller repeats in fresh transactions while it is not 0).
std::int64_t prune_history(store::Tx& tx, std::int64_t now_ms, std::int64_t batch);

// Records a refused catch or claim.
void record_refusal(Ctx& ctx, std::string_view command, std::string_view reason, std::string_view detail);

// Sends a mail to an account (mail numbers count up per account).
void send_mail(store::Tx& tx, Account& to, std::string_view send_user, std::int64_t now_ms, int type,
               int map_no, std::string_view rank, std::string_view coin);

}  // namespace server::core
