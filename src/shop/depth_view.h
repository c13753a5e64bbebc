// The line-depth picture in the detail panel: a cut through the sea with the line hanging from
// the float and the sinker at the chosen depth, and the depth in large figures.
#pragma once

namespace engine {
class Object;
}

namespace game::shop {

constexpr int kShallowestDepthM = 3;
constexpr int kDeepestDepthM = 20;

// Shows "depth_view" under the detail picture with the weight at `depth_m` metres.
void show_depth_view(engine::Object* picture, int depth_m);
// Hides it (every other item shows its own picture).
void hide_depth_view(engine::Object* picture);

}  // namespace game::shop
