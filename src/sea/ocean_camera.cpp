// OceanCamera: switches its camera's depth-and-normals picture on.
#include "sea/ocean_camera.h"

#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace game::sea {

void OceanCamera::start() { cam = object().get_component<engine::render::Camera>(); }

void OceanCamera::update() {
  if (cam && !cam->depth_normals) cam->depth_normals = true;
}

}  // namespace game::sea
