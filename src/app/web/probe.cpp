// Object rectangles in canvas pixels for the page's tests.
#include "app/web/probe.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/scenario/object_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace app::web {

// Looks up an object by path and returns its rectangle and visibility as JSON text. An unknown
// path, or an engine without an event system to supply the screen, gives only "found": false.
std::string probe_object(engine::Engine& engine, const std::string& path) {
  engine::Object* o = engine.scenes().find_path(path);
  const engine::ui::EventSystem* events = engine::ui::EventSystem::of(engine);
  if (!o || !events) return R"({"found":false})";
  const engine::ui::Canvas* canvas = engine::ui::canvas_of(*o);
  // An object outside a canvas is measured against the reference size.
  const glm::vec2 canvas_size = canvas ? canvas->size() : engine::ui::kReferenceCanvasSize;
  const engine::ui::Rect r = engine::ui::world_rect(*o);
  // Canvas units run up from the bottom; window pixels down from the top.
  const glm::vec2 a = engine::ui::canvas_to_window({r.x, r.top()}, events->screen(), canvas_size);
  // a is the upper left corner and b the lower right; min and abs below keep the origin at the top
  // left and the sizes non-negative.
  const glm::vec2 b = engine::ui::canvas_to_window({r.right(), r.y}, events->screen(), canvas_size);
  nlohmann::json out = {{"found", true},
                        {"shown", app::scenario::visibility_of(*o) == "shown"},
                        {"x", std::min(a.x, b.x)},
                        {"y", std::min(a.y, b.y)},
                        {"w", std::abs(b.x - a.x)},
                        {"h", std::abs(b.y - a.y)}};
  return out.dump();
}

}  // namespace app::web
