// The lobby chat: what a typed message becomes before it is sent, and the history drawn into
// the chat box when the detail panel opens or new records come.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace game::lobby {

// The typed text without "&", "#" and "$", the separators of the chat store.
std::string chat_message(std::string_view typed);
// Sets the text of `chat_text` to the lines of `history`. A malformed record stops the rebuild
// there (net::ReplyStop, which ends the reply's handling); the lines before it are shown.
void render_chat(engine::Object* chat_text, std::string_view history);
// Empties `chat_text` and appends every entry of the chat store (entries joined by "$") as a
// line in its form; a malformed entry ends the history there, with a warning.
void render_chat_history(engine::Object* chat_text, std::string_view history);
// Shows the chat box's invitation ("No messages yet...") while the box has no line.
void show_chat_hint(engine::Engine& engine);

}  // namespace game::lobby
