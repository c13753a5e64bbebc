// The request pipeline from decoded body to reply; status codes: 400 for a missing or
// malformed field, 401 for a missing or wrong session token, 500 for a storage failure.
#include "server/api/dispatch.h"

#include <chrono>

#include "base/log.h"
#include "server/api/command_table.h"
#include "server/api/multipart.h"
#include "server/api/request_metrics.h"
#include "server/core/commands.h"
#include "server/core/rules.h"
#include "server/core/text.h"
#include "server/core/tokens.h"

namespace server::api {
namespace {

// Takes a request through three stages: prepare refuses what it can without the database,
// transaction runs the command's rules, and finish turns the outcome into a status and body. They
// share one Request, which carries the form, the token digest, the reply and the events from stage
// to stage. A signed-in write whose token is not in the cache goes through token_check first, and
// the transaction compares the digest again in either case. handle does all this on the calling
// thread, while handle_async submits the work to the connection and falls back to run_here when it
// is not taken.
struct Unauthorized {};

// Ends the text with a newline; command replies and the version answer build their Reply directly
// and go out without one.
Reply status(int code, std::string text, std::string_view command = {}) {
  return Reply{code, std::move(text) + "\n", command};
}

// The token of "Bearer <token>", or "".
std::string_view bearer(std::string_view authorization) {
  constexpr std::string_view prefix = "Bearer ";
  // The size test also turns a bare "Bearer " into no token; "Bearer abc" is longer than the
  // 7-character prefix and gives "abc".
  if (authorization.size() <= prefix.size() || authorization.substr(0, prefix.size()) != prefix) return {};
  return authorization.substr(prefix.size());
}

}  // namespace

Clock system_clock() {
  return [] {
    return static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::system_clock::now().time_since_epoch())
                                         .count());
  };
}

// Keeps a reference to the tables, not a copy, so they must outlive the dispatcher.
Dispatcher::Dispatcher(const core::GameTables& tables, Clock clock, core::Limits limits)
    : tables_(tables), clock_(std::move(clock)), limits_(limits) {}

// Held by shared_ptr because an asynchronous transaction outlives the call that prepared it; the
// lambdas that fill it in hold only a reference.
struct Dispatcher::Request {
  const Command* command = nullptr;
  core::Form form;
  std::int64_t player_id = 0;
  std::string token_digest;
  std::optional<core::NicknameInput> nickname;
  std::string client_address;
  bool token_ok = false;  // the read check's verdict
  std::string reply;
  core::CommandEvents events;
};

std::variant<Reply, std::shared_ptr<Dispatcher::Request>> Dispatcher::prepare(
    std::string_view content_type, std::string_view body, std::string_view authorization,
    std::string_view client_address) const {
  auto decoded = decode_form(content_type, body);
  if (auto* error = std::get_if<std::string>(&decoded)) return status(400, "Bad request: " + *error);
  auto request = std::make_shared<Request>();
  request->form = std::move(std::get<core::Form>(decoded));
  const core::Form& form = request->form;
  // A name that is itself invalid is shown as "?", so the reply never echoes broken bytes.
  for (const auto& [name, value] : form.fields)
    if (!core::is_valid_utf8(name) || !core::is_valid_utf8(value))
      return status(400, "Bad request: field \"" + (core::is_valid_utf8(name) ? name : std::string("?")) +
                             "\" is not valid UTF-8 text");

  const std::string* number_text = form.find("command");
  if (!number_text) return status(400, "Bad request: missing field \"command\"");
  auto number = core::parse_int32(*number_text);
  // Text that is not a 32-bit number gives no command, and is refused just like a number without a
  // row.
  const Command* command = number ? find_command(*number) : nullptr;
  if (!command) return status(400, "Bad request: unknown command \"" + *number_text + "\"");
  request->command = command;

  const std::string* version = form.find("version");
  if (!version) return status(400, "Bad request: missing field \"version\"", command->name);
  // Comes before the check of the command's own fields, so a client of another version gets "101"
  // with status 200 even if its fields differ.
  if (*version != core::kProtocolVersion) return Reply{200, "101", command->name};
  for (std::string_view field : command->fields)
    if (!form.find(field))
      return status(400, "Bad request: missing field \"" + std::string(field) + "\"", command->name);

  if (command->signed_in()) {
    // The loop above has proved that every listed field is present, so find cannot return null
    // here.
    auto no = core::parse_int32(*form.find("no"));
    if (!no) return status(400, "Bad request: field \"no\" must be a whole number", command->name);
    request->player_id = *no;
    const std::string_view token = bearer(authorization);
    if (token.empty())
      return status(401, "Unauthorized: send the session token as \"Authorization: Bearer <token>\"",
                    command->name);
    // Only the digest is kept; the cache and the comparison with the account's token_hash both
    // work on it.
    request->token_digest = core::sha256_hex(token);
  }

  // Nicknames are normalised here, outside the transaction: other writers never wait for it.
  for (std::string_view field : command->fields)
    if (field == "gpgs_nickname" || field == "nick")
      request->nickname = core::read_nickname(*form.find(field));
  // Copied, since the caller's view may be gone by the time a submitted transaction reads it.
  request->client_address = std::string(client_address);
  return request;
}

