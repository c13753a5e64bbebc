// Lookups of the named objects the title behaviours act on. Missing objects give nullptr and
// are skipped by the callers.
#pragma once

#include <string_view>

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace game::title {

// The child `name` (hidden ones included) of the shown object "Canvas".
engine::Object* canvas_child(engine::Engine& engine, std::string_view name);
// Shows or hides an object when it exists.
void set_shown(engine::Object* object, bool shown);
// Sets the text of the object's Text when it has one.
void set_text(engine::Object* object, std::string text);

}  // namespace game::title
