// Assists: one timed errand at a time, collected when its time is up or at once for sushi;
// the reward is drawn from a secure random source when the errand starts and kept hidden on
// the account until it is collected, so cancelling and restarting cannot pick a reward.
#include "server/core/calendar.h"
#include "server/core/commands.h"
#include "server/core/inventory.h"
#include "server/core/lists.h"
#include "server/core/rules.h"
#include "server/core/tokens.h"
#include "server/core/wallet.h"

namespace server::core {
namespace {

struct Reward {
  int kind = -1;  // 1 float, 2 sinker, 3 hook, 4 nets, 5 coins, 6 rod
  std::int64_t row = 0, coins = 0, nets = 0;
};

Reward draw_reward(const GameTables& t, const Account& a) {
  const std::uint64_t roll = secure_random();
  const std::uint64_t second = secure_random();
  const auto n = static_cast<std::size_t>(a.assist_no);
  const Reward nets{4, 0, 0, kAssistNets[n]};
  auto coins = [&] {
    const std::int64_t span = kAssistCoinsMax[n] - kAssistCoinsMin[n];
    // Whole hundreds between the bounds.
    const std::int64_t amount =
        kAssistCoinsMin[n] +
        static_cast<std::int64_t>(second % static_cast<std::uint64_t>(span / 100 + 1)) * 100;
    return Reward{5, 0, amount, 0};
  };
  if (n == 1) {
    // A float of rows 0, 1 or 4, a sinker of rows 0, 1 or 3, or a net.
    static const std::array<int, 3> floats = {0, 1, 4}, sinkers = {0, 1, 3};
    const std::uint64_t choice = roll % 7;
    if (choice < 3 && static_cast<std::size_t>(floats[choice]) < t.floats.size())
      return Reward{1, floats[choice], 0, 0};
    if (choice >= 3 && choice < 6 && static_cast<std::size_t>(sinkers[choice - 3]) < t.weights.size())
      return Reward{2, sinkers[choice - 3], 0, 0};
    return nets;
  }
  if (n == 4 && roll % 100 < kAssistRodPercent) {
    // A spare copy of a rod the player owns: the upgrade material.
    std::vector<std::int64_t> owned;
    const auto rods = parse_counts(a.rods, t.rods.size());
    for (std::size_t i = 0; i < rods.size(); ++i)
      if (rods[i] >= 1) owned.push_back(static_cast<std::int64_t>(i));
    if (!owned.empty()) return Reward{6, owned[second % owned.size()], 0, 0};
  }
  return (roll >> 8) % 2 ? coins() : nets;
}

// Draws the reward of the assist that starts now and keeps it on the account.
void keep_reward(Account& a, const Reward& r) {
  a.assist_reward_kind = r.kind;
  a.assist_reward_row = r.row;
  a.assist_reward_amount = r.kind == 5 ? r.coins : r.kind == 4 ? r.nets : 0;
}

// The reward kept when the assist started (one started before rewards were kept draws now).
Reward kept_reward(const GameTables& t, const Account& a) {
  if (a.assist_reward_kind < 0) return draw_reward(t, a);
  Reward r;
  r.kind = static_cast<int>(a.assist_reward_kind);
  r.row = a.assist_reward_row;
  if (r.kind == 5) r.coins = a.assist_reward_amount;
  if (r.kind == 4) r.nets = a.assist_reward_amount;
  return r;
}

void grant(Ctx& ctx, Account& a, const Reward& r) {
  Gear g = Gear::of(a, ctx.tables);
  const auto row = static_cast<std::size_t>(r.row);
  switch (r.kind) {
    case 1:
      g.floats[row] += 1;
      break;
    case 2:
      g.weights[row] += 1;
      break;
    case 3:
      g.hooks[row] += 1;
      break;
    case 4:
      a.nets += r.nets;
      break;
    case 5:
      change_balance(ctx, a, Currency::coin, r.coins, "assist");
      break;
    case 6:
      g.rods[row] += 1;
      break;
    default:
      break;
  }
  g.store_into(a);
  a.assist_no = 0;
  a.assist_started_ms = 0;
  a.assist_reward_kind = -1;
  ctx.changed();
}

}  // namespace

std::string cmd_assist_info(Ctx& ctx, const AssistRequest& req) {
  Account& a = ctx.player();
  const int number = req.assist_no;
  const std::int64_t end_ms =
      a.assist_started_ms + kAssistMinutes[static_cast<std::size_t>(a.assist_no)] * kMinuteMs;
  const bool running = a.assist_no != 0;
  const bool done = running && ctx.now_ms >= end_ms;
  Reward reward;
  if (req.action == AssistAction::select) {
    if (number != 0 && !running) {
      a.assist_no = number;
      a.assist_started_ms = ctx.now_ms;
      keep_reward(a, draw_reward(ctx.tables, a));
      ctx.changed();
    }
  } else if (req.action == AssistAction::cancel) {
    if (running && a.assist_no == number) {
      a.assist_no = 0;
      a.assist_started_ms = 0;
      a.assist_reward_kind = -1;
      ctx.changed();
    }
  } else if (req.action == AssistAction::finish_now) {
    // Once the time is up there is nothing to hurry: it is collected without sushi.
    if (running && a.assist_no == number &&
        (done || change_balance(ctx, a, Currency::sushi,
                                -kAssistFinishSushi[static_cast<std::size_t>(number)], "assist_finish"))) {
      reward = kept_reward(ctx.tables, a);
      grant(ctx, a, reward);
    }
  } else if (req.action == AssistAction::result) {
    if (done && a.assist_no == number) {
      reward = kept_reward(ctx.tables, a);
      grant(ctx, a, reward);
    }
  }
  std::string remaining = "0";
  if (a.assist_no != 0) {
    const std::int64_t end =
        a.assist_started_ms + kAssistMinutes[static_cast<std::size_t>(a.assist_no)] * kMinuteMs;
    remaining = ctx.now_ms < end ? std::to_string((end - ctx.now_ms + kMinuteMs - 1) / kMinuteMs)
                                 : std::to_string(-((ctx.now_ms - end) / kMinuteMs));
  }
  return std::to_string(a.assist_no) + ";" + remaining + ";" + std::to_string(reward.kind) + ";" +
         std::to_string(reward.row) + ";" + std::to_string(reward.coins) + ";" + std::to_string(reward.nets) +
         ";" + std::to_string(a.sushi) + ";" + std::to_string(a.coins) + ";" + std::to_string(a.nets);
}

}  // namespace server::core
