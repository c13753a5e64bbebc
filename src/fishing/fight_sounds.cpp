// The fight's click volume and drag pitch by tension.
#include "fishing/fight_sounds.h"

#include <algorithm>

namespace game::fishing {

float clicks_volume(float tension_share) {
  return kClicksQuiet + (1 - kClicksQuiet) * std::clamp(tension_share, 0.0f, 1.0f);
}

float drag_pitch(float tension_share) {
  return kDragLowPitch + (kDragHighPitch - kDragLowPitch) * std::clamp(tension_share, 0.0f, 1.0f);
}

}  // namespace game::fishing