// Reads skip the extra check because their own transaction compares the token anyway.
bool Dispatcher::needs_token_check(const Request& request) const {
  return request.command->signed_in() && request.command->kind == store::TxKind::write &&
         !tokens_.has(request.player_id, request.token_digest);
}

// A wrong token is refused by a read, before the write queues for the account's lane, where it
// would hold up that lane's other writers.
std::function<void(store::Tx&)> Dispatcher::token_check(Request& request) const {
  return [&request](store::Tx& tx) {
    auto row = tx.query_one("SELECT token_hash FROM accounts WHERE id = $1", {request.player_id});
    // An unknown player id has no row and fails in the same way as a wrong token.
    request.token_ok = row && core::same_digest(row->text(0), request.token_digest);
  };
}

std::function<void(store::Tx&)> Dispatcher::transaction(Request& request) const {
  return [this, &request](store::Tx& tx) {
    const Command* command = request.command;
    const std::int64_t now = clock_();
    // Runs before the account is loaded, so the command works on the state the payout leaves
    // behind.
    if (command->settles) core::settle_due_competitions(tx, tables_, now);
    // Two copies: the command changes account through ctx, while loaded keeps the state before it
    // for the save to compare with. Both are declared ahead of ctx, which points into account.
    std::optional<core::Account> account, loaded;
    core::Ctx ctx{tx, tables_, now, nullptr, false, limits_, request.client_address};
    if (command->signed_in()) {
      account = core::load_account(tx, request.player_id);
      // Checked even after a cache hit or a passed read, as the stored hash may have changed since
      // then.
      if (!account || !core::same_digest(account->token_hash, request.token_digest)) throw Unauthorized{};
      if (!account->banned_reason.empty()) throw core::Banned(account->banned_reason);
      loaded = account;
      ctx.account = &*account;
    }
    request.reply =
        command->run(ctx, Fields(request.form, tables_, request.nickname ? &*request.nickname : nullptr));
    // A rule that edits the account must also set account_changed, or its edit is not written.
    if (ctx.account && ctx.account_changed) core::save_account_changes(tx, *loaded, *ctx.account);
    // Only handed over here; finish counts the events once the transaction has ended without an
    // error, so a failed one adds nothing to the metrics.
    request.events = std::move(ctx.events);
  };
}

// Rethrows the error to sort it by type. Handlers are tried in order, so std::exception has to
// stay last, or it would take the types derived from it.
Reply Dispatcher::finish(Request& request, std::exception_ptr error) const {
  const Command* command = request.command;
  if (error) {
    try {
      std::rethrow_exception(error);
    } catch (const Unauthorized&) {
      // Drops the cached pass, so the next write with this token goes through the read check
      // again.
      if (command->signed_in()) tokens_.forget(request.player_id, request.token_digest);
      return status(401, "Unauthorized: the session token does not belong to this player; sign in again",
                    command->name);
    } catch (const core::Banned& e) {
      return status(403, std::string("Banned: ") + e.what(), command->name);
    } catch (const core::RateLimited& e) {
      return status(429, std::string("Too many requests: ") + e.what(), command->name);
    } catch (const core::BadRequest& e) {
      return status(400, std::string("Bad request: ") + e.what(), command->name);
    } catch (const store::StoreError& e) {
      base::Log::error(std::string("storage failure in ") + std::string(command->name) + ": " + e.what());
      return status(500, "Server error: storage failure, try again", command->name);
    } catch (const std::exception& e) {
      base::Log::error(std::string("request failed in ") + std::string(command->name) + ": " + e.what());
      return status(500, "Server error: the request failed, try again", command->name);
    }
  }
  // Reads get here too, so a successful signed-in read spares the next write its token check.
  if (command->signed_in()) tokens_.remember(request.player_id, request.token_digest);
  RequestMetrics::global().record_events(request.events);
  // Moves the reply out of the request, so finish may run only once for each request.
  return Reply{200, std::move(request.reply), command->name, request.events.catch_credited};
}

