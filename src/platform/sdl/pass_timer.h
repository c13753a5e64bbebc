// Where a drawn frame's time goes: when switched on (a benchmark does), each step of the frame
// waits for the driver to finish and adds its wall time to a named total. Off, it costs nothing.
#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace platform::sdl {

class PassTimer {
 public:
  void set_enabled(bool on) { enabled_ = on; }
  bool enabled() const { return enabled_; }
  // Starts timing a frame's first step.
  void begin();
  // Ends the step running since the last mark: its time is added to `name`'s total.
  void mark(const std::string& name);
  // Named totals in the order first seen, in milliseconds; frames counted by begin().
  const std::vector<std::pair<std::string, double>>& totals_ms() const { return totals_; }
  int frames() const { return frames_; }
  void reset();

 private:
  bool enabled_ = false;
  int frames_ = 0;
  std::chrono::steady_clock::time_point last_{};
  std::vector<std::pair<std::string, double>> totals_;
};

}  // namespace platform::sdl
