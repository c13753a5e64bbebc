// Canvas geometry: rectangles in canvas units, the camera viewport, and the mapping from
// window pixels to canvas units used for hit-testing. Canvas units have their origin at the
// bottom-left corner of the canvas, x to the right and y up; window pixels have theirs at the
// top-left corner of the window, y down.
#pragma once

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine::ui {

// The reference canvas every screen is laid out in (canvas units).
inline constexpr glm::vec2 kReferenceCanvasSize{720.0f, 1280.0f};

// RGBA, each from 0 to 1.
using Color = glm::vec4;

struct Rect {
  float x = 0;  // left edge
  float y = 0;  // bottom edge
  float width = 0;
  float height = 0;

  float right() const { return x + width; }
  float top() const { return y + height; }
  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width / 2, y + height / 2}; }
  // Edges included on the left and bottom, excluded on the right and top, so that two
  // touching rectangles never both contain a point.
  bool contains(glm::vec2 p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < top(); }
  // The overlap of two rectangles (zero size when they do not overlap).
  Rect intersect(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

// A camera's viewport as fractions of the window, origin bottom-left (0, 0, 1, 1 = whole window).
struct Viewport {
  float x = 0;
  float y = 0;
  float width = 1;
  float height = 1;
  bool operator==(const Viewport&) const = default;
};

// The window and the part of it the UI camera draws into.
struct Screen {
  glm::vec2 window_px = kReferenceCanvasSize;  // window size in pixels
  Viewport viewport;
  // The viewport in window pixels (origin bottom-left).
  Rect viewport_px() const;
};

// Size in canvas units of a canvas scaled to a viewport of `viewport_px` pixels, keeping the
// reference size's width (match 0), height (match 1) or a log-blend of both in between.
glm::vec2 canvas_size_for(glm::vec2 viewport_px, glm::vec2 reference = kReferenceCanvasSize,
                          float match = 0.0f);

// A window-pixel point (origin top-left) in canvas units for a canvas of `canvas_size`
// stretched over the viewport; empty when the point lies outside the viewport (the bars).
std::optional<glm::vec2> window_to_canvas(glm::vec2 window_px, const Screen& screen, glm::vec2 canvas_size);
// Canvas units back to window pixels (origin top-left), for drawing.
glm::vec2 canvas_to_window(glm::vec2 canvas, const Screen& screen, glm::vec2 canvas_size);
// Canvas units per window pixel (x and y), for turning a pointer movement into a drag.
glm::vec2 canvas_units_per_pixel(const Screen& screen, glm::vec2 canvas_size);

}  // namespace engine::ui
