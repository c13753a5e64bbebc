// Mesh holder and renderer components, their scene-file settings, and registration.
#include "engine/render/renderers.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/component_settings.h"
#include "engine/render/camera.h"
#include "engine/render/settings_json.h"

namespace engine::render {

// Turns scene-file settings into the state of mesh and renderer components, and decides which
// cameras see a renderer. Each configure() keeps a static settings table that is built on its
// first call and applied to every instance configured after that; a bad mesh name or layer is
// refused with std::invalid_argument. The layer is range-checked here because visible_to() later
// uses it as a shift count. register_components() makes the types available to scene files by
// name.
void MeshFilter::configure(const nlohmann::json& s) {
  static const ComponentSettings<MeshFilter> kSettings({
      custom_setting<MeshFilter>("mesh",
                                 [](MeshFilter& f, const nlohmann::json& v, const std::string& where) {
                                   std::string name;
                                   read_setting(v, where, name);
                                   if (name == "quad")
                                     f.mesh = make_quad_mesh();
                                   else if (name == "cube")
                                     f.mesh = make_cube_mesh();
                                   else
                                     throw std::invalid_argument(where + ": unknown built-in mesh \"" + name +
                                                                 "\" (known: quad, cube)");
                                 }),
  });
  kSettings.apply(*this, s);
}

void MeshRenderer::configure(const nlohmann::json& s) {
  static const ComponentSettings<MeshRenderer> kSettings({
      custom_setting<MeshRenderer>("material",
                                   [](MeshRenderer& r, const nlohmann::json& v, const std::string&) {
                                     r.material = material_from_json(v);
                                   }),
      setting("layer", &MeshRenderer::layer),
      setting("in_bars", &MeshRenderer::in_bars),
  });
  kSettings.apply(*this, s);
  // Checked after apply(), when the layer holds its final value, given or default. A negative
  // layer cast to unsigned in visible_to() would become a huge shift count.
  if (layer < 0 || layer > 31) throw std::invalid_argument("MeshRenderer.layer must be 0 to 31");
}

bool MeshRenderer::visible_to(const Camera& camera) const {
  // With layer 3, a mask of 0b1000 shifts down to 1 and the renderer is seen; 0b0100 shifts down
  // to 0 and it is not.
  return (camera.culling_mask >> static_cast<unsigned>(layer)) & 1u;
}

void register_components(ComponentRegistry& registry) {
  registry.add<Camera>("Camera");
  registry.add<MeshFilter>("MeshFilter");
  registry.add<MeshRenderer>("MeshRenderer");
}

}  // namespace engine::render
