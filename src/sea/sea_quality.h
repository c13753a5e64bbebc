// The sea's drawing quality (Low, Medium, High): what each draws and costs, and applying it
// to the shown sea and its camera.
#pragma once

#include "state/sea_quality_setting.h"

namespace engine {
class Engine;
}

namespace game::sea {

// How the sea is drawn at one quality.
struct SeaLook {
  float resolution_scale;  // the sea camera's picture, per side, against the screen's
  int grid_cell_pixels;    // the projected grid's cells, in screen pixels
  bool low_detail;         // one normal texture, no foam
  float detail_distance;   // metres at which the normal textures count half
  const char* shader;      // the sea material's shader: per pixel, or shaded per vertex at Low
};
SeaLook sea_look(SeaQuality quality);

// Sets every shown sea (its grid and material) and every sea camera to `quality`.
void apply_sea_quality(engine::Engine& engine, SeaQuality quality);

}  // namespace game::sea
