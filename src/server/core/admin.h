// Operators' actions on accounts: ban and unban, grants and takes through the ledger, mails to
// one player or to all, and the look-ups behind them. Each action writes one admin_audit row
// in the caller's transaction, so the action and its record commit together.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "server/store/store.h"

namespace server::core::admin {

// An action the operator must correct (no such player, a take beyond the balance, a bad
// field); nothing was written.
class AdminError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Who acts and when; `name` goes into the audit log ("cli:alice", "web:admin").
struct Actor {
  std::string name;
  std::int64_t now_ms = 0;
};

// Every action needs a reason of 1 to 200 characters (without control characters).
void ban(store::Tx& tx, const Actor& actor, std::int64_t player, const std::string& reason);
void unban(store::Tx& tx, const Actor& actor, std::int64_t player, const std::string& reason);

// Amounts to add (negative to take); a take beyond a balance refuses the whole grant.
struct Amounts {
  std::int64_t coins = 0, sushi = 0, vp = 0;
};
void grant(store::Tx& tx, const Actor& actor, std::int64_t player, const Amounts& amounts,
           const std::string& reason);

// A mail of one of the inbox's types (2 to 17), with the values its message shows.
struct MailSpec {
  int type = 16;
  std::string from = "Saltline";  // the sender (type 17 names it)
  int ground = 0;
  std::string rank = "0";
  std::string coin = "0";
};
// To `player`, or with no player to every account that is not banned; returns the mails sent.
std::int64_t mail(store::Tx& tx, const Actor& actor, std::optional<std::int64_t> player,
                  const MailSpec& letter, const std::string& reason);

struct PlayerSummary {
  std::int64_t id = 0;
  std::string nickname;
  std::int64_t coins = 0, sushi = 0, vp = 0, created_ms = 0;
  std::string banned_reason;
  std::int64_t refusals = 0;  // refused catches recorded and counted
};

enum class FindBy { id, name, install_id };
// By id or install id: at most one; by name: nicknames that start with the text (as names are
// compared: case and width folded), at most 50.
std::vector<PlayerSummary> find(store::Tx& tx, FindBy by, const std::string& text);
// The players with the most refused catches since `since_ms`, most first.
std::vector<PlayerSummary> most_refused(store::Tx& tx, std::int64_t since_ms, int limit);

struct PlayerDetail {
  PlayerSummary summary;
  // Newest first, at most 50 each: one line of text per row.
  std::vector<std::string> ledger, refusals, mails, audit;
  std::vector<std::pair<int, std::int64_t>> best_sizes;  // fish row, best size (cm), caught ones only
};
std::optional<PlayerDetail> detail(store::Tx& tx, std::int64_t player);

}  // namespace server::core::admin
