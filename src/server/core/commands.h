// The rules of every server command: each takes the command context and its request (the
// fields read and checked, server/core/requests.h) and returns the reply text. Refusals are
// ordinary replies ("201", "0", ...).
#pragma once

#include <string>

#include "server/core/context.h"
#include "server/core/requests.h"
#include "server/core/schedule.h"

namespace server::core {

// Account, settings and coins.
std::string cmd_userinfo(Ctx& ctx, const UserinfoRequest& req);
std::string cmd_update_coin(Ctx& ctx, const UpdateCoinRequest& req);
std::string cmd_coininfo(Ctx& ctx);
std::string cmd_update_setting(Ctx& ctx, const UpdateSettingRequest& req);
std::string cmd_share(Ctx& ctx, const ShareRequest& req);
std::string cmd_reset(Ctx& ctx);
std::string cmd_save_restrict_time(Ctx& ctx, const TripRequest& req);
// Inventory.
std::string cmd_equip(Ctx& ctx, const EquipRequest& req);
std::string cmd_buy(Ctx& ctx, const BuyRequest& req);
std::string cmd_lose_item(Ctx& ctx, const LoseItemRequest& req);
std::string cmd_use_item(Ctx& ctx, const UseItemRequest& req);
std::string cmd_rod_upgrade(Ctx& ctx, const RodUpgradeRequest& req);
// Catches and trips.
std::string cmd_update_catched_fish(Ctx& ctx, const CatchRequest& req);
std::string cmd_trip_seed(Ctx& ctx, const TripRequest& req);
// The ranking bonus: last season's top three fish a little bigger ("1", "0.5", else "0").
std::string rank_bonus(Ctx& ctx, const Account& a);
std::string cmd_catched_fish(Ctx& ctx);
std::string cmd_insert_notice(Ctx& ctx, const InsertNoticeRequest& req);
std::string cmd_select_notice(Ctx& ctx, const SelectNoticeRequest& req);
std::string cmd_update_finish(Ctx& ctx);
std::string cmd_boat_remain_time(Ctx& ctx);
std::string cmd_recently_record(Ctx& ctx);
// Competitions, rankings, rewards.
std::string cmd_select_competition(Ctx& ctx, const GroundRequest& req);
std::string cmd_competition_map(Ctx& ctx);
std::string cmd_competition_expand_info(Ctx& ctx, const GroundRequest& req);
std::string cmd_update_reward(Ctx& ctx, const GroundRequest& req);
std::string cmd_rankinfo(Ctx& ctx);
std::string cmd_hof(Ctx& ctx);
std::string cmd_hofinfo(Ctx& ctx, const HofinfoRequest& req);
// Mail, chat, assists, VIP.
std::string cmd_inboxinfo(Ctx& ctx, const AfterRequest& req);
std::string cmd_readcheck(Ctx& ctx);
std::string cmd_not_read_count(Ctx& ctx);
std::string cmd_chat_info(Ctx& ctx, const AfterRequest& req);
std::string cmd_save_chat(Ctx& ctx, const SaveChatRequest& req);
std::string cmd_assist_info(Ctx& ctx, const AssistRequest& req);
std::string cmd_vipinfo(Ctx& ctx, const VipRequest& req);
std::string cmd_vpcode_check(Ctx& ctx, const VpcodeRequest& req);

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
