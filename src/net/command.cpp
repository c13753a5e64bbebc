// The request frame: form, post, wait, log, check, handle.
#include "net/command.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "net/reply.h"
#include "net/session.h"
#include "net/texts.h"
#include "scenekit/error_layer.h"
#include "state/system_language.h"
#include "state/variables.h"

namespace game::net {
namespace {

constexpr std::string_view kUpdateMessage = "Please update new version.";
constexpr std::string_view kNetworkFailureMessage =
    "Cannot reach the game server.\nPlease check the connection and try again.";
constexpr std::string_view kLoadFailureMessage =
    "Part of the game could not be loaded.\nPlease restart the game; if this happens again, reinstall it.";

// A banned account's replies: HTTP 403 with "Banned: " and the operator's reason.
constexpr long kForbiddenStatus = 403;
constexpr std::string_view kBannedPrefix = "Banned: ";
constexpr int kSuspendedString = 424;  // "This account has been suspended. Reason: d1"
constexpr std::size_t kReasonMaxBytes = 300;

// String 424 with the reason, or empty when the reply is no ban. At sign-in the player's
// language is not known yet: then the string in the device's sign-in language.
std::string suspension_message(engine::Engine& engine, const engine::http::Exchange& request) {
  const std::string& body = request.body();
  // An empty result tells res_exception to go on with its other tests, so a 403 without the prefix
  // ends as the network failure message.
  if (request.failed() || request.http_status() != kForbiddenStatus || body.rfind(kBannedPrefix, 0) != 0)
    return {};
  std::string reason;
  // The limit counts bytes before the filter, so dropped characters still use up part of the 300.
  for (char c : body.substr(kBannedPrefix.size(), kReasonMaxBytes))
    if (c != '\n' && c != '\r' && c != '<' && c != '>') reason += c;  // no rich-text tags from the reply
  // Three sources in turn: the player's language, the device's sign-in language, then fixed
  // English. Each still holds the "d1" mark that the reason replaces.
  std::string message = string_text(kSuspendedString);
  if (message.empty())
    message = string_in_language(engine.resources(), sign_in_language_code(engine.device().system_language()),
                                 kSuspendedString);
  if (message.empty()) message = "This account has been suspended. Reason: d1";
  const std::size_t at = message.find("d1");
  if (at != std::string::npos) message.replace(at, 2, reason);
  return message;
}

bool sends_player_number(const Form& form) {
  return std::any_of(form.begin(), form.end(), [](const auto& f) { return f.name == "no"; });
}

std::string masked(const std::string& reply, int secret_piece) {
  // Works on a copy for the log; the handler gets the real reply. "7:Ann:abc" with secret_piece 2
  // becomes "7:Ann:<token>". A negative index means nothing is secret, and a missing or empty
  // piece leaves the text as it is.
  if (secret_piece < 0) return reply;
  auto pieces = split(reply, ':');
  if (static_cast<std::size_t>(secret_piece) >= pieces.size() || pieces[secret_piece].empty()) return reply;
  pieces[secret_piece] = "<token>";
  std::string out;
  for (std::size_t i = 0; i < pieces.size(); ++i) out += (i ? ":" : "") + pieces[i];
  return out;
}

// Waits for the transfer to end, always in the frame loop: even a request that failed at once
// is handled there, never inside the caller's own call. Trivially destructible on purpose
// (GCC 12 mishandles temporaries with destructors in a co_await expression).
struct AfterTransfer {
  // Not owned: run_command's local `exchange` keeps the object alive through the wait.
  const engine::http::Exchange* exchange;
  bool await_ready() const { return false; }
  void await_suspend(engine::Routine::Handle handle) const {
    handle.promise().ready = [e = exchange] { return e->finished(); };
  }
  void await_resume() const {}
};

}  // namespace

void show_load_failure(engine::Engine& engine) {
  scenekit::show_error_layer(engine, kLoadFailureMessage);
  variables.error_type = 0;
}

void log_line(std::string_view line) {
  if (variables.is_log) engine::Log::debug(line);
}

Form version_field() { return {{"version", variables.version}}; }

// Before sign-in there is no user_index, and "no" is then sent empty rather than left out.
Form version_and_no() { return {{"version", variables.version}, {"no", variables.user_index.value_or("")}}; }

bool res_exception(engine::Engine& engine, const engine::http::Exchange& request) {
  const long status = request.http_status();
  // The ban must be tested first: its status 403 lies outside 200 to 299, so the next test would
  // report it as a network failure.
  if (const std::string suspended = suspension_message(engine, request); !suspended.empty()) {
    scenekit::show_error_layer(engine, suspended);
    variables.error_type = 0;
    return false;
  }
  if (request.failed() || status < 200 || status > 299) {
    scenekit::show_error_layer(engine, kNetworkFailureMessage);
    variables.error_type = 0;
    return false;
  }
  // The server answers an outdated version with a normal status and the body "101". error_type 2
  // sets this case apart from the other failures, which store 0.
  if (request.body() == "101") {
    scenekit::show_error_layer(engine, kUpdateMessage);
    variables.error_type = 2;
    return false;
  }
  return true;
}

// The parameters are taken by value so that they live in the coroutine's frame across the wait;
// references could outlive the caller's objects.
engine::Routine run_command(CommandInfo info, FormBuilder build, ReplyHandler handle) {
  engine::Engine& engine = co_await engine::this_engine();
  Session* found = Session::of(engine);
  if (!found)
    throw std::logic_error("a server command ran on an engine without a net session (game::net::Session)");
  Session& session = *found;
  // A command that can be answered locally ends here, before its form is built or a request is
  // posted.
  if (info.answered_locally && info.answered_locally()) co_return;
  engine::http::Request request;
  request.url = variables.server_addres;
  request.fields.push_back({"command", encode_int(info.number)});
  // The builder is called now, not when the routine was created, so it reads the values of
  // `variables` at sending time.
  for (auto& field : build()) request.fields.push_back(std::move(field));
  // The token goes only with requests that name the player, and not before sign-in has supplied
  // one.
  if (sends_player_number(request.fields) && !session.token().empty())
    request.headers.push_back("Authorization: Bearer " + session.token());
  auto exchange = session.client().post(std::move(request));

  co_await AfterTransfer{exchange.get()};

  const std::string& reply = exchange->body();
  const std::string line = std::string(info.prefix) + masked(reply, info.secret_piece);
  if (!info.first_log_line.empty()) log_line(info.first_log_line);
  if (info.log == LogWhen::BeforeCheck) log_line(line);
  if (exchange->failed())
    log_line("[net] no reply: " + exchange->error());
  else if (exchange->http_status() < 200 || exchange->http_status() > 299)
    log_line("[net] HTTP status " + std::to_string(exchange->http_status()));
  // An unchecked command stops after its log lines: on_reply, before_check, the error layer and
  // the handler are all skipped.
  if (!info.checked) co_return;
  // Runs for error statuses too, as long as an answer came, while before_check also runs after a
  // failed transfer.
  if (info.on_reply && !exchange->failed()) info.on_reply(engine, *exchange);
  if (info.before_check) info.before_check(engine);
  if (!res_exception(engine, *exchange)) co_return;
  if (info.log == LogWhen::AfterCheck) log_line(line);
  if (!handle) co_return;
  try {
    // A malformed reply ends the handler where it stands. What it had already stored remains, and
    // the stop goes to the log without an error layer.
    handle(engine, reply);
  } catch (const ReplyStop& stop) {
    log_line(std::string(info.prefix) + "reply handling stopped: " + stop.what());
  }
}

}  // namespace game::net
