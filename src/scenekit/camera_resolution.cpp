// Camera fitting to a centred 9:16 picture.
#include "scenekit/camera_resolution.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"

namespace game::scenekit {

void camera_resolution::awake() {
  auto* camera = object().get_component<engine::render::Camera>();
  if (!camera) return;
  const engine::Device& device = engine().device();
  const engine::render::ViewRect fit =
      engine::render::fit_portrait_viewport(device.screen_width(), device.screen_height());
  if (fit == engine::render::ViewRect{}) return;  // 9:16 or taller: the camera is left alone
  camera->viewport.x = fit.x;
  camera->viewport.width = fit.width;
}

}  // namespace game::scenekit
