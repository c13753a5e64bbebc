// Leaving the game: the exit popup's confirm button and the error layer's button.
#pragma once

namespace engine {
class Engine;
}

namespace game::scenekit {

// Quits on a player platform (phones and desktop builds); the development environment stays.
void quit_game(engine::Engine& engine);
// The error layer's answer: error_type 0 (network failure) quits; 2 (outdated client) opens
// the store page so the player can update, then quits.
void go_out(engine::Engine& engine);

}  // namespace game::scenekit
