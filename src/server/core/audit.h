// The ledger audit: every account's coin, sushi and VP balance must equal the sum of its
// ledger rows, and its last ledger row must carry that balance.
#pragma once

#include <string>
#include <vector>

#include "server/store/store.h"

namespace server::core {

struct AuditResult {
  long long accounts = 0;
  long long ledger_rows = 0;
  std::vector<std::string> problems;  // one line per mismatch
  bool clean() const { return problems.empty(); }
};

AuditResult audit_ledger(store::Connection& connection);

}  // namespace server::core
