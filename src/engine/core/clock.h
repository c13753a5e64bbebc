// Frame time, the fixed physics step and time since start. A real clock reads the monotonic
// wall clock; a virtual clock (headless runs) advances exactly one capped frame per frame.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

class Clock {
 public:
  static constexpr double kFixedStepS = 0.02;
  static constexpr double kMaxFrameS = 1.0 / 3.0;  // longer frames are clamped to this

  enum class Mode { Real, Virtual };
  explicit Clock(Mode mode = Mode::Virtual) : mode_(mode) {}

  Mode mode() const { return mode_; }
  // Frame cap in frames per second (0 = uncapped) and the display's vertical sync.
  void set_target_fps(int fps) { target_fps_ = fps; }
  int target_fps() const { return target_fps_; }
  void set_vsync(bool on) { vsync_ = on; }
  bool vsync() const { return vsync_; }

  double delta_time() const { return delta_s_; }
  // The last frame's time without the wait for the frame cap: what drawing and updating took
  // (the frame's length on a virtual clock).
  double work_time() const { return work_s_; }
  double fixed_delta_time() const { return kFixedStepS; }
  double time_since_start() const { return time_s_; }
  int fixed_steps_due() const { return fixed_steps_; }
  std::uint64_t frame_count() const { return frames_; }

  // Real mode: whether the host calls each frame when it is due (a browser's frame callback,
  // which must not block), so begin_frame never waits for the cap; the host reads
  // seconds_until_due() to know when to call.
  void set_paced_by_host(bool on) { paced_by_host_ = on; }
  // Seconds until the cap lets the next frame start (0 or less: due now).
  double seconds_until_due() const;

  // Virtual mode only: the length of the next frame (default 1 / target fps).
  void set_virtual_frame(double seconds) { virtual_frame_s_ = seconds; }

 private:
  friend class Engine;  // starts each frame
  // Starts a frame: waits for the cap (real mode), measures the frame time, and works out how
  // many fixed steps this frame owes.
  void begin_frame();
  double frame_length() const;

  Mode mode_;
  int target_fps_ = 30;
  bool vsync_ = false;
  bool paced_by_host_ = false;
  double delta_s_ = 0;
  double work_s_ = 0;
  double time_s_ = 0;
  double fixed_accumulator_s_ = 0;
  int fixed_steps_ = 0;
  std::uint64_t frames_ = 0;
  double virtual_frame_s_ = 0;  // 0 = use the cap
  std::chrono::steady_clock::time_point last_{};
  bool started_ = false;
};

}  // namespace engine
