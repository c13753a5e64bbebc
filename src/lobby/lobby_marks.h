// The lobby's per-frame marks: the "new" marks of the inbox, fish book and assist buttons,
// the start button's cover during a re-entry bar, and the boat ground's start button.
#pragma once

namespace engine {
class Engine;
}

namespace game::lobby {

// "btn_inbox"/"new" while new mail waits, "btn_fishlist"/"new" while a new species is in the
// book, "btn_help"/"new" while an assist is out and not yet back.
void draw_new_marks(engine::Engine& engine);
// "start_btn_cover" with string 393 (the minutes of the re-entry bar) while one runs.
void draw_start_cover(engine::Engine& engine);
// On the boat ground with ten species: the start button follows the boat window.
void draw_boat_window(engine::Engine& engine);

}  // namespace game::lobby
