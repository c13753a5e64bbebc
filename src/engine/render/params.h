// Named shader parameters: floats, vectors, matrices and textures with tiling and offset.
// A material holds one set; the global set is visible to every shader.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <glm/glm.hpp>

namespace engine {
class Engine;
}

namespace engine::render {

// A texture parameter: a picture resource path ("sea/caustics") with its tiling scale and
// offset in texture coordinates.
struct TextureParam {
  std::string path;
  glm::vec2 scale{1.0f, 1.0f};
  glm::vec2 offset{0.0f, 0.0f};
  bool operator==(const TextureParam&) const = default;
};

using ParamValue = std::variant<float, glm::vec4, glm::mat4, TextureParam>;

class ParamSet {
 public:
  bool has(std::string_view name) const { return values_.find(name) != values_.end(); }
  void clear() { values_.clear(); ++version_; }

  void set_float(std::string_view name, float v) { set(name, v); }
  void set_vector(std::string_view name, glm::vec4 v) { set(name, v); }
  void set_matrix(std::string_view name, const glm::mat4& m) { set(name, m); }
  void set_texture(std::string_view name, std::string path);
  void set_texture_scale(std::string_view name, glm::vec2 scale);
  void set_texture_offset(std::string_view name, glm::vec2 offset);

  // Readers: the value when the parameter exists with that kind, else the fallback.
  float get_float(std::string_view name, float fallback = 0.0f) const;
  glm::vec4 get_vector(std::string_view name, glm::vec4 fallback = glm::vec4(0.0f)) const;
  glm::mat4 get_matrix(std::string_view name, const glm::mat4& fallback = glm::mat4(1.0f)) const;
  std::optional<TextureParam> get_texture(std::string_view name) const;
  // Tiling and offset of a texture parameter; (1, 1) and (0, 0) when it has none.
  glm::vec2 get_texture_scale(std::string_view name) const;
  glm::vec2 get_texture_offset(std::string_view name) const;

  const std::map<std::string, ParamValue, std::less<>>& values() const { return values_; }
  // Grows with every change, so a backend can tell when to upload again.
  unsigned long version() const { return version_; }

 private:
  void set(std::string_view name, ParamValue value);
  TextureParam& texture_slot(std::string_view name);

  std::map<std::string, ParamValue, std::less<>> values_;
  unsigned long version_ = 0;
};

// Parameters every shader of `engine` sees (the global shader vectors, floats and matrices),
// owned by the engine.
ParamSet& global_params(Engine& engine);

}  // namespace engine::render
