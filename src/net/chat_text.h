// The lobby's chat text rebuilt from the chat history (records joined by "$", fields by "#"):
// a message record is "nickname#text", a catch notice "-1#nickname#fish#size#points#ground".
#pragma once

#include <string_view>

#include "engine/core/object.h"

namespace game::net {

// Clears the text of `chat_text` and appends one line per record of `history`, each after a
// line break. A malformed record stops the rebuild there (ReplyStop).
void render_chat(engine::Object* chat_text, std::string_view history);

}  // namespace game::net
