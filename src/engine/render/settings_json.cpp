// Scene-file readers for vectors and materials.
#include "engine/render/settings_json.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace engine::render {

// Converts JSON values into vectors and materials, throwing when a value has the wrong shape. The
// material reader creates the material from its shader name, then applies the other keys one at a
// time, sending vector parameters through json_vec4 and texture tiling and offset through
// json_vec2. The parameter's own key is passed down as the label, so an error names the entry at
// fault.
glm::vec4 json_vec4(const nlohmann::json& v, std::string_view what) {
  if (!v.is_array() || v.size() < 2 || v.size() > 4)
    throw std::invalid_argument(std::string(what) + " must be an array of 2 to 4 numbers, got " + v.dump());
  // Two numbers give (x, y, 0, 1) and three give (x, y, z, 1), so a colour written without alpha
  // comes out opaque.
  glm::vec4 out(0.0f, 0.0f, 0.0f, 1.0f);
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number())
      throw std::invalid_argument(std::string(what) + " must hold numbers, got " + v.dump());
    out[static_cast<int>(i)] = v[i].get<float>();
  }
  return out;
}

glm::vec2 json_vec2(const nlohmann::json& v, std::string_view what) {
  // The exact size is tested here because json_vec4 would also accept 3 or 4 numbers; the check
  // that each element is a number is left to it.
  if (!v.is_array() || v.size() != 2) throw std::invalid_argument(std::string(what) + " must be [x, y], got " + v.dump());
  const glm::vec4 r = json_vec4(v, what);
  return {r.x, r.y};
}

MaterialPtr material_from_json(const nlohmann::json& v) {
  if (!v.is_object()) throw std::invalid_argument("a material must be an object, got " + v.dump());
  // The constructor needs the shader name, so it is looked up before the loop, which then skips
  // the key.
  auto m = std::make_shared<Material>(v.value("shader", std::string("unlit")));
  for (auto it = v.begin(); it != v.end(); ++it) {
    const std::string& key = it.key();
    const nlohmann::json& val = it.value();
    if (key == "shader") continue;
    if (key == "blend") {
      const std::string b = val.get<std::string>();
      if (b == "opaque") m->set_blend(BlendMode::Opaque);
      else if (b == "alpha") m->set_blend(BlendMode::Alpha);
      else if (b == "additive") m->set_blend(BlendMode::Additive);
      else throw std::invalid_argument("material blend must be \"opaque\", \"alpha\" or \"additive\", got \"" + b + "\"");
    } else if (key == "depth_test") {
      m->set_depth_test(val.get<bool>());
    } else if (key == "depth_normals_vertex") {
      m->set_depth_normals_vertex(val.get<std::string>());
    } else if (key == "floats") {
      for (auto f = val.begin(); f != val.end(); ++f) m->params().set_float(f.key(), f.value().get<float>());
    } else if (key == "vectors") {
      for (auto f = val.begin(); f != val.end(); ++f) m->params().set_vector(f.key(), json_vec4(f.value(), f.key()));
    } else if (key == "textures") {
      for (auto f = val.begin(); f != val.end(); ++f) {
        const nlohmann::json& t = f.value();
        // A plain string is the short form, a path with no tiling or offset given. The object form
        // must have "path", since at() throws without it.
        if (t.is_string()) {
          m->params().set_texture(f.key(), t.get<std::string>());
          continue;
        }
        m->params().set_texture(f.key(), t.at("path").get<std::string>());
        if (t.contains("scale")) m->params().set_texture_scale(f.key(), json_vec2(t["scale"], f.key() + ".scale"));
        if (t.contains("offset")) m->params().set_texture_offset(f.key(), json_vec2(t["offset"], f.key() + ".offset"));
      }
    } else {
      throw std::invalid_argument("material has no setting \"" + key + "\"");
    }
  }
  return m;
}

}  // namespace engine::render
