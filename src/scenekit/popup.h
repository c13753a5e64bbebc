// Popups and the back key, the same on every screen: a popup raises variables.is_popup while it
// shows, and the back key means nothing while one is raised.
#pragma once

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace game::scenekit {

// Shows the popup and raises is_popup.
void open_popup(engine::Object* popup);
// Hides the popup and lowers is_popup.
void close_popup(engine::Object* popup);
// The back key went down in this frame and no popup is raised.
bool back_pressed_outside_popup(engine::Engine& engine);

}  // namespace game::scenekit
