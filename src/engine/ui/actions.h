// What a script does to the UI as a player would: click a button, type into an input field,
// choose a drop-down option. Each acts only when the object is shown and its control is
// interactable, and returns whether it acted.
#pragma once

#include <string_view>

namespace engine {
class Object;
}

namespace engine::ui {

// Presses and releases a Button on `object`: on_press, on_release, then on_click; the button
// becomes the selected control and the press counts as the frame's pointer press.
bool click(Object& object);
// Puts the pointer down on a Button and keeps it there (on_press), for controls that act while
// held; let_go lifts it again (on_release, and on_click when it is still over the button).
bool hold(Object& object);
bool let_go(Object& object);
// Selects an InputField on `object`, replaces its text (cut to its limit) and ends the edit,
// reporting on_value_changed and on_end_edit.
bool type_into(Object& object, std::string_view text);
// Chooses option `index` of a Dropdown on `object`; false also when the index is out of range.
bool select_option(Object& object, int index);

}  // namespace engine::ui
