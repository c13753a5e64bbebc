// Frame timing: real (wall clock, capped) or virtual (fixed frame length).
#include "engine/core/clock.h"

#include <algorithm>
#include <thread>

namespace engine {

// Turns each begin_frame call into one frame time, measured in real mode or set in virtual mode.
// The capped result advances both the total time and an accumulator, from which whole fixed steps
// are taken. The first frame has length 0 in both modes.
double Clock::frame_length() const {
  if (virtual_frame_s_ > 0) return virtual_frame_s_;
  return target_fps_ > 0 ? 1.0 / target_fps_ : 1.0 / 60.0;
}

double Clock::seconds_until_due() const {
  if (mode_ != Mode::Real || !started_ || target_fps_ <= 0) return 0;
  const double since_last = std::chrono::duration<double>(std::chrono::steady_clock::now() - last_).count();
  return 1.0 / target_fps_ - since_last;
}

void Clock::begin_frame() {
  double dt = 0;
  if (mode_ == Mode::Virtual) {
    dt = frames_ == 0 ? 0.0 : frame_length();
    work_s_ = dt;
  } else {
    auto now = std::chrono::steady_clock::now();
    if (!started_) {
      started_ = true;
      last_ = now;
    } else {
      work_s_ = std::chrono::duration<double>(now - last_).count();
      if (target_fps_ > 0 && !paced_by_host_) {
        const auto next = last_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(1.0 / target_fps_));
        if (now < next) {
          std::this_thread::sleep_until(next);
          // Read again because the sleep may overrun; the frame time includes the wait.
          now = std::chrono::steady_clock::now();
        }
      }
      dt = std::chrono::duration<double>(now - last_).count();
      last_ = now;
    }
  }
  // A 1 s stall counts as 1/3 s: from an empty accumulator that gives 16 fixed steps, with about
  // 0.013 s carried to the next frame.
  delta_s_ = std::min(dt, kMaxFrameS);
  time_s_ += delta_s_;
  fixed_accumulator_s_ += delta_s_;
  fixed_steps_ = 0;
  // A small tolerance so that 0.04 s of frames gives exactly two 0.02 s steps.
  while (fixed_accumulator_s_ + 1e-9 >= kFixedStepS) {
    fixed_accumulator_s_ -= kFixedStepS;
    ++fixed_steps_;
  }
  ++frames_;
}

}  // namespace engine
