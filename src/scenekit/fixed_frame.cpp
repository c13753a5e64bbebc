// The frame-rate cap.
#include "scenekit/fixed_frame.h"

#include "engine/core/engine.h"

namespace game::scenekit {

void fixed_frame::start() {
  engine().clock().set_vsync(false);
  engine().clock().set_target_fps(kFrameRateCapFps);
}

}  // namespace game::scenekit
