// What the bot does and reads on a screen as a player would: finds a shown object by its path,
// taps a button (traced with BOT_TRACE=1), reads a label's text.
#pragma once

#include <string>

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace app::bot {

// The object at `path` when it is shown, else nullptr.
engine::Object* shown_at(engine::Engine& engine, const std::string& path);
// Taps the button at `path` when it is shown and can be used; whether it was tapped.
bool tap(engine::Engine& engine, const std::string& path);
// The text of the label at `path` ("" when there is none).
std::string text_at(engine::Engine& engine, const std::string& path);

}  // namespace app::bot
