// What a script sees of an object: its text, picture, colour and whether it can be used,
// read from the UI widgets it carries; and the dump line of every object.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace engine {
class Object;
class SceneManager;
}  // namespace engine

namespace app::scenario {

// The text of a Text, else of an InputField, else a Dropdown's chosen option.
std::optional<std::string> text_of(const engine::Object& object);
// "shown", or "hidden" with the hidden object that hides it ("hidden (Canvas is hidden)").
std::string visibility_of(const engine::Object& object);

// One JSON object a line for every object of the active scene and the kept objects, with the
// keys path, shown, text, sprite, fill, color and interactable (left out where the object has
// no such widget).
void dump_objects(const engine::SceneManager& scenes, std::ostream& out);

}  // namespace app::scenario
