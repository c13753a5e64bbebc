// The lobby's drawing of the competition replies: the detail panel's target-fish gauges, the
// league stars on the map markers, and the entry check's answer (the trip starts, or the
// refusal shows in the result popup).
#pragma once

#include "net/screen_news.h"

namespace engine {
class Engine;
}

namespace game::lobby {

// The lobby's part of a reply's news; news of other screens changes nothing.
void draw_competition_news(engine::Engine& engine, const net::ReplyNews& news);

}  // namespace game::lobby
