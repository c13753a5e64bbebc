// An immediate-mode label: text drawn this frame in a screen rectangle with a style. The
// renderer asks for them each drawn frame (draw_immediate_labels) and draws them on top.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace engine {
class SceneManager;
}

namespace game::diag {

// A rectangle in screen pixels, origin at the top-left corner of the screen.
struct LabelRect {
  int x_px = 0;
  int y_px = 0;
  int width_px = 0;
  int height_px = 0;
  bool operator==(const LabelRect&) const = default;
};

enum class LabelAnchor { UpperLeft };

struct LabelStyle {
  std::array<float, 4> color{0.0f, 0.0f, 0.0f, 1.0f};  // r, g, b, a from 0 to 1
  int font_size_px = 0;
  LabelAnchor anchor = LabelAnchor::UpperLeft;
  bool operator==(const LabelStyle&) const = default;
};

struct ImmediateLabel {
  std::string text;
  LabelRect rect;
  LabelStyle style;
};

// Runs the drawing step of every shown overlay of the active scene and the kept objects and
// returns the labels to draw, in hierarchy order.
std::vector<ImmediateLabel> draw_immediate_labels(const engine::SceneManager& scenes);

}  // namespace game::diag
