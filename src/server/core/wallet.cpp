// The wallet: balance changes with ledger rows.
#include "server/core/wallet.h"

#include <string>

namespace server::core {
namespace {
// Maps a currency to its balance field on the account, so that reading, spending and granting
// share one path. The Ctx overload of change_balance delegates to the Tx one, which checks the
// balance, updates it and inserts the ledger row.
std::int64_t& slot(Account& a, Currency c) {
  switch (c) {
    case Currency::coin:
      return a.coins;
    case Currency::sushi:
      return a.sushi;
    case Currency::vp:
      return a.vp;
  }
  return a.coins;
}
}  // namespace

std::string_view currency_name(Currency c) {
  switch (c) {
    case Currency::coin:
      return "coin";
    case Currency::sushi:
      return "sushi";
    case Currency::vp:
      return "vp";
  }
  return "coin";
}

std::int64_t balance(const Account& a, Currency c) { return slot(const_cast<Account&>(a), c); }

bool change_balance(store::Tx& tx, std::int64_t now_ms, Account& a, Currency c, std::int64_t delta,
                    std::string_view reason) {
  std::int64_t& value = slot(a, c);
  // Checked before anything is touched: with 5 held, -5 passes and leaves 0, while -7 is refused.
  if (value + delta < 0) return false;
  if (delta == 0) return true;
  value += delta;
  a.ledger_seq += 1;
  tx.exec(
      "INSERT INTO ledger (account_id, seq, currency, delta, balance, reason, at_ms) VALUES ($1, $2, $3, $4, "
      "$5, $6, $7)",
      {a.id, a.ledger_seq, std::string(currency_name(c)), delta, value, std::string(reason), now_ms});
  return true;
}

bool change_balance(Ctx& ctx, Account& a, Currency c, std::int64_t delta, std::string_view reason) {
  if (!change_balance(ctx.tx, ctx.now_ms, a, c, delta, reason)) return false;
  // Only the command's own account is marked here; for another one, such as a friend's, the caller
  // must save it.
  if (delta != 0 && &a == ctx.account) ctx.changed();
  return true;
}

}  // namespace server::core
