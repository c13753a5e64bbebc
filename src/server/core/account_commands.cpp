// Sign-in and account creation, settings, coins, shares, reset and the competition leave
// restriction.
#include <algorithm>

#include "data/languages.h"
#include "server/core/calendar.h"
#include "server/core/commands.h"
#include "server/core/lists.h"
#include "server/core/rules.h"
#include "server/core/schedule.h"
#include "server/core/text.h"
#include "server/core/tokens.h"
#include "server/core/wallet.h"

namespace server::core {
namespace {

// An unknown code becomes English instead of an error. Sign-up and the settings command both pass
// through here, so the language they store is one the game lists.
int normalised_language(int code) {
  for (int known : game::kLanguageCodes)
    if (known == code) return code;
  return game::kLangEnglish;
}

// Picks a starting country from the language alone: four languages have their own and the rest get
// "US".
std::string default_country(const GameTables& tables, int lang) {
  const char* wanted = lang == game::kLangKorean               ? "KR"
                       : lang == game::kLangJapanese           ? "JP"
                       : lang == game::kLangSimplifiedChinese  ? "CN"
                       : lang == game::kLangTraditionalChinese ? "TW"
                                                               : "US";
  // With an empty country table the wanted code is used unchecked; with a filled table that lacks
  // it, the table's first country stands in.
  if (tables.has_country(wanted) || tables.countries.empty()) return wanted;
  return tables.countries.front().country_code;
}

// Nicknames the game would misread: a chat record whose first field is "-1" is drawn as a
// catch notice, and "101" as a whole reply (vpcode_check answers the nickname) is the
// version rejection.
bool is_reserved_nickname(std::string_view nickname) { return nickname == "-1" || nickname == "101"; }

constexpr std::string_view kDefaultNicknamePrefix = "Angler";

// Built from the account's own number, so two accounts cannot get the same default: id 42 gives
// "Angler42".
std::string default_nickname(std::int64_t id) {
  return std::string(kDefaultNicknamePrefix) + std::to_string(id);
}

// "Angler" + digits (in any case) is kept for the account of that number, whose default
// nickname it is.
bool is_default_nickname_of_another(const std::string& key, std::int64_t id) {
  // The key has already been through nickname_key, so the prefix must take the same form before
  // the two are compared.
  const std::string prefix = nickname_key(kDefaultNicknamePrefix);
  // The size test also lets the bare prefix through: a name with no digits after it is nobody's
  // default.
  if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) return false;
  const std::string_view digits = std::string_view(key).substr(prefix.size());
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  // Account 7 may use the default name of 7 but not that of 8, even if no account 8 exists yet;
  // otherwise a later sign-up could find its fallback name in use.
  return key != nickname_key(default_nickname(id));
}

// Taken when another account's name has the same key (case and look-alike forms aside).
bool nickname_taken(store::Tx& tx, const std::string& nickname, std::int64_t except_id) {
  // The query leaves out except_id, so a player can save settings again with the same name or
  // change only its case.
  const std::string key = nickname_key(nickname);
  if (is_default_nickname_of_another(key, except_id)) return true;
  return tx.query_one("SELECT id FROM accounts WHERE nickname_key = $1 AND id <> $2", {key, except_id})
      .has_value();
}

// A nickname the players can see and tell apart, not one the game would misread.
bool is_acceptable_nickname(const std::string& nickname) {
  return has_visible_character(nickname) && is_clean_player_text(nickname) &&
         utf8_length(nickname) <= kNicknameMaxChars && !is_reserved_nickname(nickname);
}

// Fills the row in memory only. The token hash stays empty and the coin and sushi balances stay 0;
// cmd_userinfo sets them afterwards, so the starting amounts pass through change_balance.
Account new_account(Ctx& ctx, std::int64_t id, const std::string& login_hash, const std::string& nickname,
                    int lang) {
  const GameTables& t = ctx.tables;
  Account a;
  a.id = id;
  a.login_hash = login_hash;
  a.nickname = nickname;
  a.nickname_key = nickname_key(nickname);
  a.lang = lang;
  a.country = default_country(t, lang);
  // One slot per table row, so an item's index in the game tables is also its position in the
  // stored list.
  std::vector<std::int64_t> rods(t.rods.size(), 0), floats(t.floats.size(), 0), weights(t.weights.size(), 0),
      hooks(t.hooks.size(), 0);
  // The start rod is clamped to the last one: if the start index were 3 and the table had two
  // rods, slot 1 would be set. A float or weight table too short for its fallback just gets no
  // starting item.
  if (!rods.empty()) rods[std::min<std::size_t>(kStartRod, rods.size() - 1)] = 1;
  if (floats.size() > kFallbackFloat) floats[kFallbackFloat] = 1;
  if (weights.size() > kFallbackWeight) weights[kFallbackWeight] = 1;
  if (!hooks.empty()) hooks[kFallbackHook] = 1;
  a.rods = join_counts(rods);
  a.floats = join_counts(floats);
  a.weights = join_counts(weights);
  a.hooks = join_counts(hooks);
  // Rod levels start at 1 for every rod, owned or not, while a best size of 0 means no catch yet;
  // the operators' detail view skips those zeros.
  a.rod_levels = join_counts(std::vector<std::int64_t>(t.rods.size(), 1));
  a.best_sizes = join_counts(std::vector<std::int64_t>(t.fish.size(), 0));
  a.rod_index = kStartRod;
  a.waterlevel = kStartWaterlevel;
  a.float_index = kFallbackFloat;
  a.weight_index = kFallbackWeight;
  a.hook_index = kFallbackHook;
  a.nets = kStartNets;
  a.created_ms = ctx.now_ms;
  return a;
}

}  // namespace

