// Assists: one timed errand at a time, collected when its time is up or at once for sushi;
// the reward is drawn from the account and the errand's start, so every instance agrees.
#include "server/core/commands.h"
#include "server/core/calendar.h"
#include "server/core/inventory.h"
#include "server/core/rules.h"
#include "server/core/wallet.h"

namespace server::core {
namespace {

struct Reward {
  int kind = -1;  // 1 float, 2 sinker, 3 hook, 4 nets, 5 coins, 6 rod
  std::int64_t row = 0, coins = 0, nets = 0;
};

std::uint64_t mix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

// A row of a table that is for sale (price above 0), chosen by `roll`; -1 when none.
template <typename Rows>
std::int64_t pick_sold_row(const Rows& rows, std::uint64_t roll) {
  std::vector<std::int64_t> sold;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].price > 0) sold.push_back(static_cast<std::int64_t>(i));
  if (sold.empty()) return -1;
  return sold[roll % sold.size()];
}

Reward draw_reward(const GameTables& t, const Account& a) {
  const std::uint64_t roll = mix(static_cast<std::uint64_t>(a.id) * 1000003ULL ^ static_cast<std::uint64_t>(a.assist_started_ms));
  const std::uint64_t second = mix(roll);
  Reward r;
  switch (a.assist_no) {
    case 1: {
      const int choice = static_cast<int>(roll % 4);  // float, sinker, hook or nets
      std::int64_t row = choice == 0 ? pick_sold_row(t.floats, second)
                         : choice == 1 ? pick_sold_row(t.weights, second)
                         : choice == 2 ? pick_sold_row(t.hooks, second)
                                       : -1;
      if (row >= 0) r = Reward{choice + 1, row, 0, 0};
      else r = Reward{4, 0, 0, 2};
      break;
    }
    case 2: r = roll % 2 ? Reward{5, 0, 3000, 0} : Reward{4, 0, 0, 3}; break;
    case 3: r = roll % 2 ? Reward{5, 0, 10000, 0} : Reward{4, 0, 0, 5}; break;
    default: {
      const int choice = static_cast<int>(roll % 3);
      const std::int64_t rod = pick_sold_row(t.rods, second);
      if (choice == 2 && rod >= 0) r = Reward{6, rod, 0, 0};
      else if (choice == 1) r = Reward{4, 0, 0, 10};
      else r = Reward{5, 0, 30000, 0};
    }
  }
  return r;
}

void grant(Ctx& ctx, Account& a, const Reward& r) {
  Gear g = Gear::of(a, ctx.tables);
  const auto row = static_cast<std::size_t>(r.row);
  switch (r.kind) {
    case 1: g.floats[row] += 1; break;
    case 2: g.weights[row] += 1; break;
    case 3: g.hooks[row] += 1; break;
    case 4: a.nets += r.nets; break;
    case 5: change_balance(ctx, a, Currency::coin, r.coins, "assist"); break;
    case 6: g.rods[row] += 1; break;
    default: break;
  }
  g.store_into(a);
  a.assist_no = 0;
  a.assist_started_ms = 0;
  ctx.changed();
}

}  // namespace

std::string cmd_assist_info(Ctx& ctx) {
  Account& a = ctx.player();
  const std::string& type = ctx.text("type");
  const int number = ctx.integer_in("assist_no", 0, 4);
  const std::int64_t end_ms =
      a.assist_started_ms + kAssistMinutes[static_cast<std::size_t>(a.assist_no)] * kMinuteMs;
  const bool running = a.assist_no != 0;
  const bool done = running && ctx.now_ms >= end_ms;
  Reward reward;
  if (type == "select") {
    if (number != 0 && !running) {
      a.assist_no = number;
      a.assist_started_ms = ctx.now_ms;
      ctx.changed();
    }
  } else if (type == "cancel") {
    if (running && a.assist_no == number) {
      a.assist_no = 0;
      a.assist_started_ms = 0;
      ctx.changed();
    }
  } else if (type == "finishnow") {
    if (running && a.assist_no == number &&
        change_balance(ctx, a, Currency::sushi, -kAssistFinishSushi[static_cast<std::size_t>(number)], "assist_finish")) {
      reward = draw_reward(ctx.tables, a);
      grant(ctx, a, reward);
    }
  } else if (type == "result") {
    if (done && a.assist_no == number) {
      reward = draw_reward(ctx.tables, a);
      grant(ctx, a, reward);
    }
  } else {
    throw BadRequest("field \"type\" must be select, cancel, finishnow or result");
  }
  std::string remaining = "0";
  if (a.assist_no != 0) {
    const std::int64_t end = a.assist_started_ms + kAssistMinutes[static_cast<std::size_t>(a.assist_no)] * kMinuteMs;
    remaining = ctx.now_ms < end ? std::to_string((end - ctx.now_ms + kMinuteMs - 1) / kMinuteMs)
                                 : std::to_string(-((ctx.now_ms - end) / kMinuteMs));
  }
  return std::to_string(a.assist_no) + ";" + remaining + ";" + std::to_string(reward.kind) + ";" +
         std::to_string(reward.row) + ";" + std::to_string(reward.coins) + ";" + std::to_string(reward.nets) + ";" +
         std::to_string(a.sushi) + ";" + std::to_string(a.coins) + ";" + std::to_string(a.nets);
}

}  // namespace server::core
