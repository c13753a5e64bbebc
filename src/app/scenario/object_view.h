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
// Whether a Button, else an InputField, else a Dropdown can be used; none for other objects.
std::optional<bool> interactable_of(const engine::Object& object);
// The picture of an Image; none for an object without one.
std::optional<std::string> sprite_of(const engine::Object& object);
// "shown", or "hidden" with the hidden object that hides it ("hidden (Canvas is hidden)").
std::string visibility_of(const engine::Object& object);

// One JSON object a line for every object of the active scene and the kept objects, with the
// keys path, shown, components (the registered names of its components, in order), and text,
// sprite, fill, color and interactable (left out where the object has no such widget).
void dump_objects(const engine::SceneManager& scenes, std::ostream& out);

// One line {"vars": {...}} with every field of the game state by name: numbers, booleans and
// texts as themselves (an absent text as null), string lists as arrays of strings, the float
// array as an array of numbers, and lists of records as their number of rows.
void dump_variables(std::ostream& out);

}  // namespace app::scenario
