// Chat message cleaning and history drawing.
#include "lobby/chat_message.h"

#include <exception>

#include "engine/core/log.h"
#include "net/chat_text.h"

namespace game::lobby {

// Keeps the chat store's separators out of typed text, so "a&b#1$" becomes "ab1", and draws the
// stored history, where a standard exception ends as a logged warning.
std::string chat_message(std::string_view typed) {
  std::string out;
  for (const char ch : typed)
    if (ch != '&' && ch != '#' && ch != '$') out += ch;
  return out;
}

void render_chat_history(engine::Object* chat_text, std::string_view history) {
  try {
    net::render_chat(chat_text, history);
  } catch (const std::exception& e) {
    engine::Log::warn(std::string("chat history: ") + e.what());
  }
}

}  // namespace game::lobby
