// Mesh holder and renderer components, their scene-file settings, and registration.
#include "engine/render/renderers.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/render/camera.h"
#include "engine/render/settings_json.h"

namespace engine::render {

// Turns scene-file settings into the state of mesh and renderer components, tests renderers
// against a camera's culling mask, and registers component types under the names scene files use.
// Both configure methods walk the settings key by key and throw std::invalid_argument on a key
// they don't know; settings that aren't an object change nothing.
void MeshFilter::configure(const nlohmann::json& s) {
  if (!s.is_object()) return;
  for (auto it = s.begin(); it != s.end(); ++it) {
    if (it.key() != "mesh") throw std::invalid_argument("component \"MeshFilter\" has no setting \"" + it.key() + "\"");
    const std::string name = it.value().get<std::string>();
    if (name == "quad")
      mesh = make_quad_mesh();
    else if (name == "cube")
      mesh = make_cube_mesh();
    else
      throw std::invalid_argument("MeshFilter.mesh: unknown built-in mesh \"" + name +
                                  "\" (known: quad, cube)");
  }
}

void MeshRenderer::configure(const nlohmann::json& s) {
  if (!s.is_object()) return;
  for (auto it = s.begin(); it != s.end(); ++it) {
    if (it.key() == "material") {
      material = material_from_json(it.value());
    } else if (it.key() == "layer") {
      layer = it.value().get<int>();
      if (layer < 0 || layer > 31) throw std::invalid_argument("MeshRenderer.layer must be 0 to 31");
    } else {
      throw std::invalid_argument("component \"MeshRenderer\" has no setting \"" + it.key() + "\"");
    }
  }
}

// Shifts the layer's bit down to bit 0 and tests it: layer 5 is seen with mask 0x20 but not with
// 0x1F. Code that writes layer directly must keep it in the 0 to 31 that configure() enforces.
bool MeshRenderer::visible_to(const Camera& camera) const {
  return (camera.culling_mask >> static_cast<unsigned>(layer)) & 1u;
}

void register_components(ComponentRegistry& registry) {
  registry.add<Camera>("Camera");
  registry.add<MeshFilter>("MeshFilter");
  registry.add<MeshRenderer>("MeshRenderer");
}

}  // namespace engine::render
