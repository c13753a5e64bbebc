// The server's log on stderr: one line per message at or above the set level; access lines
// (level info) carry no form values, tokens or headers.
#pragma once

#include <string_view>

#include "server/api/options.h"

namespace server::api {

void set_log_level(LogLevel level);
bool log_enabled(LogLevel level);
void log_line(LogLevel level, std::string_view line);

}  // namespace server::api
