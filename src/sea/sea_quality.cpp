// The sea's quality levels, their storage and the pick from the frame time.
#include "sea/sea_quality.h"

#include <exception>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/settings.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "sea/ocean.h"
#include "sea/ocean_camera.h"

namespace game::sea {

SeaLook sea_look(SeaQuality quality) {
  switch (quality) {
    case SeaQuality::Low:
      return {0.5f, 24, true, 25.0f};
    case SeaQuality::Medium:
      return {0.75f, 16, false, 35.0f};
    case SeaQuality::High:
      break;
  }
  return {1.0f, 12, false, 45.0f};
}

std::optional<SeaQuality> stored_sea_quality(const engine::Settings& settings) {
  if (!settings.has_key(kSeaQualityKey)) return std::nullopt;
  const int v = settings.get_int(kSeaQualityKey, -1);
  if (v < 0 || v > 2) return std::nullopt;
  return static_cast<SeaQuality>(v);
}

void store_sea_quality(engine::Settings& settings, SeaQuality quality) {
  settings.set_int(kSeaQualityKey, static_cast<int>(quality));
  try {
    settings.save();
  } catch (const std::exception& e) {
    engine::Log::warn(std::string("the sea's quality is used but could not be stored for the next start: ") +
                      e.what());
  }
}

SeaQuality quality_for_frame_work(double work_ms) {
  if (work_ms <= 16.0) return SeaQuality::High;
  if (work_ms <= 28.0) return SeaQuality::Medium;
  return SeaQuality::Low;
}

SeaQuality next_sea_quality(SeaQuality quality) {
  switch (quality) {
    case SeaQuality::Low:
      return SeaQuality::Medium;
    case SeaQuality::Medium:
      return SeaQuality::High;
    case SeaQuality::High:
      break;
  }
  return SeaQuality::Low;
}

int sea_quality_string(SeaQuality quality) {
  switch (quality) {
    case SeaQuality::Low:
      return 441;
    case SeaQuality::Medium:
      return 442;
    case SeaQuality::High:
      break;
  }
  return 443;
}

void apply_sea_quality(engine::Engine& engine, SeaQuality quality) {
  const SeaLook look = sea_look(quality);
  engine.scenes().visit([&](engine::Object& o) {
    if (o.get_component<OceanCamera>())
      if (auto* cam = o.get_component<engine::render::Camera>()) cam->set_resolution_scale(look.resolution_scale);
    if (auto* ocean = o.get_component<Ocean>()) {
      ocean->SetGridCellPixels(look.grid_cell_pixels);
      auto* renderer = o.get_component<engine::render::MeshRenderer>();
      if (renderer && renderer->material) {
        renderer->material->params().set_float("wv_SeaLowDetail", look.low_detail ? 1.0f : 0.0f);
        renderer->material->params().set_float("wv_DetailDistance", look.detail_distance);
      }
    }
  });
}

}  // namespace game::sea
