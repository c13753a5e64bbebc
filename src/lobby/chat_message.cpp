// Chat message cleaning and history drawing.
#include "lobby/chat_message.h"

#include <exception>

#include "engine/core/log.h"
#include "net/chat_text.h"
#include "net/reply.h"
#include "scenekit/objects.h"

namespace game::lobby {

// "a&b#1" becomes "ab1", and a text of separators alone becomes empty. Working byte by byte leaves
// UTF-8 letters whole, since their bytes never equal an ASCII character.
std::string chat_message(std::string_view typed) {
  std::string out;
  for (const char ch : typed)
    if (ch != '&' && ch != '#' && ch != '$') out += ch;
  return out;
}

void render_chat(engine::Object* chat_text, std::string_view history) {
  // Declared outside the try so that the lines appended before a malformed record are still there
  // to draw in the handler.
  std::string text;
  try {
    net::append_chat_lines(history, text);
  } catch (const net::ReplyStop&) {
    scenekit::set_text(chat_text, std::move(text));
    // Passed on after drawing, so the caller still learns that the history was cut short.
    throw;
  }
  scenekit::set_text(chat_text, std::move(text));
}

void render_chat_history(engine::Object* chat_text, std::string_view history) {
  try {
    render_chat(chat_text, history);
  } catch (const std::exception& e) {
    // The exception ends here; render_chat has already drawn the good lines.
    engine::Log::warn(std::string("chat history: ") + e.what());
  }
}

// Judges by the text now in the box, so it belongs after the history is drawn.
void show_chat_hint(engine::Engine& engine) {
  engine::Object* chat = scenekit::child_of(engine, "competition_expand", "chat_view/chat_content");
  scenekit::set_shown(scenekit::child_of(chat, "chat_empty"),
                      scenekit::text_of(scenekit::child_of(chat, "chat_text")).empty());
}

}  // namespace game::lobby
