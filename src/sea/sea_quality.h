// The sea's drawing quality (Low, Medium, High): what each draws and costs, where the player's
// choice is kept on the device, the pick from a measured frame time, and applying it to the
// shown sea and its camera.
#pragma once

#include <optional>

namespace engine {
class Engine;
class Settings;
}  // namespace engine

namespace game::sea {

enum class SeaQuality { Low = 0, Medium = 1, High = 2 };

// How the sea is drawn at one quality.
struct SeaLook {
  float resolution_scale;  // the sea camera's picture, per side, against the screen's
  int grid_cell_pixels;    // the projected grid's cells, in screen pixels
  bool low_detail;         // one normal texture, no foam
  float detail_distance;   // metres at which the normal textures count half
};
SeaLook sea_look(SeaQuality quality);

// The settings key of the chosen quality (0, 1, 2); absent until the first trip picked one.
inline constexpr const char* kSeaQualityKey = "sea_quality";
std::optional<SeaQuality> stored_sea_quality(const engine::Settings& settings);
// Stores the choice and saves the store (a failure to save is logged; the choice still holds).
void store_sea_quality(engine::Settings& settings, SeaQuality quality);

// The quality for a fishing frame that took `work_ms` at High (the work, not the frame cap's
// wait): High while it leaves half of a 30 fps frame free, Medium up to 28 ms, else Low.
SeaQuality quality_for_frame_work(double work_ms);

// The next quality in the settings dialog's cycle: Low, Medium, High, Low, ...
SeaQuality next_sea_quality(SeaQuality quality);
// The string table number of the quality's name.
int sea_quality_string(SeaQuality quality);

// Sets every shown sea (its grid and material) and every sea camera to `quality`.
void apply_sea_quality(engine::Engine& engine, SeaQuality quality);

}  // namespace game::sea
