// Drawing the catch, chat and share replies in the lobby.
#include "lobby/reply_news.h"

#include "lobby/chat_message.h"
#include "lobby/share_buttons.h"
#include "net/texts.h"
#include "scenekit/objects.h"
#include "state/variables.h"

namespace game::lobby {

// Applies the lobby's part of a server reply to the screen. The news holds one kind at a time, so
// at most one of these branches acts on a call.
void draw_lobby_news(engine::Engine& engine, const net::ReplyNews& news) {
  if (std::holds_alternative<net::CatchListNews>(news)) set_share_buttons(engine);
  if (const auto* notice = std::get_if<net::CatchNoticeNews>(&news))
    scenekit::append_text(
        scenekit::find(engine, "chat_text"),
        net::catch_notice_line(notice->nickname, notice->fish, notice->size, notice->points, notice->ground));
  // A catch notice is added to the text already in the box, whereas chat news redraws it from
  // chat_saved.
  if (std::holds_alternative<net::ChatNews>(news))
    render_chat(scenekit::find(engine, "chat_text"), variables.chat_saved);
  if (std::holds_alternative<net::ShareNews>(news)) {
    scenekit::load_scene(engine, "Lobby_scene");
    scenekit::restart_sound(engine, "buy");
  }
}

}  // namespace game::lobby
