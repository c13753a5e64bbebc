// The lobby's one-time share buttons and the map's lock marks, after the catch list arrives.
#pragma once

namespace engine {
class Engine;
}

namespace game::lobby {

// Labels of "share_fb", "share_tw" (string 329) and "share_gp" (330); shows each button whose
// share is not done yet and whose species count is reached (1, 1 and 5); shows the lock mark
// "Image" of every ground above the species count. Nothing is hidden here.
void set_share_buttons(engine::Engine& engine);

}  // namespace game::lobby
