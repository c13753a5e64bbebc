// A canvas: the root of a UI tree, covering the camera viewport. Its size in canvas units is
// the reference 720 x 1280 scaled to the viewport (see canvas_size_for); the event system
// refits it whenever the screen changes. Canvases are drawn and hit-tested by sort order, then
// in hierarchy order.
#pragma once

#include "engine/ui/geometry.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class Canvas : public Widget {
 public:
  std::string_view type_name() const override { return "Canvas"; }
  // Properties: sort_order (int), reference_size ([w, h]), match (0 width .. 1 height).
  void configure(const nlohmann::json& settings) override;

  int sort_order() const { return sort_order_; }
  void set_sort_order(int order) { sort_order_ = order; }
  glm::vec2 reference_size() const { return reference_size_; }
  float match() const { return match_; }

  // The canvas size in canvas units (the reference size until fitted).
  glm::vec2 size() const { return size_; }
  Rect rect() const { return {0, 0, size_.x, size_.y}; }
  // Refits the size to a viewport of `viewport_px` pixels.
  void fit(glm::vec2 viewport_px);

 private:
  int sort_order_ = 0;
  glm::vec2 reference_size_ = kReferenceCanvasSize;
  float match_ = 0.0f;
  glm::vec2 size_ = kReferenceCanvasSize;
};

}  // namespace engine::ui
