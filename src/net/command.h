// The request frame every server command shares: the form ("command" first, then the
// command's fields, built from the game state when the routine starts), the post, the wait in
// the frame loop, the log line with the command's prefix, the reply check and the handler.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/http_client.h"
#include "engine/core/routine.h"
#include "net/form.h"

namespace engine {
class Engine;
}

namespace game::net {

enum class LogWhen {
  BeforeCheck,  // the raw reply is logged whatever the check says
  AfterCheck,   // only replies that pass the check are logged
};

struct CommandInfo {
  int number = 0;           // value of the "command" field
  std::string_view prefix;  // log prefix, "[userinfo] "
  LogWhen log = LogWhen::BeforeCheck;
  bool checked = true;              // false: the reply is only logged, never checked or handled
  std::string_view first_log_line;  // a fixed line logged before the prefixed one
  int secret_piece = -1;            // piece (split on ":") masked in the log line
  // Run when the transfer has ended, before the check (a popup closed whatever the outcome).
  std::function<void(engine::Engine& engine)> before_check;
  // Run when a reply arrived (any status), before the check, with the whole exchange.
  std::function<void(engine::Engine& engine, const engine::http::Exchange& reply)> on_reply;
  // Run when the routine starts; true means the command is answered without a request.
  std::function<bool()> answered_locally;
};

using FormBuilder = std::function<Form()>;
// Gets the engine the command ran on, whose scene the reply updates.
using ReplyHandler = std::function<void(engine::Engine& engine, const std::string& reply)>;

// An unstarted routine. When started it builds the form with `build` and posts it at once to
// variables.server_addres; when the transfer ends it logs, runs res_exception and hands the
// reply to `handle`. A handler that meets a missing piece or a non-number stops there.
// Commands whose form has "no" also send the session token as a bearer authorization. The
// routine runs on the engine of the component that starts it and posts through that engine's
// Session; without one it throws std::logic_error.
engine::Routine run_command(CommandInfo info, FormBuilder build, ReplyHandler handle = {});

// The reply check: a network failure or a non-2xx status shows the error layer with the
// network-failure text and error_type 0 (a banned account's 403 with string 424 and the
// server's reason instead); the reply "101" shows it with the update message and error_type 2.
// True when the reply may be parsed.
bool res_exception(engine::Engine& engine, const engine::http::Exchange& request);

// A scene or resource that could not be loaded: the error layer of the scene the player is
// in, saying to restart, with error_type 0 (its button quits).
void show_load_failure(engine::Engine& engine);

// The fields most commands start with: "version", and "version" then "no".
Form version_field();
Form version_and_no();

// Writes `line` to the debug log when variables.is_log is set.
void log_line(std::string_view line);

}  // namespace game::net
