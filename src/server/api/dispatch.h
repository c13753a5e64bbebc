// One request, transport aside: decode the form, check the version, the fields and the
// session token, run the command's rules in one transaction, and say what to answer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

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
};

class Dispatcher {
 public:
  Dispatcher(const core::GameTables& tables, Clock clock, core::Limits limits = {});

  // `authorization` is the Authorization header ("" when absent); `client_address` the
  // player's address, for the per-address limits.
  Reply handle(store::Connection& connection, std::string_view content_type, std::string_view body,
               std::string_view authorization, std::string_view client_address = {}) const;

  // Pays out ended competitions (the periodic sweep).
  int settle(store::Connection& connection) const;
  // Drops old chat, notices, records and refusals.
  void prune(store::Connection& connection) const;

 private:
  const core::GameTables& tables_;
  Clock clock_;
  core::Limits limits_;
  mutable TokenCache tokens_;  // digests that passed lately (the write-side check before queueing)
};

}  // namespace server::api
