// The scene objects reply handlers touch, found by name in the active scene (and the kept
// objects) and skipped when absent: shown lookups, children, texts, pictures, fills, button
// state, one-shot sounds under "SoundManager" and operations of other screens' controllers.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/arg.h"
#include "engine/core/object.h"
#include "engine/ui/geometry.h"

namespace game::net {

// A shown object by name (or "/" path from a root); null when there is none.
engine::Object* find(std::string_view name);
// The child (or "/" path below) of the shown object `parent`, hidden or not; null when absent.
engine::Object* child_of(std::string_view parent, std::string_view child);
engine::Object* child_of(engine::Object* parent, std::string_view child);

void show(engine::Object* object);
void hide(engine::Object* object);
// Text of an InputField, or of a Text label; empty when the object has neither.
std::string text_of(engine::Object* object);
void set_text(engine::Object* object, std::string text);
void append_text(engine::Object* object, std::string_view text);
void set_text_color(engine::Object* object, engine::ui::Color color);
void set_sprite(engine::Object* object, std::string sprite);
void set_fill(engine::Object* object, float amount);
void set_interactable(engine::Object* object, bool on);
// Hides and shows the sound object `name` under "SoundManager", which plays it once.
void restart_sound(std::string_view name);
// Calls `operation` of the `component` on `object`, when both exist.
void call_operation(engine::Object* object, std::string_view component, std::string_view operation,
                    const engine::Arg& arg = {});

std::string active_scene();
// Asks for a scene load; during a frame it happens when the frame ends.
void load_scene(std::string name);

}  // namespace game::net
