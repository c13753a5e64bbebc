// The line-depth picture: the line's length and the weight's place follow the depth.
#include "shop/depth_view.h"

#include <algorithm>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "scenekit/objects.h"
#include "scenekit/units.h"

namespace game::shop {

namespace {

// The surface and the sea floor of "ui/depth_card", as shares of its height from the bottom
// (the picture draws them at 0.2 and 0.9 from its top).
constexpr float kSurfaceUp = 0.8f;
constexpr float kFloorUp = 0.1f;
constexpr float kLineX = 0.6f;         // the float's place across the picture
constexpr float kWeightShare = 0.16f;  // the weight's height as a share of the picture's

void place(engine::Object* object, glm::vec2 anchor_min, glm::vec2 anchor_max) {
  auto* rect = object ? object->get_component<engine::ui::RectTransform>() : nullptr;
  if (rect) rect->set_anchors(anchor_min, anchor_max);
}

}  // namespace

void show_depth_view(engine::Object* picture, int depth_m) {
  engine::Object* view = scenekit::child_of(picture, "depth_view");
  if (!view) return;
  scenekit::show(view);
  const int depth = std::clamp(depth_m, kShallowestDepthM, kDeepestDepthM);
  // The deepest setting hangs the weight just clear of the floor.
  const float reach = (kSurfaceUp - kFloorUp - kWeightShare) * static_cast<float>(depth) / kDeepestDepthM;
  const float end = kSurfaceUp - reach;
  place(scenekit::child_of(view, "line"), {kLineX, end}, {kLineX, kSurfaceUp});
  place(scenekit::child_of(view, "weight"), {kLineX, end}, {kLineX, end});
  scenekit::set_text(scenekit::child_of(view, "depth_value"), scenekit::metres(depth));
}

void hide_depth_view(engine::Object* picture) { scenekit::hide(scenekit::child_of(picture, "depth_view")); }

}  // namespace game::shop
