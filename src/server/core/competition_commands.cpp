// Competitions on their schedule: entry with the moving fee, the live standings, the target
// fish rates, settlement with prizes paid as mail, the season ranking and the hall of fame.
#include <algorithm>

#include "server/core/calendar.h"
#include "server/core/commands.h"
#include "server/core/lists.h"
#include "server/core/rules.h"
#include "server/core/schedule.h"
#include "server/core/text.h"
#include "server/core/trips.h"
#include "server/core/wallet.h"

namespace server::core {
namespace {

// A best size of 0 means the species was never caught.
int species_caught(const Account& a, const GameTables& t) {
  int n = 0;
  for (auto size : parse_counts(a.best_sizes, t.fish.size()))
    if (size != 0) ++n;
  return n;
}

// Entrants, fees paid and entrants with a credited catch of one competition (kept on entry and
// on an entry's first credited catch, so no read counts the entries).
struct Totals {
  std::int64_t entrants = 0, fees = 0, catching = 0;
};

Totals totals_of(store::Tx& tx, const std::string& key) {
  auto row = tx.query_one("SELECT entrants, fees, catching FROM comp_totals WHERE comp_key = $1", {key});
  return row ? Totals{row->integer(0), row->integer(1), row->integer(2)} : Totals{};
}

// The house seed counts a tenth for each entrant with a credited catch (at least one tenth, so
// a running competition always shows a pool), in full from ten; the pool adds half the fees.
std::int64_t pool_of(const Competition& c, const Totals& t) {
  const std::int64_t counted = std::clamp<std::int64_t>(t.catching, 1, kSeedFullFromEntrants);
  return base_pool(c.length_min) * counted / kSeedFullFromEntrants + t.fees * kPoolFeePercent / 100;
}

// The first `limit` of the standings (account, nickname, country, score): best first, earlier
// entry first on ties; `prized` keeps only entries a prize may go to (a credited catch and a
// score above 0). Read along the standings index, so the cost does not grow with the entrants.
store::Rows leaders(store::Tx& tx, const std::string& key, std::int64_t limit, bool prized) {
  return tx.query(std::string("SELECT e.account_id, a.nickname, a.country, e.score FROM comp_entries e JOIN "
                              "accounts a ON a.id = e.account_id WHERE e.comp_key = $1") +
                      (prized ? " AND e.score > 0 AND e.catches > 0" : "") +
                      " ORDER BY e.score DESC, e.entered_ms ASC, e.account_id ASC LIMIT $2",
                  {key, limit});
}

// The player's place ("-1" when not entered): exact up to kPlacesCounted, beyond that
// kPlacesCounted followed by "+"; counts at most that many entries ahead.
std::string place_of(store::Tx& tx, const std::string& key, std::int64_t account_id) {
  auto own =
      tx.query_one("SELECT score, entered_ms FROM comp_entries WHERE comp_key = $1 AND account_id = $2",
                   {key, account_id});
  if (!own) return "-1";
  const std::int64_t score = own->integer(0), entered = own->integer(1);
  auto ahead = tx.query_one(
      "SELECT (SELECT COUNT(*) FROM (SELECT 1 FROM comp_entries WHERE comp_key = $1 AND score > $2 LIMIT $5) "
      "a) + "
      "(SELECT COUNT(*) FROM (SELECT 1 FROM comp_entries WHERE comp_key = $1 AND score = $2 AND entered_ms < "
      "$3 "
      "LIMIT $5) b) + "
      "(SELECT COUNT(*) FROM (SELECT 1 FROM comp_entries WHERE comp_key = $1 AND score = $2 AND entered_ms = "
      "$3 "
      "AND account_id < $4 LIMIT $5) c)",
      {key, score, entered, account_id, std::int64_t{kPlacesCounted}});
  const std::int64_t before = ahead ? ahead->integer(0) : 0;
  if (before >= kPlacesCounted) return std::to_string(kPlacesCounted) + "+";
  return std::to_string(before + 1);
}

// Result mails: 14 the special event, 15 the boat tournament, 2 every other competition.
int mail_type_for(int map) { return map == kEventGround ? 14 : map == kBoatGround ? 15 : 2; }

std::string restrict_piece(const Account& a, int map, std::int64_t now_ms) {
  // "-1" also covers a restriction that belongs to another ground.
  if (a.restrict_map != map || a.restrict_until_ms <= now_ms) return "-1";
  // Rounds up to whole minutes, so the last second still shows 1 and 61 seconds show 2.
  return std::to_string((a.restrict_until_ms - now_ms + kMinuteMs - 1) / kMinuteMs);
}

}  // namespace

void send_mail(store::Tx& tx, Account& to, std::string_view send_user, std::int64_t now_ms, int type,
               int map_no, std::string_view rank, std::string_view coin) {
  // Raises the number only in the loaded account. The caller must save the account afterwards, or
  // the next mail would get the same number.
  to.mail_seq += 1;
  tx.exec(
      "INSERT INTO mails (account_id, seq, send_user, send_date, type, map_no, rank_text, coin, is_read) "
      "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, 0)",
      {to.id, to.mail_seq, std::string(send_user), format_date_time(now_ms), std::int64_t{type},
       std::int64_t{map_no}, std::string(rank), std::string(coin)});
}

int settle_due_competitions(store::Tx& tx, const GameTables& tables, std::int64_t now_ms) {
  // Only competitions not yet paid are pending: the check does not grow with the history.
  auto due = tx.query(
      "SELECT comp_key, map_no, end_ms FROM comp_pending WHERE end_ms <= $1 ORDER BY end_ms LIMIT 20",
      {now_ms});
  for (const auto& d : due) {
    const std::string key = d.text(0);
    const int map = static_cast<int>(d.integer(1));
    const std::int64_t end_ms = d.integer(2);
    const Competition c =
        competition_at(map, end_ms - kGroundLengthMin.at(static_cast<std::size_t>(map)) * kMinuteMs);
    const Totals totals = totals_of(tx, key);
    const std::int64_t pool = pool_of(c, totals);
    // Prizes go only to entrants who caught something that scored; sushi needs ten entrants
    // with a credited catch.
    const store::Rows ranked = leaders(tx, key, 3, true);
    const bool sushi = c.length_min != 300 && totals.catching >= kSushiPrizeMinEntrants;
    for (std::size_t place = 0; place < ranked.size() && place < 3; ++place) {
      auto winner = load_account(tx, ranked[place].integer(0));
      if (!winner) continue;
      const std::int64_t prize = pool * kPrizeSharePercent[place] / 100;
      Ctx ctx{tx, tables, now_ms};
      change_balance(ctx, *winner, Currency::coin, prize, "competition_prize");
      if (sushi)
        change_balance(ctx, *winner, Currency::sushi, sushi_prize(static_cast<int>(place) + 1, c.length_min),
                       "competition_sushi");
      send_mail(tx, *winner, "", now_ms, mail_type_for(map), map, std::to_string(place + 1),
                std::to_string(prize));
      save_account(tx, *winner);
      tx.exec(
          "INSERT INTO season_rewards (season, account_id, nickname, country, reward, updated_ms) "
          "VALUES ($1, $2, $3, $4, $5, $6) ON CONFLICT (season, account_id) DO UPDATE SET "
          "reward = season_rewards.reward + $5, nickname = $3, country = $4, updated_ms = $6",
          {season_of(end_ms - 1), winner->id, winner->nickname, winner->country, prize, now_ms});
    }
    tx.exec(
        "INSERT INTO comp_settled (comp_key, settled_ms) VALUES ($1, $2) ON CONFLICT (comp_key) DO NOTHING",
        {key, now_ms});
    tx.exec("DELETE FROM comp_pending WHERE comp_key = $1", {key});
    tx.exec("DELETE FROM comp_totals WHERE comp_key = $1", {key});
  }
  return static_cast<int>(due.size());
}

void count_competition_catch(Ctx& ctx, const Account& a, const Competition& c, std::int64_t points) {
  auto entry = ctx.tx.query_one(
      c.kind == 0
          ? "UPDATE comp_entries SET score = score + $3, catches = catches + 1 WHERE comp_key = $1 AND "
            "account_id = $2 RETURNING catches"
          : "UPDATE comp_entries SET score = CASE WHEN score < $3 THEN $3 ELSE score END, catches = "
            "catches + 1 WHERE comp_key = $1 AND account_id = $2 RETURNING catches",
      {c.key, a.id, points});
  if (entry && entry->integer(0) == 1)
    ctx.tx.exec("UPDATE comp_totals SET catching = catching + 1 WHERE comp_key = $1", {c.key});
}

std::string cmd_select_competition(Ctx& ctx, const GroundRequest& req) {
  const Account& a = ctx.player();
  const int map = req.map_no;
  std::vector<std::string> p(17, "-1");
  if (map == 0) {
    // The beginner ground never has one.
  } else if (auto c = running_competition(map, ctx.now_ms)) {
    const store::Rows ranked = leaders(ctx.tx, c->key, 3, false);
    const Totals totals = totals_of(ctx.tx, c->key);
    p[0] = std::to_string((c->end_ms - ctx.now_ms + kMinuteMs - 1) / kMinuteMs);
    p[1] = std::to_string(pool_of(*c, totals));
    for (std::size_t place = 0; place < 3; ++place) {
      const bool has = place < ranked.size();
      p[2 + 3 * place] = has ? ranked[place].text(2) : "";
      p[3 + 3 * place] = has ? ranked[place].text(1) : "";
      p[4 + 3 * place] = has ? ranked[place].text(3) : "0";
    }
    p[11] = std::to_string(c->length_min);
    p[12] = std::to_string(totals.entrants);
    p[13] = place_of(ctx.tx, c->key, a.id);
    p[14] = std::to_string(c->kind);
    p[15] = std::to_string(c->group);
    p[16] = restrict_piece(a, map, ctx.now_ms);
  } else {
    p = {"-1", "0", "", "", "0", "", "", "0", "", "", "0", "0", "0", "-1", "0", "0", "-1"};
  }
  std::string reply;
  for (std::size_t i = 0; i < p.size(); ++i) reply += (i ? ":" : "") + p[i];
  return reply;
}

std::string cmd_competition_map(Ctx& ctx) {
  std::string reply;
  for (int map = 1; map <= 9; ++map) {
    // A length of 0 tells the caller that the ground has no competition now.
    auto c = running_competition(map, ctx.now_ms);
    reply += (map > 1 ? "," : "") + std::to_string(c ? c->length_min : 0);
  }
  return reply;
}

std::string cmd_competition_expand_info(Ctx& ctx, const GroundRequest& req) {
  const int map = req.map_no;
  auto c = running_competition(map, ctx.now_ms);
  const std::string key =
      c ? c->key : "m" + std::to_string(map) + ":h" + std::to_string(ctx.now_ms / kHourMs);
  auto rows = ctx.tx.query("SELECT fish_no, caught FROM fish_stock WHERE stock_key = $1", {key});
  std::string reply;
  for (std::size_t k = 0; k < kCompetitionFish.size(); ++k) {
    std::int64_t caught = 0;
    for (const auto& r : rows)
      if (r.integer(0) == kCompetitionFish[k]) caught = r.integer(1);
    reply += (k ? "," : "") + short_decimal(static_cast<double>(caught) / kStockCatchesPerTenth);
  }
  return reply;
}

std::string cmd_update_reward(Ctx& ctx, const GroundRequest& req) {
  Account& a = ctx.player();
  const int map = req.map_no;
  auto open = [&](const std::string& comp) {
    open_trip(a, map, comp, ctx.now_ms);
    ctx.changed();
  };
  if (map == 0) {
    open("");
    return "401";
  }
  if (species_caught(a, ctx.tables) < map) return "501";  // ground still locked
  auto c = running_competition(map, ctx.now_ms);
  if (map == kBoatGround && !c) return "501";  // the boat is not out
  if (c && a.restrict_map == map && a.restrict_until_ms > ctx.now_ms) return "301";
  if (!c) {
    open("");
    return "401";
  }
  // The fee enters the competition: later trips into the same one are not charged again.
  const bool entered =
      !ctx.tx.query("SELECT 1 FROM comp_entries WHERE comp_key = $1 AND account_id = $2", {c->key, a.id})
           .empty();
  if (!entered) {
    const std::int64_t fee = entry_fee(c->length_min);
    if (!change_balance(ctx, a, Currency::coin, -fee, "competition_fee")) return "201";
    ctx.tx.exec(
        "INSERT INTO comp_entries (comp_key, account_id, map_no, end_ms, score, fees, entered_ms) "
        "VALUES ($1, $2, $3, $4, 0, $5, $6)",
        {c->key, a.id, std::int64_t{map}, c->end_ms, fee, ctx.now_ms});
    ctx.tx.exec(
        "INSERT INTO comp_pending (comp_key, map_no, end_ms) VALUES ($1, $2, $3) ON CONFLICT (comp_key) DO "
        "NOTHING",
        {c->key, std::int64_t{map}, c->end_ms});
    ctx.tx.exec(
        "INSERT INTO comp_totals (comp_key, entrants, fees, catching) VALUES ($1, 1, $2, 0) ON CONFLICT "
        "(comp_key) DO UPDATE SET entrants = comp_totals.entrants + 1, fees = comp_totals.fees + $2",
        {c->key, fee});
  }
  open(c->key);
  return "401";
}

std::string cmd_rankinfo(Ctx& ctx) {
  // Time left in the season, sent as whole days and the remaining whole hours.
  const std::int64_t left = next_month_start_ms(ctx.now_ms) - ctx.now_ms;
  std::string reply = std::to_string(left / kDayMs) + ";" + std::to_string(left % kDayMs / kHourMs) + ";";
  // On equal rewards, whoever reached the total earlier ranks higher.
  auto rows = ctx.tx.query(
      "SELECT country, nickname, reward FROM season_rewards WHERE season = $1 "
      "ORDER BY reward DESC, updated_ms ASC LIMIT $2",
      {season_of(ctx.now_ms), std::int64_t{kRankingSize}});
  for (std::size_t i = 0; i < rows.size(); ++i)
    reply +=
        std::to_string(i + 1) + "," + rows[i].text(0) + "," + rows[i].text(1) + "," + rows[i].text(2) + ";";
  return reply;
}

std::string cmd_hof(Ctx& ctx) { return std::to_string(civil_from_ms(ctx.now_ms).year); }

std::string cmd_hofinfo(Ctx& ctx, const HofinfoRequest& req) {
  const int year = req.year;
  std::string reply;
  // The ranking screen asks for "-1" before the game has learnt the current year.
  if (year < 1970 || year > 9999) return reply;
  for (int month = 1; month <= 12; ++month) {
    const std::int64_t start = ms_from_civil(year, month, 1);
    if (next_month_start_ms(start) > ctx.now_ms) break;  // only finished seasons
    const std::string season = std::to_string(year) + "-" + two_digits(month);
    auto top = ctx.tx.query_one(
        "SELECT country, nickname, reward FROM season_rewards WHERE season = $1 "
        "ORDER BY reward DESC, updated_ms ASC LIMIT 1",
        {season});
    if (top) reply += season + "-01," + top->text(0) + "," + top->text(1) + "," + top->text(2) + ":";
  }
  return reply;
}

}  // namespace server::core
