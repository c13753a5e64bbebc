// The UI in drawing order: every shown object under a Canvas, canvases by sort order (then in
// hierarchy order), each canvas depth-first with later siblings on top. Each entry carries the
// clip rectangle of the scroll views it lies in; a row of a scroll view's content that lies
// wholly outside the view is left out with its subtree. The pointer hits the last entry that contains
// it, so drawing and hit-testing always agree.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/geometry.h"

namespace engine {
class Object;
class SceneManager;
}  // namespace engine

namespace engine::ui {

class Canvas;

struct DrawItem {
  Object* object;
  Canvas* canvas;
  Rect rect;                 // world rectangle, canvas units
  std::optional<Rect> clip;  // where the item may show; empty = the whole canvas
};

// Back to front, over the active scene and the kept objects.
std::vector<DrawItem> draw_list(const SceneManager& scenes);

// Whether the object catches the pointer: a raycast-target Image or Text, or a control
// (button, input field, drop-down, scroll view, scroll bar).
bool is_hit_target(const Object& object);

// The top-most hit target under a window-pixel point (origin top-left), or nullptr.
Object* hit_test(const std::vector<DrawItem>& items, glm::vec2 window_px, const Screen& screen);

}  // namespace engine::ui
