// The frame's step timer: glFinish at each mark, so the driver's work lands in its own step.
#include "platform/sdl/pass_timer.h"

#include "platform/sdl/gl.h"

namespace platform::sdl {

void PassTimer::begin() {
  if (!enabled_) return;
  glFinish();
  ++frames_;
  last_ = std::chrono::steady_clock::now();
}

void PassTimer::mark(const std::string& name) {
  if (!enabled_) return;
  glFinish();
  const auto now = std::chrono::steady_clock::now();
  const double ms = std::chrono::duration<double, std::milli>(now - last_).count();
  last_ = now;
  for (auto& [n, total] : totals_)
    if (n == name) {
      total += ms;
      return;
    }
  totals_.emplace_back(name, ms);
}

void PassTimer::reset() {
  frames_ = 0;
  totals_.clear();
}

}  // namespace platform::sdl
