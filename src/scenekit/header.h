// The header every screen with a wallet shows: "my_coin" (coins with thousands separators),
// "net_num" (landing nets) and "sushi_num" (sushi), from the game state.
#pragma once

namespace engine {
class Engine;
}

namespace game::scenekit {

// Sets the three counters that exist; the others are skipped.
void show_header_counters(engine::Engine& engine);

}  // namespace game::scenekit
