// The sea quality setting: storage, the pick from the frame time, the dialog's cycle.
#include "state/sea_quality_setting.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/core/settings.h"

namespace game {

// Keeps the quality as an integer in the settings and holds the rules for choosing it, by measured
// time or by the dialog's cycle. Reading checks the range before the cast, so a stored 3 gives no
// quality, just like an absent key.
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
  // Both limits are inclusive: 16.0 ms is still High, 16.1 is Medium, 28.0 is Medium and 28.1 is
  // Low.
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
    // High leaves the switch and reaches the final return, which wraps the cycle round to Low.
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

}  // namespace game
