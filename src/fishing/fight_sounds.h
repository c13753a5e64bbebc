// How the fight sounds with the line's tension: the reel's and the drag's clicks grow louder,
// and the drag's clicks run faster and higher, as the tension climbs toward breaking.
#pragma once

namespace game::fishing {

// The clicks' volume at `tension_share` of the breaking tension (0 to 1): kClicksQuiet on a
// slack line, full at the limit.
inline constexpr float kClicksQuiet = 0.35f;
float clicks_volume(float tension_share);

// The drag's playback rate at `tension_share`: kDragLowPitch on a slack line rising to
// kDragHighPitch at the limit (a fifth and more above it, so a player hears the danger).
inline constexpr float kDragLowPitch = 0.8f, kDragHighPitch = 1.45f;
float drag_pitch(float tension_share);

}  // namespace game::fishing
