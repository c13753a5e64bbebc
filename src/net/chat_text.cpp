// Chat history rendering.
#include "net/chat_text.h"

#include "net/reply.h"
#include "net/texts.h"
#include "scenekit/objects.h"

namespace game::net {

void render_chat(engine::Object* chat_text, std::string_view history) {
  scenekit::set_text(chat_text, "");
  for (const auto& record : split(history, '$')) {
    const Pieces f(record, '#');
    if (f.at(0) != "-1") {
      scenekit::append_text(chat_text, "\n<color=#9ACD32>" + f.at(0) + " : </color>" + f.at(1));
    } else {
      scenekit::append_text(chat_text,
                            catch_notice_line(f.at(1), f.at(2), f.at(3), f.at(4), ground_name(f.int_at(5))));
    }
  }
}

}  // namespace game::net
