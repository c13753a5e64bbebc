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

struct Unauthorized {};

Reply status(int code, std::string text, std::string_view command = {}) {
  return Reply{code, std::move(text) + "\n", command};
}

// The token of "Bearer <token>", or "".
std::string_view bearer(std::string_view authorization) {
  constexpr std::string_view prefix = "Bearer ";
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

Dispatcher::Dispatcher(const core::GameTables& tables, Clock clock, core::Limits limits)
    : tables_(tables), clock_(std::move(clock)), limits_(limits) {}

Reply Dispatcher::handle(store::Connection& connection, std::string_view content_type, std::string_view body,
                         std::string_view authorization, std::string_view client_address) const {
  auto decoded = decode_form(content_type, body);
  if (auto* error = std::get_if<std::string>(&decoded)) return status(400, "Bad request: " + *error);
  const core::Form& form = std::get<core::Form>(decoded);
  for (const auto& [name, value] : form.fields)
    if (!core::is_valid_utf8(name) || !core::is_valid_utf8(value))
      return status(400, "Bad request: field \"" + (core::is_valid_utf8(name) ? name : std::string("?")) +
                             "\" is not valid UTF-8 text");

  const std::string* number_text = form.find("command");
  if (!number_text) return status(400, "Bad request: missing field \"command\"");
  auto number = core::parse_int32(*number_text);
  const Command* command = number ? find_command(*number) : nullptr;
  if (!command) return status(400, "Bad request: unknown command \"" + *number_text + "\"");

  const std::string* version = form.find("version");
  if (!version) return status(400, "Bad request: missing field \"version\"", command->name);
  if (*version != core::kProtocolVersion) return Reply{200, "101", command->name};
  for (std::string_view field : command->fields)
    if (!form.find(field))
      return status(400, "Bad request: missing field \"" + std::string(field) + "\"", command->name);

  std::int64_t player_id = 0;
  std::string token_digest;
  if (command->signed_in()) {
    auto no = core::parse_int32(*form.find("no"));
    if (!no) return status(400, "Bad request: field \"no\" must be a whole number", command->name);
    player_id = *no;
    const std::string_view token = bearer(authorization);
    if (token.empty())
      return status(401, "Unauthorized: send the session token as \"Authorization: Bearer <token>\"",
                    command->name);
    token_digest = core::sha256_hex(token);
  }

  // Nicknames are normalised here, outside the transaction: other writers never wait for it.
  std::optional<core::NicknameInput> nickname;
  for (std::string_view field : command->fields)
    if (field == "gpgs_nickname" || field == "nick") nickname = core::read_nickname(*form.find(field));

  std::string reply;
  core::CommandEvents events;
  try {
    if (command->signed_in() && command->kind == store::TxKind::write &&
        !tokens_.has(player_id, token_digest)) {
      // A wrong token is refused on this thread's own read connection, before the write queues
      // for the account's lane, where it would hold up that lane's other writers.
      bool token_ok = false;
      connection.run(store::TxKind::read, [&](store::Tx& tx) {
        auto row = tx.query_one("SELECT token_hash FROM accounts WHERE id = $1", {player_id});
        token_ok = row && core::same_digest(row->text(0), token_digest);
      });
      // Ends that read now: a snapshot held open while the write waits for its lane would keep
      // PostgreSQL from pruning the rows the writes keep changing.
      connection.idle();
      if (!token_ok) throw Unauthorized{};
      tokens_.remember(player_id, token_digest);
    }
    connection.run(
        command->kind,
        [&](store::Tx& tx) {
          const std::int64_t now = clock_();
          if (command->settles) core::settle_due_competitions(tx, tables_, now);
          std::optional<core::Account> account, loaded;
          core::Ctx ctx{tx, tables_, now, form, nullptr, false, limits_, client_address};
          if (nickname) ctx.nickname = &*nickname;
          if (command->signed_in()) {
            account = core::load_account(tx, player_id);
            if (!account || !core::same_digest(account->token_hash, token_digest)) throw Unauthorized{};
            if (!account->banned_reason.empty()) throw core::Banned(account->banned_reason);
            loaded = account;
            ctx.account = &*account;
          }
          reply = command->run(ctx);
          if (ctx.account && ctx.account_changed) core::save_account_changes(tx, *loaded, *ctx.account);
          events = std::move(ctx.events);
        },
        player_id);
  } catch (const Unauthorized&) {
    if (command->signed_in()) tokens_.forget(player_id, token_digest);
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
  }
  if (command->signed_in()) tokens_.remember(player_id, token_digest);
  RequestMetrics::global().record_events(events);
  return Reply{200, std::move(reply), command->name};
}

int Dispatcher::settle(store::Connection& connection) const {
  int settled = 0;
  connection.run(store::TxKind::write,
                 [&](store::Tx& tx) { settled = core::settle_due_competitions(tx, tables_, clock_()); });
  return settled;
}

void Dispatcher::prune(store::Connection& connection) const {
  // Small batches, each its own short transaction, so no write waits long behind a prune.
  constexpr std::int64_t kBatchRows = 500;
  constexpr int kMaxBatches = 200;
  for (int i = 0; i < kMaxBatches; ++i) {
    std::int64_t removed = 0;
    connection.run(store::TxKind::write,
                   [&](store::Tx& tx) { removed = core::prune_history(tx, clock_(), kBatchRows); });
    if (removed == 0) break;
  }
}

}  // namespace server::api
