// One request, transport aside: decode the form, check the version, the fields and the
// session token, run the command's rules in one transaction, and say what to answer.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "server/api/token_cache.h"
#include "server/core/limits.h"
#include "server/core/tables.h"
#include "server/store/store.h"

namespace server::api {

// Milliseconds since the Unix epoch.
using Clock = std::function<std::int64_t()>;
Clock system_clock();

struct Reply {
  int status = 200;
  std::string body;
  std::string_view command;  // name for the access log, "" when unknown
  // update_catched_fish: whether the catch was credited, sent as the kCatchHeader header.
  std::optional<bool> catch_credited;
};

// The header that tells a client whether its catch was credited: "credited" or "refused".
inline constexpr std::string_view kCatchHeader = "Saltline-Catch";

class Dispatcher {
 public:
  Dispatcher(const core::GameTables& tables, Clock clock, core::Limits limits = {});

  // `authorization` is the Authorization header ("" when absent); `client_address` the
  // player's address, for the per-address limits. Runs the transaction on the calling thread.
  Reply handle(store::Connection& connection, std::string_view content_type, std::string_view body,
               std::string_view authorization, std::string_view client_address = {}) const;
  // The same, but a transaction the connection can hand to the database's own threads goes
  // there: then this returns nothing and `answer` is called later, on one of those threads.
  // Otherwise (a request refused before any transaction, or SQLite) it returns the reply.
  std::optional<Reply> handle_async(store::Connection& connection, std::string_view content_type,
                                    std::string_view body, std::string_view authorization,
                                    std::string_view client_address, std::function<void(Reply)> answer) const;

  // Pays out ended competitions (the periodic sweep).
  int settle(store::Connection& connection) const;
  // Drops old chat, notices, records and refusals.
  void prune(store::Connection& connection) const;

 private:
  struct Request;
  // The checks before any transaction: a refusal, or the request to run.
  std::variant<Reply, std::shared_ptr<Request>> prepare(std::string_view content_type, std::string_view body,
                                                        std::string_view authorization,
                                                        std::string_view client_address) const;
  // A write whose token has not passed lately is checked by a read first.
  bool needs_token_check(const Request& request) const;
  std::function<void(store::Tx&)> token_check(Request& request) const;
  std::function<void(store::Tx&)> transaction(Request& request) const;
  // The token check and the transaction on the calling thread.
  Reply run_here(store::Connection& connection, Request& request) const;
  // The reply once the transaction ended (`error` null: committed).
  Reply finish(Request& request, std::exception_ptr error) const;

  const core::GameTables& tables_;
  Clock clock_;
  core::Limits limits_;
  mutable TokenCache tokens_;  // digests that passed lately (the write-side check before queueing)
};

}  // namespace server::api
