// Mail with its read state, and the lobby chat with its running index.
#include <algorithm>

#include "server/core/calendar.h"
#include "server/core/commands.h"
#include "server/core/rules.h"
#include "server/core/text.h"

namespace server::core {

// Each mail becomes its eight columns joined by commas and closed by `;`. `seq` is compared
// strictly, so passing the last number seen returns just the newer mails, and no newer mail gives
// an empty reply.
std::string cmd_inboxinfo(Ctx& ctx, const AfterRequest& req) {
  const int after = req.after;
  auto rows = ctx.tx.query(
      "SELECT seq, send_user, send_date, type, map_no, rank_text, coin, is_read FROM mails "
      "WHERE account_id = $1 AND seq > $2 ORDER BY seq",
      {ctx.player().id, std::int64_t{after}});
  std::string reply;
  for (const auto& r : rows) {
    for (std::size_t i = 0; i < 8; ++i) reply += (i ? "," : "") + r.text(i);
    reply += ';';
  }
  return reply;
}

std::string cmd_readcheck(Ctx& ctx) {
  // Marks every unread mail of the account, including one that arrived after the player last
  // listed the inbox.
  ctx.tx.exec("UPDATE mails SET is_read = 1 WHERE account_id = $1 AND is_read = 0", {ctx.player().id});
  return "1";
}

std::string cmd_not_read_count(Ctx& ctx) {
  // Asks whether an unread mail exists, not how many: the reply is "1" for one or for fifty, and
  // LIMIT 1 lets the search stop at the first.
  auto row = ctx.tx.query_one("SELECT 1 FROM mails WHERE account_id = $1 AND is_read = 0 LIMIT 1",
                              {ctx.player().id});
  return row ? "1" : "0";
}

// A negative index is a first call and gets the latest kChatFirstLines lines. Otherwise up to 100
// lines after the index come back, and a longer backlog follows over later calls, because the
// reply carries the id of the last line sent.
std::string cmd_chat_info(Ctx& ctx, const AfterRequest& req) {
  const int after = req.after;
  store::Rows rows =
      after < 0
          ? ctx.tx.query("SELECT id, nickname, content FROM chat ORDER BY id DESC LIMIT $1",
                         {std::int64_t{kChatFirstLines}})
          : ctx.tx.query("SELECT id, nickname, content FROM chat WHERE id > $1 ORDER BY id ASC LIMIT 100",
                         {std::int64_t{after}});
  // The first call reads newest first to reach the latest lines. Reversing them puts the oldest
  // first, as in the other query, and makes `rows.back()` the newest line, whose id the reply
  // needs.
  if (after < 0) std::reverse(rows.begin(), rows.end());
  // With nothing new the caller's own index is echoed, so its place does not move; a first call on
  // an empty chat gets 0.
  if (rows.empty()) return std::to_string(after < 0 ? 0 : after) + "&";
  std::string records;
  for (std::size_t i = 0; i < rows.size(); ++i)
    records += (i ? "$" : "") + rows[i].text(1) + "#" + rows[i].text(2);
  // Two lines ending at id 42 read "42&ann#hi$bob#hello".
  return rows.back().text(0) + "&" + records;
}

std::string cmd_save_chat(Ctx& ctx, const SaveChatRequest& req) {
  const std::string content = clean_player_text(req.chat_content, kChatMaxChars, PlayerTextUse::InChat);
  // A message with nothing left after cleaning is refused before the rate limit is touched, so it
  // costs the player nothing.
  if (content.empty()) return "0";
  // A few lines a minute per account, so no one player fills the lobby's last lines: a burst
  // of up to the limit, then one line per minute / limit. Kept on the account row, so the check
  // reads no other player's lines.
  Account& a = ctx.player();
  constexpr std::int64_t kWindowUs = kMinuteMs * 1000;
  const std::int64_t now_us = ctx.now_ms * 1000;
  // Microseconds keep the rounding of this division small when the limit does not divide a minute
  // evenly; `max` keeps a limit of 0 from dividing by zero.
  const std::int64_t per_line_us = kWindowUs / std::max(1, ctx.limits.chat_lines_per_minute);
  // Each line pushes the busy time on by its share of the minute. With a limit of 6 a line costs
  // 10 s: six at once reach 60 s and pass, a seventh would reach 70 s and is refused, and 10 s
  // later one more fits.
  const std::int64_t busy_until_us = std::max(a.chat_busy_until_us, now_us) + per_line_us;
  if (busy_until_us - now_us > kWindowUs) return "0";
  // Stored only for an accepted line, so refused attempts do not lengthen the wait.
  a.chat_busy_until_us = busy_until_us;
  ctx.changed();
  ctx.tx.exec_later(
      "INSERT INTO chat (id, nickname, content, at_ms, account_id) VALUES ($1, $2, $3, $4, $5)",
      {next_counter(ctx.tx, "chat"), ctx.player().nickname, content, ctx.now_ms, ctx.player().id});
  ctx.events.chat_line = true;
  return "1";
}

// Returns the rows removed from all the tables together. `batch` must be at least 1, because
// `batch - 1` serves as an OFFSET below.
std::int64_t prune_history(store::Tx& tx, std::int64_t now_ms, std::int64_t batch) {
  // For the chat this is a distance in ids below the highest one, so gaps in the ids count too;
  // for the records it is a number of rows.
  constexpr std::int64_t kKeepLines = 1000;
  constexpr std::int64_t kNoticeKeepMs = 24LL * 3600 * 1000;
  constexpr std::int64_t kRefusalKeepMs = 90LL * 24 * 3600 * 1000;
  std::int64_t removed = 0;
  // Each delete takes at most `batch` rows (or the rows of one timestamp): the oldest first.
  removed += tx.exec(
      "DELETE FROM chat WHERE id IN (SELECT id FROM chat WHERE id <= (SELECT COALESCE(MAX(id), 0) FROM chat) "
      "- $1 "
      "ORDER BY id LIMIT $2)",
      {kKeepLines, batch});
  removed += tx.exec(
      "DELETE FROM notices WHERE id IN (SELECT id FROM notices WHERE at_ms < $1 ORDER BY id LIMIT $2)",
      {now_ms - kNoticeKeepMs, batch});
  // The first subquery finds the time of the 1001st newest record, and just strictly older ones
  // may go. With 1000 records or fewer it yields NULL, the comparison is not true and nothing is
  // deleted.
  removed += tx.exec(
      "DELETE FROM records WHERE at_ms < (SELECT at_ms FROM records ORDER BY at_ms DESC LIMIT 1 OFFSET $1) "
      "AND "
      "at_ms <= (SELECT at_ms FROM records ORDER BY at_ms ASC LIMIT 1 OFFSET $2)",
      {kKeepLines, batch - 1});
  const std::int64_t cutoff = now_ms - kRefusalKeepMs;
  // The inner query finds the time of the batch-th oldest expired row. When fewer have expired it
  // finds none, and COALESCE falls back to the cutoff so that the remainder goes too.
  removed += tx.exec(
      "DELETE FROM refused_catches WHERE at_ms < $1 AND at_ms <= COALESCE((SELECT at_ms FROM refused_catches "
      "WHERE "
      "at_ms < $1 ORDER BY at_ms LIMIT 1 OFFSET $2), $1)",
      {cutoff, batch - 1});
  removed += tx.exec("DELETE FROM refusal_counts WHERE hour_ms < $1", {cutoff});
  removed += tx.exec("DELETE FROM signups WHERE at_ms < $1", {now_ms - kHourMs});
  return removed;
}

}  // namespace server::core
