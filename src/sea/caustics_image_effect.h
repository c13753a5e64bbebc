// CausticsImageEffect: a full-screen pass over every picture its camera draws, with two
// scrolling caustic patterns and the values its shader needs to place them (the view-space up
// direction, the sun's height and the inverse view-projection, all global).
#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/material.h"
#include "engine/render/renderers.h"

namespace engine {
class Object;
}

namespace game::sea {

class CausticsImageEffect : public engine::render::FullScreenPass {
 public:
  std::string_view type_name() const override { return "CausticsImageEffect"; }
  // Settings: {"CausticsMaterial": material, "SunLight": path of the sun's object,
  // "PatternAngle0", "PatternAngle1", "PatternSpeed0", "PatternSpeed1"}.
  void configure(const nlohmann::json& settings) override;
  void start() override;
  void update() override;
  // Sends the values and returns the material to draw the picture through (none: a copy).
  engine::render::Material* prepare_pass(engine::render::Camera& camera) override;
  // Caustics light only what lies under the water. Seen from above the highest wave of a
  // shown sea, the opaque surface hides all of it, so the pass would change nothing.
  bool changes_picture(const engine::render::Camera& camera) const override;

  engine::render::MaterialPtr CausticsMaterial() const { return mat; }
  void SetCausticsMaterial(engine::render::MaterialPtr m) { mat = std::move(m); }
  engine::Object* SunLight() const { return sun; }
  void SetSunLight(engine::Object* light) { sun = light; }
  float PatternAngle0() const { return patternAngle0; }
  void SetPatternAngle0(float v);  // 0..360
  float PatternAngle1() const { return patternAngle1; }
  void SetPatternAngle1(float v);  // 0..360
  float PatternSpeed0() const { return patternSpeed0; }
  void SetPatternSpeed0(float v);  // >= 0
  float PatternSpeed1() const { return patternSpeed1; }
  void SetPatternSpeed1(float v);  // >= 0

  void UpdateParams(float dt_s);
  void SendParamsToShader(const engine::render::Camera& camera);

  engine::render::MaterialPtr mat;
  engine::Object* sun = nullptr;
  float patternAngle0 = 0;
  float patternAngle1 = 100;
  float patternSpeed0 = 1;
  float patternSpeed1 = 0.5f;
  glm::vec2 patternOffset0{0};
  glm::vec2 patternOffset1{0};
  engine::render::Camera* cam = nullptr;

 private:
  std::string sun_path_;
};

}  // namespace game::sea
