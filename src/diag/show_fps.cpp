// The frame-rate overlay's smoothing, drawing and periodic worst-value reset.
#include "diag/show_fps.h"

#include <cmath>
#include <cstdio>

#include "engine/core/engine.h"

namespace game::diag {

namespace {
// Measures and shows the frame rate. awake sizes the label and starts the reset loop, update feeds
// a smoothed frame time, and draw derives the numbers and text from it. The worst value is lowered
// only in draw, so frames that are not drawn do not count.
constexpr int kFontPercentOfHeight = 2;  // font size = screen height * 2 / 100 (px)
constexpr int kRectPercentOfHeight = 4;  // label height = screen height * 4 / 100 (px)
}  // namespace

std::string format_one_decimal(float value) {
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (std::isnan(value)) return "NaN";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value));
  return buffer;
}

show_fps::show_fps() {
  expose("worstReset", [this] { worstReset(); });
}

void show_fps::awake() {
  const int w = engine().device().screen_width();
  const int h = engine().device().screen_height();
  // Integer arithmetic rounds down: a height of 1080 gives a 43 px label and a 21 px font.
  rect = {0, 0, w, h * kRectPercentOfHeight / 100};
  style = {};
  style.font_size_px = h * kFontPercentOfHeight / 100;
  start_routine(worst_reset_loop());
}

void show_fps::update() {
  const float dt = static_cast<float>(engine().clock().delta_time());
  // Starting from 0, a first frame of 0.02 s gives 0.002, so early readings show too high a rate.
  deltaTime += (dt - deltaTime) * kSmoothing;
}

ImmediateLabel show_fps::draw() {
  msec = deltaTime * 1000.0f;
  fps = 1.0f / deltaTime;  // infinite while deltaTime is still 0
  if (fps < worstFps) worstFps = fps;
  text = format_one_decimal(msec) + "ms (" + format_one_decimal(fps) +
         ") //worst : " + format_one_decimal(worstFps);
  return {*text, rect, style};
}

engine::Routine show_fps::worst_reset_loop() {
  for (;;) {
    const double due_s = engine().clock().time_since_start() + kWorstResetPeriodS;
    // The small tolerance lets a clock sum that lands just under the due time still count.
    co_await engine::until([this, due_s] { return engine().clock().time_since_start() >= due_s - 1e-9; });
    worstReset();
  }
}

}  // namespace game::diag
