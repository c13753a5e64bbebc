// The lobby's panel of the competition running on the chosen ground: league picture, prize,
// the first three with their flags, the player's place, the sushi prizes and the entry fee.
#pragma once

namespace engine {
class Engine;
}

namespace game::lobby {

// Draws the panel from variables.competition_info, or hides it (with the fee line) when no
// competition runs or the beginner ground is chosen.
void draw_competition_panel(engine::Engine& engine);

}  // namespace game::lobby
