// Scene lookups and widget updates for reply handlers, all against the current session's engine.
#include "net/scene_access.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "net/session.h"

namespace game::net {
namespace {
// Lets a reply handler chain a lookup and an update without checking for null in between. A lookup
// that misses gives null, and the updates do nothing on null or on an object without the component
// they change. Lookups by name and the two scene functions go through scenes(), while the updates
// work only on the object they are given.
engine::SceneManager& scenes() { return Session::current().engine().scenes(); }
}  // namespace

engine::Object* find(std::string_view name) { return scenes().find(name); }

// A parent that is not found becomes null here, and the overload below passes that null on.
engine::Object* child_of(std::string_view parent, std::string_view child) { return child_of(find(parent), child); }

engine::Object* child_of(engine::Object* parent, std::string_view child) {
  return parent ? parent->find_child(child) : nullptr;
}

void show(engine::Object* object) {
  if (object) object->show();
}

void hide(engine::Object* object) {
  if (object) object->hide();
}

std::string text_of(engine::Object* object) {
  if (!object) return {};
  // The input field is asked first, so an object with both components gives the field's text and
  // not the label's.
  if (auto* field = object->get_component<engine::ui::InputField>()) return field->text();
  if (auto* text = object->get_component<engine::ui::Text>()) return text->text();
  return {};
}

void set_text(engine::Object* object, std::string text) {
  if (!object) return;
  if (auto* label = object->get_component<engine::ui::Text>()) label->set_text(std::move(text));
}

void append_text(engine::Object* object, std::string_view text) {
  if (!object) return;
  // set_text replaces the whole text, so the old text is read back and joined first: "ab" with "c"
  // becomes "abc".
  if (auto* label = object->get_component<engine::ui::Text>()) label->set_text(label->text() + std::string(text));
}

void set_text_color(engine::Object* object, engine::ui::Color color) {
  if (!object) return;
  if (auto* label = object->get_component<engine::ui::Text>()) label->set_color(color);
}

void set_sprite(engine::Object* object, std::string sprite) {
  if (!object) return;
  if (auto* image = object->get_component<engine::ui::Image>()) image->set_sprite(std::move(sprite));
}

void set_fill(engine::Object* object, float amount) {
  if (!object) return;
  if (auto* image = object->get_component<engine::ui::Image>()) image->set_fill_amount(amount);
}

void set_interactable(engine::Object* object, bool on) {
  if (!object) return;
  if (auto* button = object->get_component<engine::ui::Button>()) button->set_interactable(on);
}

void restart_sound(std::string_view name) {
  engine::Object* sound = child_of("SoundManager", name);
  if (!sound) return;
  // The hide has to come first, so that a sound object still shown from its last play changes from
  // hidden to shown again.
  sound->hide();
  sound->show();
}

void call_operation(engine::Object* object, std::string_view component, std::string_view operation,
                    const engine::Arg& arg) {
  if (!object) return;
  // Component and operation are both looked up by name, so this library needs no header of the
  // controllers it calls.
  if (engine::Component* c = object->get_component(component)) c->call(operation, arg);
}

std::string active_scene() { return scenes().active_name(); }

void load_scene(std::string name) { scenes().load(std::move(name)); }

}  // namespace game::net
