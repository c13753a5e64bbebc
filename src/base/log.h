// The debug log. Debug lines are written only while the gate is open (the game opens it with
// variables.is_log); info lines go to the same sink whatever the gate says; engine messages
// (warnings, errors) always go to stderr.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace base {

class Log {
 public:
  using Sink = std::function<void(std::string_view line)>;

  // Debug lines: written to the sink when the gate says so.
  static void debug(std::string_view line);
  static bool enabled();
  static void set_gate(std::function<bool()> gate);
  // Where debug lines go (stderr with a "[debug] " mark by default).
  static void set_sink(Sink sink);

  // Info lines: written to the sink (stderr with an "[info] " mark by default) at any level.
  static void info(std::string_view line);
  static void warn(std::string_view line);
  static void error(std::string_view line);
};

}  // namespace base
