// Reading a vector from a physics component's scene-file settings: "[x, y, z]".
#pragma once

#include <string_view>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

namespace engine::physics {

// The three numbers of `v`; std::invalid_argument naming `what` when `v` is not [x, y, z].
glm::vec3 json_vec3(const nlohmann::json& v, std::string_view what);

}  // namespace engine::physics
