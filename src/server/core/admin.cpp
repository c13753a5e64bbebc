// Operators' actions and look-ups.
#include "server/core/admin.h"

#include "server/core/account.h"
#include "server/core/calendar.h"
#include "server/core/commands.h"
#include "server/core/lists.h"
#include "server/core/text.h"
#include "server/core/tokens.h"
#include "server/core/wallet.h"

namespace server::core::admin {
namespace {

// The limit is also written out in checked_reason's message; change both together.
constexpr std::size_t kReasonMaxChars = 200;
// Caps each of the lists in detail() separately, not their total.
constexpr int kDetailRows = 50;
constexpr int kFindRows = 50;
// summary_of reads these by position, and the queries must name the accounts table `a`. The last
// column adds individually stored refusals to the counted ones. SUM over no rows is NULL and would
// make the whole sum NULL, hence COALESCE: 3 stored refusals and no counts give 3.
constexpr const char* kSummaryColumns =
    "a.id, a.nickname, a.coins, a.sushi, a.vp, a.created_ms, a.banned_reason, "
    "(SELECT COUNT(*) FROM refused_catches r WHERE r.account_id = a.id) + "
    "COALESCE((SELECT SUM(c.refused) FROM refusal_counts c WHERE c.account_id = a.id), 0)";

// Each action here calls this first, so a bad reason stops it before anything is read or written.
std::string checked_reason(const std::string& reason) {
  if (reason.empty() || utf8_length(reason) > kReasonMaxChars || !is_valid_utf8(reason))
    throw AdminError("give a reason of 1 to 200 characters (--reason TEXT)");
  // The bytes must be unsigned: as signed chars, those of accented or Asian letters would be
  // negative, fall below 0x20 and be refused.
  for (unsigned char c : reason)
    if (c < 0x20 || c == 0x7f) throw AdminError("the reason must be one line without control characters");
  return reason;
}

// Turns a missing player into an error the operator can read, so callers can use the account
// without a check.
Account existing(store::Tx& tx, std::int64_t player) {
  auto a = load_account(tx, player);
  if (!a) throw AdminError("no player number " + std::to_string(player));
  return *a;
}

// Runs in the action's own transaction, so the record and the change are kept or lost together.
// Account 0 stands for an action on many players.
void audit(store::Tx& tx, const Actor& actor, std::string_view action, std::int64_t account,
           const std::string& detail) {
  tx.exec("INSERT INTO admin_audit (at_ms, actor, action, account_id, detail) VALUES ($1, $2, $3, $4, $5)",
          {actor.now_ms, actor.name, std::string(action), account, detail});
}

// Field order must follow kSummaryColumns; the last value is the refusal total.
PlayerSummary summary_of(const store::Row& r) {
  return {r.integer(0), r.text(1),    r.integer(2), r.integer(3),
          r.integer(4), r.integer(5), r.text(6),    r.integer(7)};
}

std::vector<PlayerSummary> summaries(const store::Rows& rows) {
  std::vector<PlayerSummary> out;
  for (const auto& r : rows) out.push_back(summary_of(r));
  return out;
}

// A LIKE pattern that matches `text` literally at the start ("!" escapes).
std::string prefix_pattern(std::string_view text) {
  // The escape sign itself is escaped as well, so "a_b!" becomes "a!_b!!%". The query has to
  // declare ESCAPE '!' for this to work.
  std::string out;
  for (char c : text) {
    if (c == '%' || c == '_' || c == '!') out += '!';
    out += c;
  }
  return out + "%";
}

// Refuses an empty string and any sign, so "-5" fails; twelve digits fit easily in 64 bits.
bool is_decimal(const std::string& text) {
  return !text.empty() && text.size() <= 12 && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

// Banning a player who is already banned replaces the reason. Only columns that differ are
// written, so the balances and the trip are not touched.
void ban(store::Tx& tx, const Actor& actor, std::int64_t player, const std::string& reason) {
  const std::string why = checked_reason(reason);
  const Account before = existing(tx, player);
  Account after = before;
  after.banned_reason = why;
  save_account_changes(tx, before, after);
  audit(tx, actor, "ban", player, why);
}

void unban(store::Tx& tx, const Actor& actor, std::int64_t player, const std::string& reason) {
  const std::string why = checked_reason(reason);
  const Account before = existing(tx, player);
  // An empty reason is what marks an account as not banned, so clearing it below is the whole
  // unban.
  if (before.banned_reason.empty()) throw AdminError("player " + std::to_string(player) + " is not banned");
  Account after = before;
  after.banned_reason.clear();
  save_account_changes(tx, before, after);
  audit(tx, actor, "unban", player, why);
}

// Applies up to three signed changes to a copy, then saves the copy and records them in one audit
// line. A take that the balance cannot cover throws before the save and the audit. change_balance
// also works on the transaction, so the caller must let the exception abandon it for "nothing was
// changed" to hold.
void grant(store::Tx& tx, const Actor& actor, std::int64_t player, const Amounts& amounts,
           const std::string& reason) {
  const std::string why = checked_reason(reason);
  if (amounts.coins == 0 && amounts.sushi == 0 && amounts.vp == 0)
    throw AdminError("nothing to grant: give --coins, --sushi or --vp (negative to take)");
  const Account before = existing(tx, player);
  Account after = before;
  const struct {
    Currency currency;
    std::int64_t delta;
  } changes[] = {
      {Currency::coin, amounts.coins}, {Currency::sushi, amounts.sushi}, {Currency::vp, amounts.vp}};
  std::string detail;
  for (const auto& c : changes) {
    if (c.delta == 0) continue;
    // For a take of 50 from a balance of 30 the delta is -50; the message shows 30 and negates the
    // delta to show 50.
    if (!change_balance(tx, actor.now_ms, after, c.currency, c.delta, "admin"))
      throw AdminError("player " + std::to_string(player) + " has " +
                       std::to_string(balance(after, c.currency)) + " " +
                       std::string(currency_name(c.currency)) + ", fewer than the " +
                       std::to_string(-c.delta) + " to take; nothing was changed");
    // Each part ends in a comma, so the reason can be appended directly. The minus sign comes from
    // the number; only the plus has to be added.
    detail += std::string(currency_name(c.currency)) + " " + (c.delta > 0 ? "+" : "") +
              std::to_string(c.delta) + ", ";
  }
  save_account_changes(tx, before, after);
  audit(tx, actor, "grant", player, detail + why);
}

// Sends one letter to a single player, or to every account that is not banned when `player` is
// empty, and returns how many were sent. A banned player can still be written to by number.
std::int64_t mail(store::Tx& tx, const Actor& actor, std::optional<std::int64_t> player,
                  const MailSpec& letter, const std::string& reason) {
  const std::string why = checked_reason(reason);
  if (letter.type < 2 || letter.type > 17)
    throw AdminError("the mail type must be 2 to 17 (the inbox's messages)");
  if (letter.ground < 0 || letter.ground > 10) throw AdminError("the ground must be 0 to 10");
  if (!is_decimal(letter.coin) || !is_decimal(letter.rank))
    throw AdminError("the coin and rank values must be whole numbers of up to 12 digits");
  // Cleaned before the empty test, since a name may have nothing left after cleaning.
  const std::string from = clean_player_text(letter.from, 16);
  if (from.empty()) throw AdminError("give the sender's name (--from)");
  const std::string detail = "type " + std::to_string(letter.type) + ", coin " + letter.coin + ": " + why;
  if (player) {
    Account before = existing(tx, *player);
    // send_mail gets the copy, so whatever it changes in the account shows up as a difference from
    // `before` and is saved.
    Account after = before;
    send_mail(tx, after, from, actor.now_ms, letter.type, letter.ground, letter.rank, letter.coin);
    save_account_changes(tx, before, after);
    audit(tx, actor, "mail", *player, detail);
    return 1;
  }
  // Must run before the counters move: an account with mail_seq 4 gets letter 5 here, and the next
  // statement then raises its counter to 5. In the other order the letter would be number 6. Both
  // statements need the same WHERE, or letters and counters drift apart.
  const std::int64_t sent = tx.exec(
      "INSERT INTO mails (account_id, seq, send_user, send_date, type, map_no, rank_text, coin, is_read) "
      "SELECT id, mail_seq + 1, $1, $2, $3, $4, $5, $6, 0 FROM accounts WHERE banned_reason = ''",
      {from, format_date_time(actor.now_ms), std::int64_t{letter.type}, std::int64_t{letter.ground},
       letter.rank, letter.coin});
  tx.exec("UPDATE accounts SET mail_seq = mail_seq + 1 WHERE banned_reason = ''");
  audit(tx, actor, "mail_all", 0, std::to_string(sent) + " accounts, " + detail);
  return sent;
}

// A number or an install id is matched exactly; a name matches by its start and lists at most
// kFindRows players, lowest number first.
std::vector<PlayerSummary> find(store::Tx& tx, FindBy by, const std::string& text) {
  const std::string select = std::string("SELECT ") + kSummaryColumns + " FROM accounts a ";
  switch (by) {
    case FindBy::id: {
      // Numbers outside the 32-bit range are rejected here like any other text that is not a
      // number.
      auto id = parse_int32(text);
      if (!id) throw AdminError("a player number is a whole number, not \"" + text + "\"");
      return summaries(tx.query(select + "WHERE a.id = $1", {std::int64_t{*id}}));
    }
    case FindBy::install_id:
      if (text.empty()) throw AdminError("give the install id");
      // Accounts store only the hash, so the id is hashed the way cmd_userinfo does it at sign-in.
      return summaries(tx.query(select + "WHERE a.login_hash = $1", {sha256_hex(text)}));
    case FindBy::name:
      break;
  }
  // Searches in key form, the form stored in nickname_key. An empty key would become the pattern
  // "%" and match everybody.
  const std::string key = nickname_key(text);
  if (key.empty()) throw AdminError("give a name (or the start of one)");
  return summaries(tx.query(select + "WHERE a.nickname_key LIKE $1 ESCAPE '!' ORDER BY a.id LIMIT $2",
                            {prefix_pattern(key), std::int64_t{kFindRows}}));
}

// Ranks players by refusals since the given time, though the summary shown still carries their
// all-time total, so the two may not run in the same order. UNION ALL matters: with plain UNION a
// player with 4 in both tables would count 4 instead of 8. Counted refusals are kept by the hour,
// so the start is rounded down to a full hour for them: 01:30 takes in everything from 01:00.
std::vector<PlayerSummary> most_refused(store::Tx& tx, std::int64_t since_ms, int limit) {
  return summaries(tx.query(
      std::string("SELECT ") + kSummaryColumns +
          " FROM accounts a JOIN (SELECT account_id, SUM(n) AS refused FROM ("
          "SELECT account_id, COUNT(*) AS n FROM refused_catches WHERE at_ms >= $1 GROUP BY account_id "
          "UNION ALL SELECT account_id, SUM(refused) AS n FROM refusal_counts WHERE hour_ms >= $2 "
          "GROUP BY account_id) parts GROUP BY account_id) t ON t.account_id = a.id "
          "ORDER BY t.refused DESC, a.id LIMIT $3",
      {since_ms, since_ms - since_ms % kHourMs, std::int64_t{limit}}));
}

// Goes through find() to share its summary query, so a number beyond 32 bits throws AdminError,
// while an unused one gives nullopt.
std::optional<PlayerDetail> detail(store::Tx& tx, std::int64_t player) {
  auto found = find(tx, FindBy::id, std::to_string(player));
  if (found.empty()) return std::nullopt;
  PlayerDetail d;
  d.summary = found.front();
  const std::int64_t rows = kDetailRows;
  // Newest first; a gain of 50 reads "+50 = 150", with the balance after the equals sign.
  for (const auto& r :
       tx.query("SELECT at_ms, currency, delta, balance, reason FROM ledger WHERE account_id = $1 "
                "ORDER BY seq DESC LIMIT $2",
                {player, rows}))
    d.ledger.push_back(format_date_time(r.integer(0)) + "  " + r.text(1) + " " +
                       (r.integer(2) > 0 ? "+" : "") + r.text(2) + " = " + r.text(3) + "  (" + r.text(4) +
                       ")");
  // Lists only individually stored refusals, so it can be shorter than the summary's total, which
  // includes the hourly counts.
  for (const auto& r :
       tx.query("SELECT at_ms, command, reason, detail FROM refused_catches WHERE account_id = $1 "
                "ORDER BY at_ms DESC LIMIT $2",
                {player, rows}))
    d.refusals.push_back(format_date_time(r.integer(0)) + "  " + r.text(1) + ": " + r.text(2) + " (" +
                         r.text(3) + ")");
  for (const auto& r :
       tx.query("SELECT seq, send_date, type, send_user, coin, is_read FROM mails WHERE account_id = $1 "
                "ORDER BY seq DESC LIMIT $2",
                {player, rows}))
    d.mails.push_back("#" + r.text(0) + "  " + r.text(1) + "  type " + r.text(2) + " from " + r.text(3) +
                      ", coin " + r.text(4) + (r.integer(5) ? ", read" : ", unread"));
  // Letters sent to everyone are recorded under account 0 and so do not appear in a player's list.
  for (const auto& r : tx.query("SELECT at_ms, actor, action, detail FROM admin_audit WHERE account_id = $1 "
                                "ORDER BY at_ms DESC LIMIT $2",
                                {player, rows}))
    d.audit.push_back(format_date_time(r.integer(0)) + "  " + r.text(1) + " " + r.text(2) + ": " + r.text(3));
  auto sizes = tx.query_one("SELECT best_sizes FROM accounts WHERE id = $1", {player});
  if (sizes) {
    const std::string text = sizes->text(0);
    // No game tables are at hand, so the list's own length is used as the expected size. "0,0,120"
    // has three entries and yields the single pair (2, 120), the fish's index and its size.
    const std::vector<std::int64_t> best = parse_counts(text, split(text, ',').size());
    for (std::size_t i = 0; i < best.size(); ++i)
      if (best[i] > 0) d.best_sizes.emplace_back(static_cast<int>(i), best[i]);
  }
  return d;
}

}  // namespace server::core::admin
