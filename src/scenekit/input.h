// Input fields: setting the text a player edits.
#pragma once

#include <string_view>

namespace engine {
class Object;
}

namespace game::scenekit {

// Sets the InputField's text when the object has one.
void set_input_text(engine::Object* object, std::string_view text);

}  // namespace game::scenekit
