// Named-object lookups and widget updates that skip what is absent.
#include "scenekit/objects.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace game::scenekit {

// Finds objects by name and updates their widgets. A failed lookup passes null on, and the helpers
// that take an object accept it, so calls can be nested without checks between them. canvas_child
// runs through both forms of child_of: the first finds the parent by name among shown objects, the
// second searches below it. Widgets are fetched anew on each call, and nothing is kept here.
engine::Object* find(engine::Engine& engine, std::string_view name) { return engine.scenes().find(name); }

engine::Object* child_of(engine::Engine& engine, std::string_view parent, std::string_view child) {
  return child_of(find(engine, parent), child);
}

engine::Object* child_of(engine::Object* parent, std::string_view child) {
  return parent ? parent->find_child(child) : nullptr;
}

engine::Object* canvas_child(engine::Engine& engine, std::string_view name) {
  return child_of(engine, "Canvas", name);
}

void show(engine::Object* object) { set_shown(object, true); }

void hide(engine::Object* object) { set_shown(object, false); }

void set_shown(engine::Object* object, bool shown) {
  if (object) object->set_shown(shown);
}

// The InputField is asked first, so an object carrying both widgets gives the field's text and not
// its label's.
std::string text_of(engine::Object* object) {
  if (!object) return {};
  if (auto* field = object->get_component<engine::ui::InputField>()) return field->text();
  if (auto* text = object->get_component<engine::ui::Text>()) return text->text();
  return {};
}

// Writes to a Text label only; an input field's content goes through set_input_text. On an object
// with both, text_of therefore does not return what was set here.
void set_text(engine::Object* object, std::string text) {
  if (!object) return;
  if (auto* label = object->get_component<engine::ui::Text>()) label->set_text(std::move(text));
}

void append_text(engine::Object* object, std::string_view text) {
  if (!object) return;
  if (auto* label = object->get_component<engine::ui::Text>())
    label->set_text(label->text() + std::string(text));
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

void restart_sound(engine::Engine& engine, std::string_view name) {
  engine::Object* sound = child_of(engine, "SoundManager", name);
  if (!sound) return;
  // Hiding first makes the following show a real change even when the object was left shown by an
  // earlier play.
  sound->hide();
  sound->show();
}

// Component and operation are both picked by name at run time, so callers need not know the
// component's type. A missing component is skipped silently; what an unknown operation does is up
// to the component's call.
void call_operation(engine::Object* object, std::string_view component, std::string_view operation,
                    const engine::Arg& arg) {
  if (!object) return;
  if (engine::Component* c = object->get_component(component)) c->call(operation, arg);
}

std::string active_scene(engine::Engine& engine) { return engine.scenes().active_name(); }

void load_scene(engine::Engine& engine, std::string name) { engine.scenes().load(std::move(name)); }

}  // namespace game::scenekit
