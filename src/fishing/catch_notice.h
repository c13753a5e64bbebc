// Another player's catch in the fishing scene: the old fisherman's panel shows the notice with
// the announcer's picture and the notice sound, and closes by itself a few seconds later.
#pragma once

#include "net/screen_news.h"

namespace engine {
class Component;
class Engine;
}  // namespace engine

namespace game::fishing {

// Seconds the notice stays up before `controller`'s "close_tutorial" closes it.
inline constexpr double kNoticeShownS = 4.5;

// Shows `notice` in the panel "grandpa_back" and schedules `controller`'s "close_tutorial".
void show_catch_notice(engine::Engine& engine, engine::Component& controller,
                       const net::CatchNoticeNews& notice);

}  // namespace game::fishing
