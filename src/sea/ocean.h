// The sea: four directional waves (raised sines sharpened by exponents, turned by a wind
// angle) advanced every frame and handed to the sea material, the same sum on the CPU
// (GetHeightAt) for buoyancy, and the projected-grid mesh with its per-camera hooks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/camera_hooks.h"
#include "engine/render/material.h"

namespace engine {
class Object;
}
namespace engine::render {
class Camera;
class MeshFilter;
class MeshRenderer;
}  // namespace engine::render

namespace game::sea {

class Ocean : public engine::Component {
 public:
  static constexpr float MinCameraSurfaceDistance = 10.0f;  // projector height above the top wave
  static constexpr float CameraFocusDistance = 5.0f;        // how far ahead the projector aims
  static constexpr float kDegToRad = 0.017453292f;
  static constexpr float kTwoPi = 6.2831855f;

  Ocean();
  ~Ocean() override;
  std::string_view type_name() const override { return "Ocean"; }
  // Settings: every property below by name ("WindAngle", "WaveScale0", "OceanMaterial" as a
  // material, "SunLight" as the path of the sun's object, ...), set through the property so
  // that its clamp applies.
  void configure(const nlohmann::json& settings) override;
  void start() override;
  void update() override;
  void on_enable() override;
  void on_disable() override;

  // ---- Properties (reading returns the field; setting clamps as noted) ----
  engine::render::MaterialPtr OceanMaterial() const { return mat; }
  void SetOceanMaterial(engine::render::MaterialPtr m) { mat = std::move(m); }
  engine::Object* SunLight() const { return sun; }
  void SetSunLight(engine::Object* light) { sun = light; }
  float WindAngle() const { return windAngle; }
  void SetWindAngle(float v);  // 0..360
  float WaveAngle(int i) const { return waveAngles[i]; }
  void SetWaveAngle(int i, float v);  // 0..360
  float WaveSpeed(int i) const { return waveSpeeds[i]; }
  void SetWaveSpeed(int i, float v);  // >= 0
  float WaveScale(int i) const { return waveScales[i]; }
  void SetWaveScale(int i, float v);  // >= 0
  float WaveLength(int i) const { return waveLengths[i]; }
  void SetWaveLength(int i, float v);  // >= the smallest positive float
  float WaveSharpness(int i) const { return waveExponents[i]; }
  void SetWaveSharpness(int i, float v);  // >= 1
  float NormalMapAngle(int i) const { return i == 0 ? normalMapAngle0 : normalMapAngle1; }
  void SetNormalMapAngle(int i, float v);  // 0..360
  float NormalMapSpeed(int i) const { return i == 0 ? normalMapSpeed0 : normalMapSpeed1; }
  void SetNormalMapSpeed(int i, float v);  // >= 0
  float FoamMapAngle() const { return foamMapAngle; }
  void SetFoamMapAngle(float v);  // 0..360
  float FoamMapSpeed() const { return foamMapSpeed; }
  void SetFoamMapSpeed(float v);  // >= 0
  int ScreenSpaceMeshResolutionX() const { return meshResolutionX; }
  void SetScreenSpaceMeshResolutionX(int v);  // >= 1; rebuilds the mesh when it changes
  int ScreenSpaceMeshResolutionY() const { return meshResolutionY; }
  void SetScreenSpaceMeshResolutionY(int v);  // >= 1; rebuilds the mesh when it changes
  // Grid cells of about this many pixels of the camera's picture: the grid's resolution then
  // follows the screen (0: the fixed resolution above).
  int GridCellPixels() const { return gridCellPixels; }
  void SetGridCellPixels(int v);  // >= 0
  float ScreenSpaceMeshBoundsSize() const { return meshBoundsSize; }
  void SetScreenSpaceMeshBoundsSize(float v);  // >= 0; rebuilds the mesh when it changes
  bool MainCameraOnly() const { return mainCameraOnly; }
  void SetMainCameraOnly(bool v) { mainCameraOnly = v; }
  bool SceneCameraFixFarPlane() const { return sceneCameraFixFarPlane; }
  void SetSceneCameraFixFarPlane(bool v) { sceneCameraFixFarPlane = v; }
  float SceneCameraFarPlane() const { return sceneCameraFarPlane; }
  void SetSceneCameraFarPlane(float v);  // >= 0

  // The height of the surface above the point's horizontal position (its y is ignored), as
  // drawn, from the values of the last UpdateParams.
  float GetHeightAt(glm::vec3 point) const;

  // ---- Projected grid ----
  // Builds the grid mesh and hands it to the object's MeshFilter (when there is one).
  void CreateQuadMesh();
  void IntersectFrustumWaterPlane(const engine::render::Camera& cam, std::vector<glm::vec3>& points) const;
  void IntersectFrustumEdgeWaterPlane(glm::vec3 start, glm::vec3 end, std::vector<glm::vec3>& points) const;
  static std::vector<glm::vec3> ProjectPointsToNdc(const glm::mat4& viewProj,
                                                   const std::vector<glm::vec3>& points);
  static glm::mat4 MapNdcBoundingBoxToFullscreen(const std::vector<glm::vec3>& ndcPoints);
  // Hooks run for every camera: before it culls, after it has drawn.
  void PreRender(engine::render::Camera& cam);
  void PostRender(engine::render::Camera& cam);
  // The camera an editing tool looks through: a camera on an object named "SceneCamera".
  static bool IsSceneViewCamera(const engine::render::Camera& cam);

  // ---- Fields, in declaration order (read by tests and the shader's parameters) ----
  engine::render::MaterialPtr mat;
  engine::Object* sun = nullptr;
  float windAngle = 0;
  glm::vec4 waveAngles{0, 17, 0, 0};
  glm::vec4 waveSpeeds{1, 3, 0, 0};
  glm::vec4 waveScales{0.5f, 2, 0, 0};
  glm::vec4 waveLengths{8, 30, 10, 10};
  glm::vec4 waveExponents{1, 4, 1, 1};
  glm::vec4 waveOffsets{0, 0, 0, 0};
  glm::vec4 waveDirection01{0};
  glm::vec4 waveDirection23{0};
  glm::vec4 waveConstants{0};
  glm::vec4 waveDerivativeConstants{0};
  float normalMapAngle0 = 0, normalMapAngle1 = 36;
  float normalMapSpeed0 = 0.5f, normalMapSpeed1 = 0.3f;
  glm::vec2 normalMapOffset0{0}, normalMapOffset1{0};
  float foamMapAngle = 180;
  float foamMapSpeed = 0.05f;
  glm::vec2 foamMapOffset{0};
  int meshResolutionX = 128;
  int meshResolutionY = 128;
  int gridCellPixels = 0;
  float meshBoundsSize = 10000;
  bool mainCameraOnly = false;
  bool sceneCameraFixFarPlane = true;
  float sceneCameraFarPlane = 1000;
  engine::render::MeshFilter* meshFilter = nullptr;
  engine::render::MeshRenderer* meshRenderer = nullptr;
  float position = 0;
  float positionTop = 0;
  float farPlaneDuringRendering = 0;

  // Frame-step operations (protected in spirit; public so tests can step them alone).
  // UpdateParams advances by `dt_s` seconds.
  void UpdateParams(float dt_s);
  void SendParamsToMaterial();

 private:
  std::string sun_path_;  // resolved at start
  engine::render::CameraHooks::Handle before_cull_ = 0, after_draw_ = 0;
};

}  // namespace game::sea
