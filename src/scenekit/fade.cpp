// The fade of "transaction" from black.
#include "scenekit/fade.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "scenekit/objects.h"

namespace game::scenekit {

namespace {
// Clears a black cover a little on each call. The caller keeps t_time between frames; the cover is
// looked up every time, first under "Canvas", where hidden children count, then among shown
// objects.
engine::Object* transaction_object(engine::Engine& engine) {
  if (engine::Object* o = canvas_child(engine, "transaction")) return o;
  return engine.scenes().find("transaction");
}
}  // namespace

void step_fade_from_black(engine::Engine& engine, float& t_time, float dt_s) {
  engine::Object* cover = transaction_object(engine);
  if (t_time > kFadeLengthS) {
    set_shown(cover, false);
    return;
  }
  // Time advances even without a cover. From 0.5, a step of 0.1 gives opacity 0.4.
  t_time += dt_s;
  if (!cover) return;
  if (auto* image = cover->get_component<engine::ui::Image>())
    image->set_color({0.0f, 0.0f, 0.0f, std::max(0.0f, kFadeLengthS - t_time)});
}

}  // namespace game::scenekit
