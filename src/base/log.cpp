// Debug log gate and sink; warnings and errors to stderr.
#include "base/log.h"

#include <iostream>

namespace base {
namespace {
// Holds one gate and one sink for the whole process, which the static Log functions reach through
// state(). Replacing either one affects later lines from every caller.
struct LogState {
  std::function<bool()> gate;
  Log::Sink sink;
};
// Built on the first call, so logging also works while other static objects are being constructed.
LogState& state() {
  static LogState s;
  return s;
}
}  // namespace

// With no gate set, debug lines are dropped.
bool Log::enabled() { return state().gate && state().gate(); }

void Log::debug(std::string_view line) {
  if (!enabled()) return;
  if (state().sink) {
    state().sink(line);
  } else {
    std::cerr << "[debug] " << line << '\n';
  }
}

void Log::info(std::string_view line) {
  if (state().sink) {
    state().sink(line);
  } else {
    std::cerr << "[info] " << line << '\n';
  }
}

void Log::set_gate(std::function<bool()> gate) { state().gate = std::move(gate); }
void Log::set_sink(Sink sink) { state().sink = std::move(sink); }
void Log::warn(std::string_view line) { std::cerr << "warning: " << line << '\n'; }
void Log::error(std::string_view line) { std::cerr << "error: " << line << '\n'; }

}  // namespace base
