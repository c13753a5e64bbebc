// The [x, y, z] reader of the physics settings.
#include "engine/physics/json_vec3.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace engine::physics {

glm::vec3 json_vec3(const nlohmann::json& v, std::string_view what) {
  if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
    throw std::invalid_argument(std::string(what) + " must be [x, y, z], got " + v.dump());
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

}  // namespace engine::physics
