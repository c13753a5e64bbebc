// Coins, sushi and VP change only here: each change updates the account's balance and adds a
// ledger row with the reason and the balance after it, so the audit can recompute balances.
#pragma once

#include <cstdint>
#include <string_view>

#include "server/core/context.h"

namespace server::core {

enum class Currency { coin, sushi, vp };
std::string_view currency_name(Currency c);

// Balance of `c` on the account.
std::int64_t balance(const Account& a, Currency c);
// Adds `delta` (negative to spend). Returns false and changes nothing when the balance would
// fall below zero.
bool change_balance(Ctx& ctx, Account& a, Currency c, std::int64_t delta, std::string_view reason);
// The same outside a command (operators' grants): the caller saves the account.
bool change_balance(store::Tx& tx, std::int64_t now_ms, Account& a, Currency c, std::int64_t delta,
                    std::string_view reason);

}  // namespace server::core
