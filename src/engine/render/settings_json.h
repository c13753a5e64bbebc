// Readers for render settings given in scene files: vectors as arrays of numbers, and
// materials as {"shader", "blend", "depth_test", "depth_normals_vertex", "floats", "vectors",
// "textures"}.
#pragma once

#include <string_view>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/render/material.h"

namespace engine::render {

// An array of 2 .. 4 numbers (missing components 0, alpha 1 for 3); std::invalid_argument
// naming `what` otherwise.
glm::vec4 json_vec4(const nlohmann::json& v, std::string_view what);
glm::vec2 json_vec2(const nlohmann::json& v, std::string_view what);
MaterialPtr material_from_json(const nlohmann::json& v);

}  // namespace engine::render
