// The lobby's drawing of the replies' news, from the game state and the news: the competition
// replies (the detail panel's target-fish gauges, the league stars on the map markers, the
// entry check's answer: the trip starts, or the refusal shows in the result popup), and the
// catch, chat and share answers (the share buttons and lock marks after the catch list,
// another player's catch as a chat line, the chat box rebuilt from the history, the lobby
// opened afresh after a share). News of other screens changes nothing.
#pragma once

#include "net/screen_news.h"

namespace engine {
class Engine;
}

namespace game::lobby {

void draw_competition_news(engine::Engine& engine, const net::ReplyNews& news);
// A malformed chat record ends the reply's handling there (net::ReplyStop), the lines before
// it shown.
void draw_lobby_news(engine::Engine& engine, const net::ReplyNews& news);

}  // namespace game::lobby
