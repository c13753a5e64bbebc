// Rectangles, viewports and the window-pixel to canvas-unit mapping.
#include "engine/ui/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

// Maps pointer positions from window pixels to canvas units and back, and computes rectangle
// overlaps. Both point mappings go through the viewport's rectangle in bottom-up pixels, flipping
// y because window rows count downwards while canvas units count upwards. No state is kept, so a
// point returns to where it started only if the same screen and canvas size are passed both ways.
Rect Rect::intersect(const Rect& o) const {
  const float l = std::max(x, o.x);
  const float b = std::max(y, o.y);
  const float r = std::min(right(), o.right());
  const float t = std::min(top(), o.top());
  return {l, b, std::max(0.0f, r - l), std::max(0.0f, t - b)};
}

Rect Screen::viewport_px() const {
  return {viewport.x * window_px.x, viewport.y * window_px.y, viewport.width * window_px.x,
          viewport.height * window_px.y};
}

glm::vec2 canvas_size_for(glm::vec2 viewport_px, glm::vec2 reference, float match) {
  if (viewport_px.x <= 0 || viewport_px.y <= 0) return reference;
  match = std::clamp(match, 0.0f, 1.0f);
  const float log_w = std::log2(viewport_px.x / reference.x);
  const float log_h = std::log2(viewport_px.y / reference.y);
  // Blending logarithms weights the two ratios geometrically: 1440 by 1280 pixels against 720 by
  // 1280 gives ratios 2 and 1, so match 0.5 yields about 1.414 pixels per unit.
  const float scale = std::exp2(log_w + (log_h - log_w) * match);  // pixels per canvas unit
  return viewport_px / scale;
}

std::optional<glm::vec2> window_to_canvas(glm::vec2 window_px, const Screen& screen, glm::vec2 canvas_size) {
  const Rect vp = screen.viewport_px();
  if (vp.width <= 0 || vp.height <= 0) return std::nullopt;
  const glm::vec2 bottom_up{window_px.x, screen.window_px.y - window_px.y};
  // Edges included: the outermost pixel rows map onto the canvas edges.
  if (bottom_up.x < vp.x || bottom_up.x > vp.right() || bottom_up.y < vp.y || bottom_up.y > vp.top())
    return std::nullopt;
  return glm::vec2{(bottom_up.x - vp.x) / vp.width * canvas_size.x,
                   (bottom_up.y - vp.y) / vp.height * canvas_size.y};
}

glm::vec2 canvas_to_window(glm::vec2 canvas, const Screen& screen, glm::vec2 canvas_size) {
  const Rect vp = screen.viewport_px();
  const glm::vec2 bottom_up{vp.x + canvas.x / canvas_size.x * vp.width,
                            vp.y + canvas.y / canvas_size.y * vp.height};
  return {bottom_up.x, screen.window_px.y - bottom_up.y};
}

glm::vec2 canvas_units_per_pixel(const Screen& screen, glm::vec2 canvas_size) {
  const Rect vp = screen.viewport_px();
  // An empty viewport would divide by zero below; one unit per pixel keeps movements finite.
  if (vp.width <= 0 || vp.height <= 0) return {1, 1};
  return {canvas_size.x / vp.width, canvas_size.y / vp.height};
}

}  // namespace engine::ui
