// The fade from black shared by the logo and the fade-in: the full-screen image "transaction"
// (a child of "Canvas") goes from opaque black to clear over one second, then hides.
#pragma once

namespace engine {
class Engine;
}

namespace game::scenekit {

inline constexpr float kFadeLengthS = 1.0f;

// One frame of the fade: while t_time is at most 1 s, adds dt_s to it and makes
// "transaction" black with opacity 1 - t_time (never below 0); after that hides it.
void step_fade_from_black(engine::Engine& engine, float& t_time, float dt_s);

}  // namespace game::scenekit
