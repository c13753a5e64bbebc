// The lobby's drawing of the catch, chat and share replies: the share buttons and lock marks
// after the catch list, another player's catch as a chat line, the chat box rebuilt from the
// history, and the lobby opened afresh after a share.
#pragma once

#include "net/screen_news.h"

namespace engine {
class Engine;
}

namespace game::lobby {

// The lobby's part of these replies' news; other news changes nothing. A malformed chat
// record ends the reply's handling there (net::ReplyStop), the lines before it shown.
void draw_lobby_news(engine::Engine& engine, const net::ReplyNews& news);

}  // namespace game::lobby
