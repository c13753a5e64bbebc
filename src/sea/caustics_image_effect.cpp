// Caustics: pattern scrolling, the values the caustics shader reads, and the pass itself.
#include "sea/caustics_image_effect.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/component_settings.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/params.h"
#include "engine/render/settings_json.h"
#include "sea/ocean.h"

namespace game::sea {

// Scrolls two caustic patterns and hands the shader what it needs to place them for the camera
// being drawn. Each frame update() moves the pattern offsets on; prepare_pass() then sends them
// with that camera's matrices and returns the material. changes_picture() reports when the pass
// would have no visible effect. Angles are clamped rather than wrapped, so 370 becomes 360, not
// 10.
void CausticsImageEffect::SetPatternAngle0(float v) { patternAngle0 = std::clamp(v, 0.0f, 360.0f); }
void CausticsImageEffect::SetPatternAngle1(float v) { patternAngle1 = std::clamp(v, 0.0f, 360.0f); }
// A negative speed becomes 0; to scroll the other way, turn the angle by 180 degrees.
void CausticsImageEffect::SetPatternSpeed0(float v) { patternSpeed0 = std::max(v, 0.0f); }
void CausticsImageEffect::SetPatternSpeed1(float v) { patternSpeed1 = std::max(v, 0.0f); }

void CausticsImageEffect::configure(const nlohmann::json& s) {
  using engine::setting;
  static const engine::ComponentSettings<CausticsImageEffect> kSettings({
      engine::custom_setting<CausticsImageEffect>(
          "CausticsMaterial",
          [](CausticsImageEffect& e, const nlohmann::json& v, const std::string&) {
            e.SetCausticsMaterial(engine::render::material_from_json(v));
          }),
      setting("SunLight", &CausticsImageEffect::sun_path_),
      setting("PatternAngle0", &CausticsImageEffect::SetPatternAngle0),
      setting("PatternAngle1", &CausticsImageEffect::SetPatternAngle1),
      setting("PatternSpeed0", &CausticsImageEffect::SetPatternSpeed0),
      setting("PatternSpeed1", &CausticsImageEffect::SetPatternSpeed1),
  });
  kSettings.apply(*this, s);
}

void CausticsImageEffect::start() {
  cam = object().get_component<engine::render::Camera>();
  // Only a non-empty path replaces the sun, so one given through SetSunLight survives an empty
  // setting.
  if (!sun_path_.empty()) sun = engine().scenes().find(sun_path_);
}

void CausticsImageEffect::update() { UpdateParams(static_cast<float>(engine().clock().delta_time())); }

// Offsets are accumulated instead of computed from total time, so changing an angle or speed bends
// the motion without a jump. With the default angle 0 and speed 1, a step of 0.02 s moves the
// first pattern by (0.02, 0).
void CausticsImageEffect::UpdateParams(float dt) {
  const float a0 = patternAngle0 * Ocean::kDegToRad, a1 = patternAngle1 * Ocean::kDegToRad;
  patternOffset0 += glm::vec2(std::cos(a0), std::sin(a0)) * patternSpeed0 * dt;
  patternOffset1 += glm::vec2(std::cos(a1), std::sin(a1)) * patternSpeed1 * dt;
}

void CausticsImageEffect::SendParamsToShader(const engine::render::Camera& camera) {
  // The property check keeps these values off a material whose shader has no caustic patterns; the
  // global values are then left alone too.
  if (!mat || !mat->has_property("wv_Pattern0")) return;
  auto& p = mat->params();
  // Multiplying by the tiling scale keeps the scroll speed independent of tiling, given the usual
  // uv * scale + offset: at scale 4 an offset of 0.1 is sent as 0.4.
  p.set_texture_offset("wv_Pattern0", patternOffset0 * p.get_texture_scale("wv_Pattern0"));
  p.set_texture_offset("wv_Pattern1", patternOffset1 * p.get_texture_scale("wv_Pattern1"));
  const glm::vec3 up(0, 1, 0);
  const glm::mat4 world_to_view = camera.world_to_camera();
  auto& global = engine::render::global_params(engine());
  // Only the rotation part is applied, since a direction must not pick up the camera's position.
  global.set_vector("wv_ViewSpaceUpDir", glm::vec4(glm::mat3(world_to_view) * up, 0.0f));
  // The sun shines along its forward axis, so the negated axis points towards it. Height 30
  // degrees gives a zenith scalar of 0.5, and a sun below the horizon gives 0. No sun counts as
  // straight overhead.
  const glm::vec3 light = sun ? -sun->transform().forward() : up;
  global.set_float("wv_ZenithScalar", std::max(0.0f, glm::dot(light, up)));
  global.set_matrix("wv_InvViewProj", glm::inverse(camera.projection() * world_to_view));
  // The shader's own: where the depth-and-normals picture's depths start and end.
  p.set_vector("wv_CameraClip", {camera.near_clip, camera.far_clip, 0, 0});
}

bool CausticsImageEffect::changes_picture(const engine::render::Camera& camera) const {
  if (!mat) return false;
  const float eye_y = camera.object().transform().position().y;
  bool hidden_under_a_sea = false;
  engine().scenes().visit([&](engine::Object& o) {
    if (hidden_under_a_sea || !o.shown()) return;
    const auto* ocean = o.get_component<Ocean>();
    const auto* surface = o.get_component<engine::render::MeshRenderer>();
    // Only an opaque surface that this camera can see hides what is below. positionTop is the
    // upper bound of the waves, so an eye between rest level and that bound still gets the pass.
    if (ocean && surface && surface->material &&
        surface->material->blend() == engine::render::BlendMode::Opaque && surface->visible_to(camera) &&
        eye_y > ocean->positionTop)
      hidden_under_a_sea = true;
  });
  return !hidden_under_a_sea;
}

engine::render::Material* CausticsImageEffect::prepare_pass(engine::render::Camera& camera) {
  // Sent per camera and not per frame, because the view, projection and clip distances differ
  // between cameras.
  SendParamsToShader(camera);
  return mat.get();
}

}  // namespace game::sea
