// Named-object lookups for the title behaviours.
#include "title/scene_objects.h"

#include "engine/core/engine.h"
#include "engine/ui/text.h"

namespace game::title {

// Finds title objects under the canvas and changes them, letting null pass through: a missing
// canvas or child gives nullptr, on which set_shown and set_text do nothing, so calls nest without
// checks.
engine::Object* canvas_child(engine::Engine& engine, std::string_view name) {
  engine::Object* canvas = engine.scenes().find("Canvas");
  return canvas ? canvas->find_child(name) : nullptr;
}

void set_shown(engine::Object* object, bool shown) {
  if (object) object->set_shown(shown);
}

void set_text(engine::Object* object, std::string text) {
  if (!object) return;
  if (auto* label = object->get_component<engine::ui::Text>()) label->set_text(std::move(text));
}

}  // namespace game::title
