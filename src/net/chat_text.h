// The lobby's chat text rebuilt from the chat history (records joined by "$", fields by "#"):
// a message record is "nickname#text", a catch notice "-1#nickname#fish#size#points#ground".
// The text is built once per rebuild, in time linear in the history.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace game::net {

// Appends one line per record of `history` to `out`, each after a line break. A malformed
// record stops there (ReplyStop), with the lines before it in `out`.
void append_chat_lines(std::string_view history, std::string& out);

// Sets the text of `chat_text` to the lines of `history`. A malformed record stops the rebuild
// there (ReplyStop); the lines before it are shown.
void render_chat(engine::Object* chat_text, std::string_view history);

}  // namespace game::net
