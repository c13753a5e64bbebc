// A player's account row: loaded whole, changed in memory by the rules, written back whole
// inside the command's transaction.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/store/store.h"

namespace server::core {

struct Account {
  std::int64_t id = 0;
  std::string login_hash, token_hash, nickname, country;
  std::string nickname_key;  // nickname_key(nickname): how names are compared for uniqueness
  std::int64_t lang = 10, coins = 0, sushi = 0, vp = 0, nets = 0;
  std::string rods, floats, weights, hooks, rod_levels, best_sizes;
  std::int64_t rod_index = 0, waterlevel = 0, float_index = 0, weight_index = 0, hook_index = 0;
  std::string fb_check = "0", tw_check = "0", gp_check = "0", beginner_check = "0";
  std::int64_t ledger_seq = 0, mail_seq = 0;
  // The current trip.
  std::int64_t trip_seq = 0, trip_map = 0;
  std::string trip_comp;  // competition entered on this trip, "" for none
  std::int64_t trip_baits_used = 0, trip_notices = 0, trip_started_ms = 0;
  std::int64_t trip_seed = 0;                        // drawn when the trip opens and at each visit (trips.h)
  std::int64_t trip_seed_ms = 0, trip_landings = 0;  // when it was drawn, landings credited of it
  std::int64_t trip_seed_baits = 0;                  // baits used when it was drawn
  std::string trip_seed_rig;  // "DEPTH.ROD.FLOAT.SINKER.HOOK" equipped when it was drawn
  // The last landed catch and the coin claim that pairs with it.
  std::int64_t catch_fish = 0, catch_size = 0, catch_max_points = 0, catch_ms = 0, catch_open = 0;
  std::int64_t claim_points = 0, claim_map = 0, claim_ms = 0, claim_open = 0;
  // The notice of a credited competition catch: owed since (no notice asked yet), or a notice
  // that came first, asked at that time for that fish.
  std::int64_t notice_owed_ms = 0, notice_asked_ms = 0, notice_asked_fish = 0;
  std::int64_t restrict_map = -1, restrict_until_ms = 0;
  std::int64_t assist_no = 0, assist_started_ms = 0;
  // The running assist's reward, drawn when it started and never sent before it is collected.
  std::int64_t assist_reward_kind = -1, assist_reward_row = 0, assist_reward_amount = 0;
  std::int64_t perk1_until_ms = 0, perk2_until_ms = 0, word_until_ms = 0;
  std::string vip_word, vip_color = "D9D9D9";
  std::int64_t announcer_until_ms = 0, announcer = 0;
  std::int64_t created_ms = 0;
  // Chat quota: used up until this time (microseconds); each line adds a minute / the limit.
  std::int64_t chat_busy_until_us = 0;
  // Set by an operator: the account's commands are refused with this reason; "" = not banned.
  std::string banned_reason;
};

std::optional<Account> load_account(store::Tx& tx, std::int64_t id);
std::optional<Account> find_account_by_login(store::Tx& tx, const std::string& login_hash);
void insert_account(store::Tx& tx, const Account& a);
void save_account(store::Tx& tx, const Account& a);
// Writes only the columns that differ from `before` (the row as loaded); nothing when none do.
void save_account_changes(store::Tx& tx, const Account& before, const Account& after);
void delete_account(store::Tx& tx, std::int64_t id);

// Next value of a named counter ("account", "chat", "notice").
std::int64_t next_counter(store::Tx& tx, const std::string& name);

}  // namespace server::core
