// Recomputes balances from the ledger and compares them with the accounts.
#include "server/core/audit.h"

namespace server::core {

// Puts the same three-way check to each currency in turn and gathers every mismatch as text, so
// one bad account doesn't stop the audit. All queries share one read transaction.
AuditResult audit_ledger(store::Connection& connection) {
  AuditResult result;
  connection.run(store::TxKind::read, [&](store::Tx& tx) {
    // Starts from an empty result inside the callback, so nothing from an earlier pass is kept if
    // the callback runs again.
    result = AuditResult{};
    auto count = tx.query_one("SELECT COUNT(*) FROM accounts");
    result.accounts = count ? count->integer(0) : 0;
    auto rows = tx.query_one("SELECT COUNT(*) FROM ledger");
    result.ledger_rows = rows ? rows->integer(0) : 0;
    // The ledger names the currency "coin" while the account column is "coins". The column is
    // joined into the SQL because an identifier can't be a bound parameter.
    const char* currencies[3][2] = {{"coin", "coins"}, {"sushi", "sushi"}, {"vp", "vp"}};
    for (auto& [currency, column] : currencies) {
      const std::string sql =
          std::string("SELECT a.id, a.") + column +
          ", COALESCE((SELECT SUM(l.delta) FROM ledger l WHERE l.account_id = a.id AND l.currency = $1), 0), "
          "COALESCE((SELECT l.balance FROM ledger l WHERE l.account_id = a.id AND l.currency = $1 "
          "ORDER BY l.seq DESC LIMIT 1), 0), "
          "(SELECT COUNT(*) FROM ledger l WHERE l.account_id = a.id AND l.balance < 0) "
          "FROM accounts a ORDER BY a.id";
      for (const auto& r : tx.query(sql, {std::string(currency)})) {
        const long long balance = r.integer(1), sum = r.integer(2), last = r.integer(3);
        // With ledger deltas +100 and -30, the stored balance and the last ledger balance must
        // both be 70. An account without ledger rows must hold 0.
        if (balance != sum || balance != last || r.integer(4) != 0 || balance < 0)
          result.problems.push_back("account " + r.text(0) + " " + currency + ": balance " +
                                    std::to_string(balance) + ", ledger sum " + std::to_string(sum) +
                                    ", last ledger balance " + std::to_string(last));
      }
    }
    auto orphans = tx.query_one(
        "SELECT COUNT(*) FROM ledger l WHERE NOT EXISTS (SELECT 1 FROM accounts a WHERE a.id = "
        "l.account_id)");
    // The query above starts from accounts, so it can't see these rows.
    if (orphans && orphans->integer(0) > 0)
      result.problems.push_back(orphans->text(0) + " ledger rows belong to no account");
  });
  return result;
}

}  // namespace server::core
