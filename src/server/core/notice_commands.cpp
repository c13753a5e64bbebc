// insert_notice and select_notice: notices of credited competition catches, one each, and the
// lobby's read of the newest ones per ground.
#include <cmath>

#include "server/core/commands.h"
#include "server/core/notices.h"
#include "server/core/rules.h"
#include "server/core/schedule.h"

namespace server::core {
namespace {

bool within_window(std::int64_t at_ms, std::int64_t now_ms) {
  return at_ms > 0 && now_ms >= at_ms && now_ms - at_ms <= kClaimWindowMs;
}

// Publishes the credited catch held in the account's catch fields.
void publish(Ctx& ctx, Account& a) {
  auto row = ctx.tables.fish_row(static_cast<int>(a.catch_fish));
  if (!row) return;
  const std::int64_t announcer = a.announcer_until_ms > ctx.now_ms ? a.announcer : 0;
  ctx.tx.exec(
      "INSERT INTO notices (id, map_no, nickname, fish_row, size, points, announcer, at_ms) "
      "VALUES ($1, $2, $3, $4, $5, $6, $7, $8)",
      {next_counter(ctx.tx, "notice"), a.claim_map, a.nickname, static_cast<std::int64_t>(*row), a.catch_size,
       a.claim_points, announcer, ctx.now_ms});
}

}  // namespace

void announce_credited_catch(Ctx& ctx, Account& a) {
  ctx.changed();
  if (within_window(a.notice_asked_ms, ctx.now_ms) && a.notice_asked_fish == a.catch_fish) {
    publish(ctx, a);
    a.notice_asked_ms = 0;
    a.notice_owed_ms = 0;
    return;
  }
  a.notice_asked_ms = 0;
  a.notice_owed_ms = ctx.now_ms;
}

std::string cmd_insert_notice(Ctx& ctx, const InsertNoticeRequest& req) {
  Account& a = ctx.player();
  const int map = req.map_no;
  const int fish_no = req.fish_no;
  const std::int64_t size = req.fish_size;
  const int point = req.point;
  auto refuse = [&](std::string_view reason) {
    record_refusal(
        ctx, "insert_notice", reason,
        "fish " + std::to_string(fish_no) + ", " + std::to_string(size) + " cm, " + std::to_string(point));
    return std::string("0");
  };
  if (!ctx.tables.fish_row(fish_no)) return refuse("no such fish");
  if (within_window(a.notice_owed_ms, ctx.now_ms)) {
    // The catch was credited first: the notice must be that catch's.
    a.notice_owed_ms = 0;
    ctx.changed();
    if (fish_no != a.catch_fish || size != a.catch_size || point != a.claim_points || map != a.claim_map)
      return refuse("not the catch just credited");
    publish(ctx, a);
    return "1";
  }
  auto running = running_competition(map, ctx.now_ms);
  if (!running || a.trip_map != map || a.trip_comp != running->key)
    return refuse("not in this ground's competition");
  // Its catch may still be on the way: the notice waits for it (published only if that catch
  // is credited within the claim window).
  a.notice_asked_ms = ctx.now_ms;
  a.notice_asked_fish = fish_no;
  ctx.changed();
  return "1";
}

std::string cmd_select_notice(Ctx& ctx, const SelectNoticeRequest& req) {
  const int map = req.map_no;
  const int after = req.notice_no;
  const std::int64_t fresh = ctx.now_ms - kNoticeFreshMs;
  auto row = after < 0 ? ctx.tx.query_one(
                             "SELECT nickname, fish_row, size, points, id, map_no, announcer FROM notices "
                             "WHERE map_no = $1 AND at_ms >= $2 ORDER BY id DESC LIMIT 1",
                             {std::int64_t{map}, fresh})
                       : ctx.tx.query_one(
                             "SELECT nickname, fish_row, size, points, id, map_no, announcer FROM notices "
                             "WHERE map_no = $1 AND at_ms >= $2 AND id > $3 ORDER BY id ASC LIMIT 1",
                             {std::int64_t{map}, fresh, std::int64_t{after}});
  if (!row) return ",,,,,,";
  std::string reply;
  for (std::size_t i = 0; i < 7; ++i) {
    if (i) reply += ',';
    reply += row->text(i);
  }
  return reply;
}

}  // namespace server::core
