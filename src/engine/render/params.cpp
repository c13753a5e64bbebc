// Named shader parameters and the global parameter set.
#include "engine/render/params.h"

#include "engine/core/engine.h"

namespace engine::render {

// Stores shader parameters by name, each holding a value of one type at a time. Writes go through
// set or texture_slot and raise the version, even when the value is unchanged; the typed getters
// read through lookup and leave it alone. Reading a missing name, or one that holds another type,
// yields a fallback or an empty result and does not throw.
void ParamSet::set(std::string_view name, ParamValue value) {
  auto it = values_.find(name);
  if (it == values_.end())
    values_.emplace(std::string(name), std::move(value));
  else
    it->second = std::move(value);
  ++version_;
}

TextureParam& ParamSet::texture_slot(std::string_view name) {
  auto it = values_.find(name);
  // A name that held another type is overwritten by a default texture, while an existing texture
  // keeps its other fields, so path, scale and offset can be set in any order.
  if (it == values_.end() || !std::holds_alternative<TextureParam>(it->second))
    it = values_.insert_or_assign(std::string(name), TextureParam{}).first;
  ++version_;
  return std::get<TextureParam>(it->second);
}

void ParamSet::set_texture(std::string_view name, std::string path) {
  texture_slot(name).path = std::move(path);
}
void ParamSet::set_texture_scale(std::string_view name, glm::vec2 scale) { texture_slot(name).scale = scale; }
void ParamSet::set_texture_offset(std::string_view name, glm::vec2 offset) {
  texture_slot(name).offset = offset;
}

namespace {
// The result points into the map, so the getters copy the value out before they return.
template <class T>
const T* lookup(const std::map<std::string, ParamValue, std::less<>>& values, std::string_view name) {
  auto it = values.find(name);
  if (it == values.end()) return nullptr;
  return std::get_if<T>(&it->second);
}
}  // namespace

float ParamSet::get_float(std::string_view name, float fallback) const {
  const float* v = lookup<float>(values_, name);
  return v ? *v : fallback;
}

glm::vec4 ParamSet::get_vector(std::string_view name, glm::vec4 fallback) const {
  const glm::vec4* v = lookup<glm::vec4>(values_, name);
  return v ? *v : fallback;
}

glm::mat4 ParamSet::get_matrix(std::string_view name, const glm::mat4& fallback) const {
  const glm::mat4* v = lookup<glm::mat4>(values_, name);
  return v ? *v : fallback;
}

std::optional<TextureParam> ParamSet::get_texture(std::string_view name) const {
  const TextureParam* v = lookup<TextureParam>(values_, name);
  return v ? std::optional<TextureParam>(*v) : std::nullopt;
}

glm::vec2 ParamSet::get_texture_scale(std::string_view name) const {
  const TextureParam* v = lookup<TextureParam>(values_, name);
  return v ? v->scale : glm::vec2(1.0f);
}

glm::vec2 ParamSet::get_texture_offset(std::string_view name) const {
  const TextureParam* v = lookup<TextureParam>(values_, name);
  return v ? v->offset : glm::vec2(0.0f);
}

namespace {
// The engine's service type for its global parameters.
struct GlobalParams : ParamSet {};
}  // namespace

// GlobalParams gives this set a type of its own, because the engine's services are looked up by
// type.
ParamSet& global_params(Engine& engine) { return engine.services().get<GlobalParams>(); }

}  // namespace engine::render