// Looks only at the top three of the previous season: first place gives "1", second and third
// "0.5", anyone else "0". Equal rewards are ranked by the earlier updated_ms, so the order of the
// rows decides the bonus.
std::string rank_bonus(Ctx& ctx, const Account& a) {
  auto rows = ctx.tx.query(
      "SELECT account_id FROM season_rewards WHERE season = $1 ORDER BY reward DESC, updated_ms ASC LIMIT 3",
      {previous_season(ctx.now_ms)});
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].integer(0) == a.id) return i == 0 ? "1" : "0.5";
  return "0";
}

namespace {

// Uses the current season, unlike rank_bonus, and answers "0" when the player has no row in it
// yet.
std::string season_reward(Ctx& ctx, const Account& a) {
  auto row = ctx.tx.query_one("SELECT reward FROM season_rewards WHERE season = $1 AND account_id = $2",
                              {season_of(ctx.now_ms), a.id});
  return row ? row->text(0) : "0";
}

}  // namespace

// Signs in the account that matches the hashed id, or creates one, then builds the same reply for
// both. Only hashes of the id and the token are stored; the token itself appears just in the
// reply. Each sign-in replaces token_hash, so the stored hash no longer matches an earlier token.
std::string cmd_userinfo(Ctx& ctx, const UserinfoRequest& req) {
  const int lang = normalised_language(req.lang_code);
  const std::string login_hash = sha256_hex(req.gpgs_id);
  const std::string token = new_session_token();

  std::optional<Account> found = find_account_by_login(ctx.tx, login_hash);
  Account a;
  if (found) {
    // Checked before the new token is saved, so a banned player's sign-in changes nothing.
    if (!found->banned_reason.empty()) throw Banned(found->banned_reason);
    a = std::move(*found);
    a.token_hash = sha256_hex(token);
    save_account(ctx.tx, a);
  } else {
    // New accounts are free, so each client address may open only so many an hour.
    const std::string address_hash = sha256_hex(ctx.client_address);
    // The inner LIMIT stops the count at the allowed number, so a busy address costs no more than
    // that many rows. With a limit of 5 the count reaches at most 5, which is enough for the test
    // below to refuse the sixth sign-up.
    auto recent = ctx.tx.query_one(
        "SELECT COUNT(*) FROM (SELECT 1 FROM signups WHERE address_hash = $1 AND at_ms > $2 LIMIT $3) recent",
        {address_hash, ctx.now_ms - kHourMs, std::int64_t{ctx.limits.signups_per_address_hour}});
    if (recent && recent->integer(0) >= ctx.limits.signups_per_address_hour)
      throw RateLimited("this address has created " + std::to_string(ctx.limits.signups_per_address_hour) +
                        " accounts in the last hour; sign in with an existing one or try again later");
    // The number is needed before the name is settled, both for the default nickname and to tell
    // the account's own default from another's.
    const std::int64_t id = next_counter(ctx.tx, "account");
    const NicknameInput& asked = req.nickname;
    // Sign-up never fails over a name: a bad or taken one is cleaned or replaced by the default,
    // whereas cmd_update_setting refuses it with a code.
    std::string nickname =
        asked.refused ? std::string() : clean_player_text(asked.normalised, kNicknameMaxChars);
    if (!is_acceptable_nickname(nickname) || nickname_taken(ctx.tx, nickname, id))
      nickname = default_nickname(id);
    a = new_account(ctx, id, login_hash, nickname, lang);
    a.token_hash = sha256_hex(token);
    // The row must exist before save_account below, which is an UPDATE and would otherwise match
    // nothing.
    insert_account(ctx.tx, a);
    ctx.tx.exec("INSERT INTO signups (account_id, address_hash, at_ms) VALUES ($1, $2, $3)",
                {id, address_hash, ctx.now_ms});
    ctx.events.signed_up = true;
    // Points at a local variable for the length of the two balance changes; it is cleared again
    // below, because the pointer would dangle once this function returns.
    ctx.account = &a;
    change_balance(ctx, a, Currency::coin, kStartCoins, "start");
    change_balance(ctx, a, Currency::sushi, kStartSushi, "start");
    // A second write, because the starting balances were added to `a` after the insert.
    save_account(ctx.tx, a);
    ctx.account = nullptr;
  }
  const GameTables& t = ctx.tables;
  // Clients tell the fields apart by position alone, so the order is part of the protocol. Nets
  // and sushi share one piece, as in "3,10". The item lists are parsed against the current table
  // sizes instead of being sent as stored.
  const std::string pieces[24] = {
      std::to_string(a.id),
      a.nickname,
      std::to_string(a.coins),
      join_counts(parse_counts(a.rods, t.rods.size())),
      join_counts(parse_counts(a.floats, t.floats.size())),
      join_counts(parse_counts(a.weights, t.weights.size())),
      join_counts(parse_counts(a.hooks, t.hooks.size())),
      std::to_string(a.nets) + "," + std::to_string(a.sushi),
      std::to_string(a.rod_index),
      std::to_string(a.waterlevel),
      std::to_string(a.float_index),
      std::to_string(a.weight_index),
      std::to_string(a.hook_index),
      a.country,
      std::to_string(a.lang),
      season_reward(ctx, a),
      a.fb_check,
      a.tw_check,
      a.gp_check,
      a.beginner_check,
      token,
      join_counts(parse_counts(a.best_sizes, t.fish.size())),
      rank_bonus(ctx, a),
      join_counts(parse_counts(a.rod_levels, t.rods.size())),
  };
  std::string reply;
  for (int i = 0; i < 24; ++i) {
    if (i) reply += ':';
    reply += pieces[i];
  }
  return reply;
}

