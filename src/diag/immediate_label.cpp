// Collects the immediate-mode labels of the shown overlays.
#include "diag/immediate_label.h"

#include "diag/show_fps.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace game::diag {

// Visits the scene objects, skips those hidden or about to be destroyed, and calls draw on each
// show_fps component found. Drawing also updates the overlay's worst value, so calls have side
// effects.
std::vector<ImmediateLabel> draw_immediate_labels(const engine::SceneManager& scenes) {
  std::vector<ImmediateLabel> labels;
  scenes.visit([&](engine::Object& o) {
    if (!o.shown() || o.destroy_pending()) return;
    for (auto& c : o.components())
      if (auto* overlay = dynamic_cast<show_fps*>(c.get())) labels.push_back(overlay->draw());
  });
  return labels;
}

}  // namespace game::diag
