// The sea's drawing quality as the player's device keeps it: the three levels, the settings
// key, the pick from a measured frame time, and the settings dialog's cycle and names.
#pragma once

#include <optional>

namespace engine {
class Settings;
}

namespace game {

enum class SeaQuality { Low = 0, Medium = 1, High = 2 };

// The settings key of the chosen quality (0, 1, 2); absent until the first trip picked one.
inline constexpr const char* kSeaQualityKey = "sea_quality";
// The stored quality; none when absent or not one of the three.
std::optional<SeaQuality> stored_sea_quality(const engine::Settings& settings);
// Stores the choice and saves the store (a failure to save is logged; the choice still holds).
void store_sea_quality(engine::Settings& settings, SeaQuality quality);

// The quality for a fishing frame whose work took `work_ms` at High (not counting the frame
// cap's wait): High while it leaves half of a 30 fps frame free, Medium up to 28 ms, else Low.
SeaQuality quality_for_frame_work(double work_ms);

// The settings dialog's cycle: Low, Medium, High, Low, ...
SeaQuality next_sea_quality(SeaQuality quality);
// The string number of the quality's name; kSeaDetailString names the setting.
int sea_quality_string(SeaQuality quality);
inline constexpr int kSeaDetailString = 440;

}  // namespace game
