// The lobby's fixed labels, set once when it opens, in the player's language.
#pragma once

namespace engine {
class Engine;
}

namespace game::lobby {

// The map title, fee caption, start label, settings dialog captions and popup buttons.
void set_lobby_labels(engine::Engine& engine);

}  // namespace game::lobby