// Here nets and sushi are separate fields, as in "500:3:10", not the comma pair of cmd_userinfo.
std::string cmd_coininfo(Ctx& ctx) {
  const Account& a = ctx.player();
  return std::to_string(a.coins) + ":" + std::to_string(a.nets) + ":" + std::to_string(a.sushi);
}

// Answers "201" for an unacceptable name, "203" for a taken one and "1" when saved. All checks
// come before the first assignment, so a refused request leaves the country and language as they
// were too.
std::string cmd_update_setting(Ctx& ctx, const UpdateSettingRequest& req) {
  Account& a = ctx.player();
  // Stored NFKC-normalised; invisible characters, separators and tag brackets refuse it.
  const NicknameInput& asked = req.nickname;
  if (asked.refused || asked.had_invisible) return "201";  // over-long, or invisible characters
  const std::string& nick = asked.normalised;
  if (!is_acceptable_nickname(nick)) return "201";
  if (nickname_taken(ctx.tx, nick, a.id)) return "203";
  a.nickname = nick;
  a.nickname_key = nickname_key(nick);
  a.country = req.country;
  a.lang = normalised_language(req.lang);
  ctx.changed();
  return "1";
}

// Each of the three share types pays once: its flag turns to "1" with the first reward. A repeat,
// or an unknown type, still answers "1" but gives no coins.
std::string cmd_share(Ctx& ctx, const ShareRequest& req) {
  Account& a = ctx.player();
  const int type = req.type;
  std::string* flag = type == 1 ? &a.fb_check : type == 2 ? &a.tw_check : type == 3 ? &a.gp_check : nullptr;
  if (flag && *flag != "1") {
    *flag = "1";
    ctx.changed();
    change_balance(ctx, a, Currency::coin, kShareRewardCoins, "share");
    send_mail(ctx.tx, a, "", ctx.now_ms, 3, 0, "", std::to_string(kShareRewardCoins));
  }
  return "1";
}

// Detaches the account and drops its changed mark after the delete, so nothing later in the
// command tries to write a row that is gone.
std::string cmd_reset(Ctx& ctx) {
  delete_account(ctx.tx, ctx.player().id);
  ctx.account = nullptr;
  ctx.account_changed = false;
  return "1";
}

// Ends the trip in every case, but restricts the player only when bait was used on a trip entered
// in the competition now running on that map.
std::string cmd_save_restrict_time(Ctx& ctx, const TripRequest& req) {
  Account& a = ctx.player();
  const int map = req.map_no;
  auto running = running_competition(map, ctx.now_ms);
  // `running` is tested first because its key is read last. The trip's fields must be compared
  // here, before trip_comp is cleared below.
  if (running && req.bait > 0 && a.trip_map == map && a.trip_comp == running->key) {
    a.restrict_map = map;
    a.restrict_until_ms = ctx.now_ms + kRestrictMs;
  }
  a.trip_comp.clear();
  a.trip_baits_used = kBaitsPerTrip;  // the trip is over
  ctx.changed();
  return "1";
}

}  // namespace server::core
