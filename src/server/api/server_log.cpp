// stderr log with a level gate; whole lines written with one call so threads do not interleave.
#include "server/api/server_log.h"

#include <atomic>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace server::api {
namespace {
// Keeps one process-wide threshold that set_log_level stores and log_enabled reads, both
// atomically, so threads may log while it changes. log_line asks log_enabled first and builds the
// text only for a message that will be written.
std::atomic<int> g_level{static_cast<int>(LogLevel::info)};
const char* name_of(LogLevel l) {
  switch (l) {
    case LogLevel::debug:
      return "debug";
    case LogLevel::info:
      return "info";
    case LogLevel::warn:
      return "warn";
    case LogLevel::error:
      return "error";
  }
  // Reached only by a value outside the four enumerators.
  return "info";
}
}  // namespace

// Matches the exact lower-case words; "INFO" throws.
LogLevel parse_log_level(std::string_view text) {
  if (text == "debug") return LogLevel::debug;
  if (text == "info") return LogLevel::info;
  if (text == "warn") return LogLevel::warn;
  if (text == "error") return LogLevel::error;
  throw std::invalid_argument("log level must be debug, info, warn or error, not \"" + std::string(text) +
                              "\"");
}

void set_log_level(LogLevel level) { g_level = static_cast<int>(level); }
bool log_enabled(LogLevel level) {
  // Relaxed order is enough because the level guards no other data; the comparison needs
  // enumerators that rise with severity.
  return static_cast<int>(level) >= g_level.load(std::memory_order_relaxed);
}

void log_line(LogLevel level, std::string_view line) {
  if (!log_enabled(level)) return;
  std::string text = std::string("saltline-server ") + name_of(level) + ": ";
  text.append(line);
  text += '\n';
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace server::api
