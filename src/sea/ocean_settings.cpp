// Ocean's scene-file settings: each key is a property name and goes through its setter.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/settings_json.h"
#include "sea/ocean.h"

namespace game::sea {

void Ocean::configure(const nlohmann::json& s) {
  if (!s.is_object()) return;
  using Setter = std::function<void(const nlohmann::json&)>;
  auto number = [](const nlohmann::json& v, const std::string& key) {
    if (!v.is_number()) throw std::invalid_argument("Ocean." + key + " must be a number, got " + v.dump());
    return v.get<float>();
  };
  std::map<std::string, Setter> setters;
  auto add_float = [&](const std::string& key, std::function<void(float)> set) {
    setters[key] = [key, set, number](const nlohmann::json& v) { set(number(v, key)); };
  };
  add_float("WindAngle", [this](float v) { SetWindAngle(v); });
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    add_float("WaveAngle" + n, [this, i](float v) { SetWaveAngle(i, v); });
    add_float("WaveSpeed" + n, [this, i](float v) { SetWaveSpeed(i, v); });
    add_float("WaveScale" + n, [this, i](float v) { SetWaveScale(i, v); });
    add_float("WaveLength" + n, [this, i](float v) { SetWaveLength(i, v); });
    add_float("WaveSharpness" + n, [this, i](float v) { SetWaveSharpness(i, v); });
  }
  for (int i = 0; i < 2; ++i) {
    const std::string n = std::to_string(i);
    add_float("NormalMapAngle" + n, [this, i](float v) { SetNormalMapAngle(i, v); });
    add_float("NormalMapSpeed" + n, [this, i](float v) { SetNormalMapSpeed(i, v); });
  }
  add_float("FoamMapAngle", [this](float v) { SetFoamMapAngle(v); });
  add_float("FoamMapSpeed", [this](float v) { SetFoamMapSpeed(v); });
  add_float("ScreenSpaceMeshBoundsSize", [this](float v) { SetScreenSpaceMeshBoundsSize(v); });
  add_float("SceneCameraFarPlane", [this](float v) { SetSceneCameraFarPlane(v); });
  setters["ScreenSpaceMeshResolutionX"] = [this](const nlohmann::json& v) {
    SetScreenSpaceMeshResolutionX(v.get<int>());
  };
  setters["ScreenSpaceMeshResolutionY"] = [this](const nlohmann::json& v) {
    SetScreenSpaceMeshResolutionY(v.get<int>());
  };
  setters["GridCellPixels"] = [this](const nlohmann::json& v) { SetGridCellPixels(v.get<int>()); };
  setters["MainCameraOnly"] = [this](const nlohmann::json& v) { SetMainCameraOnly(v.get<bool>()); };
  setters["SceneCameraFixFarPlane"] = [this](const nlohmann::json& v) {
    SetSceneCameraFixFarPlane(v.get<bool>());
  };
  setters["OceanMaterial"] = [this](const nlohmann::json& v) {
    SetOceanMaterial(engine::render::material_from_json(v));
  };
  setters["SunLight"] = [this](const nlohmann::json& v) { sun_path_ = v.get<std::string>(); };

  for (auto it = s.begin(); it != s.end(); ++it) {
    auto f = setters.find(it.key());
    if (f == setters.end())
      throw std::invalid_argument("component \"Ocean\" has no setting \"" + it.key() + "\"");
    f->second(it.value());
  }
  UpdateParams(0);
}

}  // namespace game::sea
