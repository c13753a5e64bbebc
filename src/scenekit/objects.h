// Null-tolerant helpers for the named objects screens act on: lookups give nullptr when the
// object is missing, and every setter does nothing for a null object or a missing widget.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/arg.h"
#include "engine/ui/geometry.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace game::scenekit {

// A shown object by name (or "/" path from a root) in the active scene or the kept objects.
engine::Object* find(engine::Engine& engine, std::string_view name);
// The child (or "/" path below) of the shown object `parent`, hidden or not.
engine::Object* child_of(engine::Engine& engine, std::string_view parent, std::string_view child);
engine::Object* child_of(engine::Object* parent, std::string_view child);
// The child `name` (hidden ones included) of the shown object "Canvas".
engine::Object* canvas_child(engine::Engine& engine, std::string_view name);

void show(engine::Object* object);
void hide(engine::Object* object);
void set_shown(engine::Object* object, bool shown);

// Text of an InputField, or of a Text label; empty when the object has neither.
std::string text_of(engine::Object* object);
void set_text(engine::Object* object, std::string text);
void append_text(engine::Object* object, std::string_view text);
void set_text_color(engine::Object* object, engine::ui::Color color);
// The Image's sprite, a resource path such as "flag/KR".
void set_sprite(engine::Object* object, std::string sprite);
void set_fill(engine::Object* object, float amount);
void set_interactable(engine::Object* object, bool on);

// Hides and shows the sound object `name` under "SoundManager", which plays it once.
void restart_sound(engine::Engine& engine, std::string_view name);
// Calls `operation` of the component named `component` on `object`, when both exist.
void call_operation(engine::Object* object, std::string_view component, std::string_view operation,
                    const engine::Arg& arg = {});

std::string active_scene(engine::Engine& engine);
// Asks for a scene load; during a frame it happens when the frame ends.
void load_scene(engine::Engine& engine, std::string name);

}  // namespace game::scenekit
