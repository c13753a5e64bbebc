// Input field text.
#include "scenekit/input.h"

#include "engine/core/object.h"
#include "engine/ui/input_field.h"

namespace game::scenekit {

// Changes only an InputField; an object that has just a Text label is left as it is.
void set_input_text(engine::Object* object, std::string_view text) {
  if (!object) return;
  if (auto* field = object->get_component<engine::ui::InputField>()) field->set_text(text);
}

}  // namespace game::scenekit
