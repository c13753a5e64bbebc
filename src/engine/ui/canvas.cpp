// Canvas properties and fitting to the viewport.
#include "engine/ui/canvas.h"

#include "engine/ui/props.h"

namespace engine::ui {

void Canvas::configure(const nlohmann::json& settings) {
  Props p(settings);
  p.read("sort_order", sort_order_);
  p.read("reference_size", reference_size_);
  if (reference_size_.x <= 0 || reference_size_.y <= 0)
    Props::fail("reference_size", "both sides must be positive");
  p.read("match", match_, 0.0f, 1.0f);
  p.finish();
  // Drops an earlier fit, which belonged to the former reference size and match.
  size_ = reference_size_;
}

// Starts from reference_size_ and not from the current size_, so repeated fits do not add up.
void Canvas::fit(glm::vec2 viewport_px) { size_ = canvas_size_for(viewport_px, reference_size_, match_); }

}  // namespace engine::ui
