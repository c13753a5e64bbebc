// Popup raise and lower, and the back key outside popups.
#include "scenekit/popup.h"

#include "engine/core/engine.h"
#include "scenekit/objects.h"
#include "state/variables.h"

namespace game::scenekit {

void open_popup(engine::Object* popup) {
  variables.is_popup = true;
  show(popup);
}

void close_popup(engine::Object* popup) {
  hide(popup);
  variables.is_popup = false;
}

bool back_pressed_outside_popup(engine::Engine& engine) {
  return engine.input().back_pressed() && !variables.is_popup;
}

}  // namespace game::scenekit
