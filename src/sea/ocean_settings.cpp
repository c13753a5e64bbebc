// Ocean's scene-file settings: each key is a property name and goes through its setter.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/component_settings.h"
#include "engine/render/settings_json.h"
#include "sea/ocean.h"

namespace game::sea {

namespace {

using OceanEntry = engine::SettingEntry<Ocean>;

// A number handed to one of the ocean's indexed setters (the waves, the normal maps).
OceanEntry indexed(const std::string& name, int i, void (Ocean::*set)(int, float)) {
  // The key is the name followed by the index, so "WaveScale" with 2 becomes "WaveScale2". The
  // lambda captures i and set by value because the entry outlives this call.
  return engine::custom_setting<Ocean>(name + std::to_string(i),
                                       [i, set](Ocean& o, const nlohmann::json& v, const std::string& where) {
                                         // Read into a local first so that the value reaches the
                                         // field only through the setter and its clamp.
                                         float value = 0;
                                         engine::read_setting(v, where, value);
                                         (o.*set)(i, value);
                                       });
}

}  // namespace

// The table is built once, on the first call, and shared by every Ocean; it holds member pointers
// and no object, and apply supplies the object. SunLight stores only a path here, which is
// resolved at start.
void Ocean::configure(const nlohmann::json& s) {
  static const engine::ComponentSettings<Ocean> kSettings([] {
    using engine::setting;
    std::vector<OceanEntry> entries = {
        setting("WindAngle", &Ocean::SetWindAngle),
        setting("FoamMapAngle", &Ocean::SetFoamMapAngle),
        setting("FoamMapSpeed", &Ocean::SetFoamMapSpeed),
        setting("ScreenSpaceMeshBoundsSize", &Ocean::SetScreenSpaceMeshBoundsSize),
        setting("SceneCameraFarPlane", &Ocean::SetSceneCameraFarPlane),
        setting("ScreenSpaceMeshResolutionX", &Ocean::SetScreenSpaceMeshResolutionX),
        setting("ScreenSpaceMeshResolutionY", &Ocean::SetScreenSpaceMeshResolutionY),
        setting("GridCellPixels", &Ocean::SetGridCellPixels),
        setting("MainCameraOnly", &Ocean::SetMainCameraOnly),
        setting("SceneCameraFixFarPlane", &Ocean::SetSceneCameraFixFarPlane),
        engine::custom_setting<Ocean>("OceanMaterial",
                                      [](Ocean& o, const nlohmann::json& v, const std::string&) {
                                        o.SetOceanMaterial(engine::render::material_from_json(v));
                                      }),
        setting("SunLight", &Ocean::sun_path_),
    };
    // Gives WaveAngle0 to WaveSharpness3. The index picks a component of a vec4, so it must stay
    // below 4.
    for (int i = 0; i < 4; ++i) {
      entries.push_back(indexed("WaveAngle", i, &Ocean::SetWaveAngle));
      entries.push_back(indexed("WaveSpeed", i, &Ocean::SetWaveSpeed));
      entries.push_back(indexed("WaveScale", i, &Ocean::SetWaveScale));
      entries.push_back(indexed("WaveLength", i, &Ocean::SetWaveLength));
      entries.push_back(indexed("WaveSharpness", i, &Ocean::SetWaveSharpness));
    }
    // There are two normal maps, and their getters treat any index but 0 as the second.
    for (int i = 0; i < 2; ++i) {
      entries.push_back(indexed("NormalMapAngle", i, &Ocean::SetNormalMapAngle));
      entries.push_back(indexed("NormalMapSpeed", i, &Ocean::SetNormalMapSpeed));
    }
    return engine::ComponentSettings<Ocean>(std::move(entries));
  }());
  kSettings.apply(*this, s);
  // GetHeightAt works from the values of the last UpdateParams, so a step of zero seconds brings
  // them in line with the new settings without advancing the waves.
  UpdateParams(0);
}

}  // namespace game::sea
