// The VIP screen's drawing of the replies: new VIP state rebuilds the screen, and the friend's
// code check answers under the code field.
#pragma once

#include "net/screen_news.h"

namespace engine {
class Engine;
}

namespace game::screens {

// vipinfo's news loads "Vip_scene" again while it is the open scene (the screen is drawn from
// variables.vip_info at its start); vpcode_check's shows the answer in "input_vpcode_back"
// and lets the code be accepted only when it is a friend's. Other news changes nothing.
void draw_vip_news(engine::Engine& engine, const net::ReplyNews& news);

}  // namespace game::screens
