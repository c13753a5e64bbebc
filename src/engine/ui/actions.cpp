// Script actions on the UI: click, type, choose an option, as a player would.
#include "engine/ui/actions.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"

namespace engine::ui {

bool click(Object& object) {
  auto* button = object.get_component<Button>();
  if (!button || !object.shown() || !button->interactable()) return false;
  // Noted before the button moves, so on_press operations already find the object selected and the
  // press counted. Without an event system the button is still pressed.
  if (EventSystem* events = EventSystem::of(object.engine())) events->note_scripted_press(object);
  button->pointer_down();
  // If an on_press operation disables the button, this reports the release but no click, and the
  // function still returns true.
  button->pointer_up(true);
  return true;
}

bool hold(Object& object) {
  auto* button = object.get_component<Button>();
  if (!button || !object.shown() || !button->interactable()) return false;
  if (EventSystem* events = EventSystem::of(object.engine())) events->note_scripted_press(object);
  button->pointer_down();
  return true;
}

// Interactability is not checked, so a button disabled while held still gets its release.
bool let_go(Object& object) {
  auto* button = object.get_component<Button>();
  if (!button) return false;
  // A hidden object counts as released outside, which gives on_release without on_click.
  button->pointer_up(object.shown());
  return true;
}

bool type_into(Object& object, std::string_view text) {
  auto* field = object.get_component<InputField>();
  if (!field || !object.shown() || !field->interactable()) return false;
  EventSystem* events = EventSystem::of(object.engine());
  if (events) events->set_selected(&object);
  field->begin_edit();
  field->replace_text(text);
  field->end_edit();
  return true;
}

bool select_option(Object& object, int index) {
  auto* dropdown = object.get_component<Dropdown>();
  if (!dropdown || !object.shown() || !dropdown->interactable()) return false;
  // Checked here because set_value clamps: with three options, index 5 would otherwise choose
  // option 2.
  if (index < 0 || index >= static_cast<int>(dropdown->options().size())) return false;
  dropdown->close_list();
  dropdown->set_value(index);
  return true;
}

}  // namespace engine::ui
