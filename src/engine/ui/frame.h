// The layout frame of an object: its rectangle in its own units and the map from those units to
// canvas units (a scale, then an offset), which carries the local scales of it and its parents.
#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/geometry.h"

namespace engine {
class Object;
}

namespace engine::ui {

struct Frame {
  Rect rect;              // in the object's own units
  glm::vec2 scale{1.0f};  // canvas = offset + scale * units
  glm::vec2 offset{0.0f};

  glm::vec2 to_canvas(glm::vec2 units) const { return offset + scale * units; }
  Rect canvas_rect() const;
};

// The frame of `object`, computed from the canvas down.
Frame frame_of(const Object& object);
// The frame of `child` given its parent's frame (for walking a tree top-down).
Frame child_frame(const Frame& parent, const Object& child);
// The frame of a root: its canvas, or a reference-size canvas.
Frame canvas_frame(const Object& object);
// Whether `object` is the top-most Canvas of its tree (its rectangle is the canvas itself).
bool is_root_canvas(const Object& object);

}  // namespace engine::ui
