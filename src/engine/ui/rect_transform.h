// Rect layout: an object's rectangle inside its parent's, placed by anchors (fractions of the
// parent rectangle), a pivot (fraction of its own), an anchored position and a size delta, as
// in a 720 x 1280 reference canvas. The object's Transform adds its local x/y position as an
// offset and scales the rectangle about the pivot by its local x/y scale; rotation is not
// applied to rectangles (it is left to drawing).
#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/ui/geometry.h"
#include "engine/ui/widget.h"

namespace engine {
class Object;
}

namespace engine::ui {

class Canvas;

class RectTransform : public Widget {
 public:
  std::string_view type_name() const override { return "RectTransform"; }
  // Properties: anchor_min, anchor_max, pivot, position (anchored position), size (size delta),
  // and "anchor" as a shorthand setting both anchors.
  void configure(const nlohmann::json& settings) override;

  glm::vec2 anchor_min() const { return anchor_min_; }
  glm::vec2 anchor_max() const { return anchor_max_; }
  void set_anchors(glm::vec2 min, glm::vec2 max) {
    anchor_min_ = min;
    anchor_max_ = max;
  }
  glm::vec2 pivot() const { return pivot_; }
  void set_pivot(glm::vec2 pivot) { pivot_ = pivot; }
  // The pivot's offset from the anchor reference point (canvas units).
  glm::vec2 anchored_position() const { return anchored_position_; }
  void set_anchored_position(glm::vec2 p) { anchored_position_ = p; }
  // Size minus the size the anchors span (equals the size when both anchors coincide).
  glm::vec2 size_delta() const { return size_delta_; }
  void set_size_delta(glm::vec2 s) { size_delta_ = s; }

  // The rectangle inside `parent` (both in the parent's own units, before this object's scale).
  Rect local_rect(const Rect& parent) const;
  // Sets size_delta so that the rectangle has `size` inside a parent of `parent_size`.
  void set_size(glm::vec2 size, glm::vec2 parent_size);

 private:
  glm::vec2 anchor_min_{0.5f, 0.5f};
  glm::vec2 anchor_max_{0.5f, 0.5f};
  glm::vec2 pivot_{0.5f, 0.5f};
  glm::vec2 anchored_position_{0.0f};
  glm::vec2 size_delta_{100.0f, 100.0f};
};

// The nearest Canvas at or above `object`; nullptr when there is none.
Canvas* canvas_of(const Object& object);

// The object's rectangle in canvas units. An object without a RectTransform takes its
// parent's rectangle (moved by its local position); the top is the canvas (or, with no canvas
// above it, a canvas of the reference size).
Rect world_rect(const Object& object);
// The rectangle of the object's parent (the canvas for a root).
Rect parent_rect(const Object& object);
// The object's rectangle size (canvas units), e.g. a scroll view's viewport.
inline glm::vec2 rect_size(const Object& object) { return world_rect(object).size(); }

// Sets the rectangle size of `object` (its RectTransform's size delta) keeping anchors and pivot.
void set_rect_size(Object& object, glm::vec2 size);

}  // namespace engine::ui
