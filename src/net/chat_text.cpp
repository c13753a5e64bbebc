// The chat history as lines of text.
#include "net/chat_text.h"

#include "net/reply.h"
#include "net/texts.h"

namespace game::net {

void append_chat_lines(std::string_view history, std::string& out) {
  out.reserve(out.size() + history.size() * 2);
  for (const auto& record : split(history, '$')) {
    const Pieces f(record, '#');
    // A first field of "-1" marks a catch notice; otherwise it is a nickname. "Ann#hi" becomes a
    // line break, "Ann : " in green, then "hi".
    if (f.at(0) != "-1") {
      out += "\n<color=#9ACD32>";
      out += f.at(0);
      out += " : </color>";
      out += f.at(1);
    } else {
      out += catch_notice_line(f.at(1), f.at(2), f.at(3), f.at(4), ground_name(f.int_at(5)));
    }
  }
}

}  // namespace game::net
