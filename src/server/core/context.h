// What a command's rules get besides their request: the open transaction, the tables, the
// time and the signed-in account. The decoded form and the strict number readers the wire
// layer reads requests with are here too.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/core/account.h"
#include "server/core/limits.h"
#include "server/core/tables.h"
#include "server/core/text.h"
#include "server/store/store.h"

namespace server::core {

// A request the server refuses with HTTP 400: a field is missing or malformed. Thrown before
// anything is written, or the transaction is rolled back with it.
class BadRequest : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A request refused for going over a rate limit (HTTP 429); nothing is written.
class RateLimited : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A command of a banned account (HTTP 403); what() is the operator's reason.
class Banned : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The decoded form: (name, value) pairs in the order sent.
struct Form {
  std::vector<std::pair<std::string, std::string>> fields;
  // The value of `name`, or nullptr when absent.
  const std::string* find(std::string_view name) const;
};

// What a command did that the server counts (metrics), read once its transaction committed.
struct CommandEvents {
  std::vector<std::string> refusals;  // reasons of refused catches, claims and notices
  bool signed_up = false;
  bool chat_line = false;
  // update_catched_fish: whether the catch was credited (its reply carries only the hook counts).
  std::optional<bool> catch_credited;
};

struct Ctx {
  store::Tx& tx;
  const GameTables& tables;
  std::int64_t now_ms;
  Account* account = nullptr;  // the signed-in player for commands that send "no"
  bool account_changed = false;
  const Limits& limits = kDefaultLimits;
  std::string_view client_address;  // the player's address (behind a trusted proxy, its client's)
  CommandEvents events;

  Account& player() const;
  void changed() { account_changed = true; }
};

// Strict readers of form fields (nullopt when malformed): a 32-bit decimal integer ("-"
// allowed, no spaces, no "+"); a finite decimal number with "." as the point.
std::optional<int> parse_int32(std::string_view text);
std::optional<double> parse_decimal(std::string_view text);

}  // namespace server::core
