// A new player's first lobby: the settings dialog with the old fisherman's welcome, then the
// three tips one at a time, each over a shaded lobby with a spotlight on what it explains.
#pragma once

namespace engine {
class Engine;
}

namespace game::lobby {

constexpr int kBeginnerTipCount = 3;

// Opens the settings dialog and the fisherman's welcome and writes the tips' texts; the tips
// stay hidden until the dialog has closed.
void open_beginner_course(engine::Engine& engine);
// True while the settings dialog of the course is open.
bool beginner_settings_open(engine::Engine& engine);
// Hides the fisherman's welcome and shows tip `tip` (1 to kBeginnerTipCount) as a popup.
void show_beginner_tip(engine::Engine& engine, int tip);
// Hides tip `tip`; shows the next one unless it was the last. True when it was the last.
bool close_beginner_tip(engine::Engine& engine, int tip);

}  // namespace game::lobby
