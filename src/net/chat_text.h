// The lines of the lobby's chat text, built from the chat history (records joined by "$",
// fields by "#"): a message record is "nickname#text", a catch notice
// "-1#nickname#fish#size#points#ground". Built once per rebuild, in time linear in the history.
#pragma once

#include <string>
#include <string_view>

namespace game::net {

// Appends one line per record of `history` to `out`, each after a line break. A malformed
// record stops there (ReplyStop), with the lines before it in `out`.
void append_chat_lines(std::string_view history, std::string& out);

}  // namespace game::net
