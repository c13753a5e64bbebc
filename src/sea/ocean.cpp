// Ocean: properties and their clamps, the per-frame wave update, the CPU wave height and the
// material parameters, and the lifecycle that hooks the sea into every camera.
#include "sea/ocean.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/renderers.h"
#include "sea/vector_helpers.h"

namespace game::sea {

namespace {

// Keeps the state of a sea made of four summed waves and gives the same state to the CPU height
// query and to the material. Setters clamp their input, UpdateParams() turns the settings into
// directions, offsets and constants, and GetHeightAt() and SendParamsToMaterial() read those
// results. A changed setting therefore shows only after the next UpdateParams(). Camera hooks are
// held between on_enable() and on_disable().
float clamp_angle(float v) { return std::clamp(v, 0.0f, 360.0f); }
float at_least_zero(float v) { return std::max(v, 0.0f); }
glm::vec2 direction_deg(float degrees) {
  const float r = degrees * Ocean::kDegToRad;
  return {std::cos(r), std::sin(r)};
}

}  // namespace

// Derives directions and constants without moving the waves, so a height can be asked for before
// start.
Ocean::Ocean() { UpdateParams(0); }
// The hooks capture this, so they have to be gone before the object is. The qualified name states
// that this class's own version runs, as virtual dispatch in a destructor would reach no further
// override.
Ocean::~Ocean() { Ocean::on_disable(); }

void Ocean::SetWindAngle(float v) { windAngle = clamp_angle(v); }
void Ocean::SetWaveAngle(int i, float v) { waveAngles[i] = clamp_angle(v); }
void Ocean::SetWaveSpeed(int i, float v) { waveSpeeds[i] = at_least_zero(v); }
void Ocean::SetWaveScale(int i, float v) { waveScales[i] = at_least_zero(v); }
void Ocean::SetWaveLength(int i, float v) {
  waveLengths[i] = std::max(v, std::numeric_limits<float>::denorm_min());
}
// Sharpness is an exponent on a value from 0 to 1: at mid-height 0.5, exponent 1 keeps 0.5 and
// exponent 4 gives 0.0625, which narrows crests and widens troughs.
void Ocean::SetWaveSharpness(int i, float v) { waveExponents[i] = std::max(v, 1.0f); }
void Ocean::SetNormalMapAngle(int i, float v) {
  (i == 0 ? normalMapAngle0 : normalMapAngle1) = clamp_angle(v);
}
void Ocean::SetNormalMapSpeed(int i, float v) {
  (i == 0 ? normalMapSpeed0 : normalMapSpeed1) = at_least_zero(v);
}
void Ocean::SetFoamMapAngle(float v) { foamMapAngle = clamp_angle(v); }
void Ocean::SetFoamMapSpeed(float v) { foamMapSpeed = at_least_zero(v); }
void Ocean::SetSceneCameraFarPlane(float v) { sceneCameraFarPlane = at_least_zero(v); }

void Ocean::SetGridCellPixels(int v) { gridCellPixels = std::max(v, 0); }

void Ocean::SetScreenSpaceMeshResolutionX(int v) {
  // Clamping comes before the comparison, so asking for 0 when the resolution is already 1 doesn't
  // rebuild the mesh.
  v = std::max(v, 1);
  if (v == meshResolutionX) return;
  meshResolutionX = v;
  CreateQuadMesh();
}

void Ocean::SetScreenSpaceMeshResolutionY(int v) {
  v = std::max(v, 1);
  if (v == meshResolutionY) return;
  meshResolutionY = v;
  CreateQuadMesh();
}

void Ocean::SetScreenSpaceMeshBoundsSize(float v) {
  v = at_least_zero(v);
  if (v == meshBoundsSize) return;
  meshBoundsSize = v;
  CreateQuadMesh();
}

void Ocean::UpdateParams(float dt) {
  position = attached() ? object().transform().position().y : 0.0f;
  // A wave adds at most its scale, so the sum bounds the surface: scales 1, 0.5, 0.25 and 0.25 put
  // the top 2 above position. The caustics pass relies on this bound.
  positionTop = position + VectorHelpers::Sum(waveScales);
  // Wave angles are relative to the wind, so turning the wind turns all four waves together.
  const glm::vec4 theta = (glm::vec4(windAngle) + waveAngles) * kDegToRad;
  waveDirection01 = {std::cos(theta.x), std::sin(theta.x), std::cos(theta.y), std::sin(theta.y)};
  waveDirection23 = {std::cos(theta.z), std::sin(theta.z), std::cos(theta.w), std::sin(theta.w)};
  // Offsets are distances, not phases; GetHeightAt multiplies them by the wave constants. Summing
  // them per step lets a speed change without making the waves jump.
  waveOffsets += waveSpeeds * dt;
  waveConstants = VectorHelpers::Div(glm::vec4(kTwoPi), waveLengths);
  // The constant part of the slope of scale * (0.5 sin + 0.5)^exponent, leaving the cosine and the
  // power to be applied per point. Scale 2, constant 1 and exponent 2 give 0.5 * 2 * 1 * 2 = 2.
  waveDerivativeConstants =
      0.5f * VectorHelpers::Mul(VectorHelpers::Mul(waveScales, waveConstants), waveExponents);
  normalMapOffset0 += direction_deg(windAngle + normalMapAngle0) * normalMapSpeed0 * dt;
  normalMapOffset1 += direction_deg(windAngle + normalMapAngle1) * normalMapSpeed1 * dt;
  foamMapOffset += direction_deg(windAngle + foamMapAngle) * foamMapSpeed * dt;
}

// Projects the point's x and z on each wave direction, turns distance plus offset into a phase,
// and maps the sine to 0..1 before the power. Waves thus only rise above position. For a wave of
// scale 2, length 10, exponent 1 and no offset, distance 2.5 gives a phase of pi / 2 and adds 2,
// while 7.5 adds 0.
float Ocean::GetHeightAt(glm::vec3 point) const {
  const glm::vec2 p = VectorHelpers::GetXZ(point);
  const glm::vec4 d{
      glm::dot(VectorHelpers::GetXY(waveDirection01), p), glm::dot(VectorHelpers::GetZW(waveDirection01), p),
      glm::dot(VectorHelpers::GetXY(waveDirection23), p), glm::dot(VectorHelpers::GetZW(waveDirection23), p)};
  const glm::vec4 phase = VectorHelpers::Mul(d + waveOffsets, waveConstants);
  const glm::vec4 s = 0.5f * VectorHelpers::Sin(phase) + glm::vec4(0.5f);
  return position + VectorHelpers::Sum(VectorHelpers::Mul(waveScales, VectorHelpers::Pow(s, waveExponents)));
}

void Ocean::SendParamsToMaterial() {
  if (!mat || !mat->has_property("wv_NormalMap0")) return;
  auto& p = mat->params();
  p.set_float("wv_OceanPosition", position);
  p.set_vector("wv_WaveScales", waveScales);
  p.set_vector("wv_WaveLengths", waveLengths);
  p.set_vector("wv_WaveExponents", waveExponents);
  p.set_vector("wv_WaveOffsets", waveOffsets);
  p.set_vector("wv_WaveDirection01", waveDirection01);
  p.set_vector("wv_WaveDirection23", waveDirection23);
  p.set_vector("wv_WaveConstants", waveConstants);
  p.set_vector("wv_WaveDerivativeConstants", waveDerivativeConstants);
  p.set_texture_offset("wv_NormalMap0",
                       VectorHelpers::Mul(normalMapOffset0, p.get_texture_scale("wv_NormalMap0")));
  p.set_texture_offset("wv_NormalMap1",
                       VectorHelpers::Mul(normalMapOffset1, p.get_texture_scale("wv_NormalMap1")));
  p.set_texture_offset("wv_FoamMap", VectorHelpers::Mul(foamMapOffset, p.get_texture_scale("wv_FoamMap")));
  const glm::vec3 light = sun ? -sun->transform().forward() : glm::vec3(0, 1, 0);
  p.set_vector("wv_LightDir", glm::vec4(light, 0.0f));
  const float zenith = p.get_float("wv_DeepWaterIntensityZenith");
  const float horizon = p.get_float("wv_DeepWaterIntensityHorizon");
  const float dark = p.get_float("wv_DeepWaterIntensityDark");
  // Blends from the horizon value towards zenith by day or dark by night, by the sun's height.
  // With horizon 0.5 and zenith 1, a light.y of 0.6 gives 0.8. At light.y = 0 both branches give
  // the horizon value, so sunset has no step.
  const float target = light.y >= 0 ? zenith : dark;
  p.set_float("wv_DeepWaterScalar", horizon + (target - horizon) * std::clamp(std::abs(light.y), 0.0f, 1.0f));
}

void Ocean::start() {
  if (!sun_path_.empty()) sun = engine().scenes().find(sun_path_);
  meshFilter = object().get_component<engine::render::MeshFilter>();
  meshRenderer = object().get_component<engine::render::MeshRenderer>();
  // A material that was already set wins over the renderer's own.
  if (!mat && meshRenderer) mat = meshRenderer->material;
  // A grid has one more vertex than cells along each side, so 2 by 3 cells need 12. A mesh that
  // already has that count is kept.
  const auto wanted =
      static_cast<std::size_t>(meshResolutionX + 1) * static_cast<std::size_t>(meshResolutionY + 1);
  if (!meshFilter || !meshFilter->mesh || meshFilter->mesh->vertex_count() != wanted) CreateQuadMesh();
  UpdateParams(0);  // valid heights for fixed steps that run before the first frame's update
}

void Ocean::update() {
  // mat decides: a different material put on the renderer directly is replaced at the next update.
  if (meshRenderer && meshRenderer->material != mat) meshRenderer->material = mat;
  UpdateParams(static_cast<float>(engine().clock().delta_time()));
  // Sent after the step, so the shader draws the waves at the same offsets GetHeightAt uses.
  SendParamsToMaterial();
}

void Ocean::on_enable() {
  auto& hooks = engine::render::camera_hooks(engine());
  before_cull_ = hooks.add_before_cull([this](engine::render::Camera& c) { PreRender(c); });
  after_draw_ = hooks.add_after_draw([this](engine::render::Camera& c) { PostRender(c); });
}

void Ocean::on_disable() {
  // An id of 0 means no hook. Returning here makes a second call harmless, such as the
  // destructor's after a normal disable, and avoids reaching for the engine when nothing was
  // hooked.
  if (!before_cull_ && !after_draw_) return;
  auto& hooks = engine::render::camera_hooks(engine());
  if (before_cull_) hooks.remove(before_cull_);
  if (after_draw_) hooks.remove(after_draw_);
  before_cull_ = after_draw_ = 0;
}

}  // namespace game::sea
