// What the sea draws at each quality, and applying a quality to the shown sea.
#include "sea/sea_quality.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "sea/ocean.h"
#include "sea/ocean_camera.h"

namespace game::sea {

namespace {
constexpr const char* kSeaShader = "sea";
constexpr const char* kVertexLitSeaShader = "sea#SEA_VERTEX_LIT";
}  // namespace

SeaLook sea_look(SeaQuality quality) {
  switch (quality) {
    case SeaQuality::Low:
      // Shaded per vertex, the sea costs little per pixel: drawn at the screen's resolution,
      // which spares stretching a smaller picture.
      return {1.0f, 24, true, 25.0f, kVertexLitSeaShader};
    case SeaQuality::Medium:
      return {0.75f, 16, false, 35.0f, kSeaShader};
    case SeaQuality::High:
      break;
  }
  return {1.0f, 12, false, 45.0f, kSeaShader};
}

void apply_sea_quality(engine::Engine& engine, SeaQuality quality) {
  const SeaLook look = sea_look(quality);
  engine.scenes().visit([&](engine::Object& o) {
    if (o.get_component<OceanCamera>())
      if (auto* cam = o.get_component<engine::render::Camera>())
        cam->set_resolution_scale(look.resolution_scale);
    if (auto* ocean = o.get_component<Ocean>()) {
      ocean->SetGridCellPixels(look.grid_cell_pixels);
      auto* renderer = o.get_component<engine::render::MeshRenderer>();
      if (renderer && renderer->material) {
        renderer->material->set_shader(look.shader);
        renderer->material->params().set_float("wv_SeaLowDetail", look.low_detail ? 1.0f : 0.0f);
        renderer->material->params().set_float("wv_DetailDistance", look.detail_distance);
      }
    }
  });
}

}  // namespace game::sea
