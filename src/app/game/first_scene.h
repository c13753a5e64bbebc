// The first scene of a run: the title, or with --scene NAME the title until it has signed in
// and loaded the strings, then the scene NAME, so one screen can be worked on directly with
// the account and the game state a player would have there.
#pragma once

#include <optional>
#include <string>

#include "app/game/session.h"

namespace app::game {

// Opens the title; with `scene` set, runs the title's frames until the account and the strings
// have arrived, then opens `scene`. Throws std::runtime_error saying what to do when the scene
// does not exist or the sign-in fails (the error layer showed).
void open_first_scene(GameSession& session, const std::optional<std::string>& scene);

}  // namespace app::game