Reply Dispatcher::handle(store::Connection& connection, std::string_view content_type, std::string_view body,
                         std::string_view authorization, std::string_view client_address) const {
  auto prepared = prepare(content_type, body, authorization, client_address);
  if (auto* refused = std::get_if<Reply>(&prepared)) return std::move(*refused);
  return run_here(connection, *std::get<std::shared_ptr<Request>>(prepared));
}

// The token check and the command share one try block, so a failure in either gets its status from
// finish.
Reply Dispatcher::run_here(store::Connection& connection, Request& request) const {
  try {
    if (needs_token_check(request)) {
      connection.run(store::TxKind::read, token_check(request));
      // Ends that read now: a snapshot held open while the write waits for its lane would keep
      // PostgreSQL from pruning the rows the writes keep changing.
      connection.idle();
      if (!request.token_ok) throw Unauthorized{};
      tokens_.remember(request.player_id, request.token_digest);
    }
    connection.run(request.command->kind, transaction(request), request.player_id);
  } catch (...) {
    return finish(request, std::current_exception());
  }
  return finish(request, nullptr);
}

std::optional<Reply> Dispatcher::handle_async(store::Connection& connection, std::string_view content_type,
                                              std::string_view body, std::string_view authorization,
                                              std::string_view client_address,
                                              std::function<void(Reply)> answer) const {
  auto prepared = prepare(content_type, body, authorization, client_address);
  if (auto* refused = std::get_if<Reply>(&prepared)) return std::move(*refused);
  std::shared_ptr<Request> request = std::get<std::shared_ptr<Request>>(std::move(prepared));
  // Holds the shared_ptr, which keeps the request alive until the answer is given. The dispatcher
  // and the connection are captured without ownership and must outlive the callback.
  const auto ended = [this, request, answer](std::exception_ptr error) { answer(finish(*request, error)); };
  const auto run_command = [this, &connection, request, ended] {
    return connection.submit(request->command->kind, transaction(*request), ended, request->player_id);
  };
  if (!needs_token_check(*request)) {
    // A false result means the connection did not take the work, so it runs on this thread and the
    // reply is returned instead of passed to answer.
    if (run_command()) return std::nullopt;
    return run_here(connection, *request);
  }
  // The token's read, then (on the read's thread) the write: the connection's submit is safe
  // from any thread.
  const bool handed_off = connection.submit(store::TxKind::read, token_check(*request),
                                            [this, request, ended, run_command](std::exception_ptr error) {
                                              // The read itself succeeds even when the token is
                                              // wrong, so the verdict becomes an error here and
                                              // finish answers 401.
                                              if (!error && !request->token_ok)
                                                error = std::make_exception_ptr(Unauthorized{});
                                              if (error) return ended(error);
                                              tokens_.remember(request->player_id, request->token_digest);
                                              run_command();
                                            });
  if (handed_off) return std::nullopt;
  // Starts over with the token check, since the read was not taken.
  return run_here(connection, *request);
}

// Storage errors reach the caller as exceptions; there is no request to answer here.
int Dispatcher::settle(store::Connection& connection) const {
  int settled = 0;
  connection.run(store::TxKind::write,
                 [&](store::Tx& tx) { settled = core::settle_due_competitions(tx, tables_, clock_()); });
  return settled;
}

void Dispatcher::prune(store::Connection& connection) const {
  // Small batches, each its own short transaction, so no write waits long behind a prune.
  constexpr std::int64_t kBatchRows = 500;
  // Bounds one call; whatever is left waits for the next.
  constexpr int kMaxBatches = 200;
  for (int i = 0; i < kMaxBatches; ++i) {
    std::int64_t removed = 0;
    connection.run(store::TxKind::write,
                   [&](store::Tx& tx) { removed = core::prune_history(tx, clock_(), kBatchRows); });
    // Only an empty batch ends the loop: removals of 500, 120 and 0 take three transactions.
    if (removed == 0) break;
  }
}

}  // namespace server::api
