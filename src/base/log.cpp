// Debug log gate and sink; warnings and errors to stderr, each line in one write so that lines
// of different threads never interleave.
#include "base/log.h"

#include <cstdio>
#include <string>

namespace base {
namespace {
void write_line(std::string_view prefix, std::string_view line) {
  std::string text;
  text.reserve(prefix.size() + line.size() + 1);
  text.append(prefix).append(line).push_back('\n');
  std::fwrite(text.data(), 1, text.size(), stderr);
}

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
    write_line("[debug] ", line);
  }
}

void Log::info(std::string_view line) {
  if (state().sink) {
    state().sink(line);
  } else {
    write_line("[info] ", line);
  }
}

void Log::set_gate(std::function<bool()> gate) { state().gate = std::move(gate); }
void Log::set_sink(Sink sink) { state().sink = std::move(sink); }
void Log::warn(std::string_view line) { write_line("warning: ", line); }
void Log::error(std::string_view line) { write_line("error: ", line); }

}  // namespace base
