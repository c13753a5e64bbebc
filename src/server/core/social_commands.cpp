// Mail with its read state, and the lobby chat with its running index.
#include <algorithm>

#include "server/core/calendar.h"
#include "server/core/commands.h"
#include "server/core/rules.h"
#include "server/core/text.h"

namespace server::core {

std::string cmd_inboxinfo(Ctx& ctx) {
  const int after = ctx.integer("mail_no");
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
  ctx.tx.exec("UPDATE mails SET is_read = 1 WHERE account_id = $1 AND is_read = 0", {ctx.player().id});
  return "1";
}

std::string cmd_not_read_count(Ctx& ctx) {
  auto row = ctx.tx.query_one("SELECT 1 FROM mails WHERE account_id = $1 AND is_read = 0 LIMIT 1",
                              {ctx.player().id});
  return row ? "1" : "0";
}

std::string cmd_chat_info(Ctx& ctx) {
  const int after = ctx.integer("chat_index");
  store::Rows rows =
      after < 0
          ? ctx.tx.query("SELECT id, nickname, content FROM chat ORDER BY id DESC LIMIT $1",
                         {std::int64_t{kChatFirstLines}})
          : ctx.tx.query("SELECT id, nickname, content FROM chat WHERE id > $1 ORDER BY id ASC LIMIT 100",
                         {std::int64_t{after}});
  if (after < 0) std::reverse(rows.begin(), rows.end());
  if (rows.empty()) return std::to_string(after < 0 ? 0 : after) + "&";
  std::string records;
  for (std::size_t i = 0; i < rows.size(); ++i)
    records += (i ? "$" : "") + rows[i].text(1) + "#" + rows[i].text(2);
  return rows.back().text(0) + "&" + records;
}

std::string cmd_save_chat(Ctx& ctx) {
  const std::string content = clean_player_text(ctx.text("chat_content"), kChatMaxChars);
  if (content.empty()) return "0";
  ctx.tx.exec("INSERT INTO chat (id, nickname, content, at_ms) VALUES ($1, $2, $3, $4)",
              {next_counter(ctx.tx, "chat"), ctx.player().nickname, content, ctx.now_ms});
  return "1";
}

void prune_history(store::Tx& tx, std::int64_t now_ms) {
  constexpr std::int64_t kKeepLines = 1000;
  constexpr std::int64_t kNoticeKeepMs = 24LL * 3600 * 1000;
  constexpr std::int64_t kRefusalKeepMs = 90LL * 24 * 3600 * 1000;
  tx.exec("DELETE FROM chat WHERE id <= (SELECT COALESCE(MAX(id), 0) FROM chat) - $1", {kKeepLines});
  tx.exec("DELETE FROM notices WHERE at_ms < $1", {now_ms - kNoticeKeepMs});
  tx.exec(
      "DELETE FROM records WHERE at_ms < (SELECT at_ms FROM records ORDER BY at_ms DESC LIMIT 1 OFFSET $1)",
      {kKeepLines});
  tx.exec("DELETE FROM refused_catches WHERE at_ms < $1", {now_ms - kRefusalKeepMs});
  tx.exec("DELETE FROM signups WHERE at_ms < $1", {now_ms - kHourMs});
}

}  // namespace server::core
