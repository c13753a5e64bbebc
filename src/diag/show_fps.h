// show_fps: the frame-rate overlay. Smooths the frame time each frame and, each time the
// immediate-mode interface is drawn, builds the label "33.3ms (30.0) //worst : 30.0" in the
// top-left corner; the worst value goes back to 100 every 15 seconds.
#pragma once

#include <optional>
#include <string>

#include "diag/immediate_label.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace game::diag {

class show_fps : public engine::Component {
 public:
  static constexpr float kSmoothing = 0.1f;           // share of the new frame time per frame
  static constexpr double kWorstResetPeriodS = 15.0;  // seconds between worst-value resets
  static constexpr float kWorstFpsStart = 100.0f;     // frames per second

  show_fps();
  std::string_view type_name() const override { return "show_fps"; }

  // Wake: rect and style from the screen size; starts the reset loop.
  void awake() override;
  // Smoothing.
  void update() override;
  // Drawing: updates msec, fps, worstFps and text; returns the label to draw.
  ImmediateLabel draw();
  void worstReset() { worstFps = kWorstFpsStart; }

  float deltaTime = 0;  // smoothed frame time (s)
  LabelStyle style;
  LabelRect rect;
  float msec = 0;  // deltaTime in milliseconds
  float fps = 0;
  float worstFps = kWorstFpsStart;
  std::optional<std::string> text;

 private:
  engine::Routine worst_reset_loop();
};

// "33.3": one decimal, "." as the decimal point, no group separators; "Infinity" for an
// infinite value.
std::string format_one_decimal(float value);

}  // namespace game::diag
