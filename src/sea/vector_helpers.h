// Component-wise vector operations the wave code is written with.
#pragma once

#include <cmath>

#include <glm/glm.hpp>

namespace game::sea {

// Stateless helpers that pick components out of vectors or work on them one by one, so four waves
// can be computed together and then added up with Sum.
class VectorHelpers {
 public:
  static glm::vec2 GetXY(glm::vec4 v) { return {v.x, v.y}; }
  static glm::vec2 GetZW(glm::vec4 v) { return {v.z, v.w}; }
  static glm::vec2 GetXZ(glm::vec3 v) { return {v.x, v.z}; }
  static glm::vec2 Mul(glm::vec2 a, glm::vec2 b) { return a * b; }
  static glm::vec4 Mul(glm::vec4 a, glm::vec4 b) { return a * b; }
  static glm::vec4 Div(glm::vec4 a, glm::vec4 b) { return a / b; }
  static glm::vec4 Sin(glm::vec4 v) { return {std::sin(v.x), std::sin(v.y), std::sin(v.z), std::sin(v.w)}; }
  // A negative base with a fractional exponent gives NaN, so sines must be raised to zero or above
  // first.
  static glm::vec4 Pow(glm::vec4 v, glm::vec4 e) {
    return {std::pow(v.x, e.x), std::pow(v.y, e.y), std::pow(v.z, e.z), std::pow(v.w, e.w)};
  }
  static float Sum(glm::vec4 v) { return v.x + v.y + v.z + v.w; }
};

}  // namespace game::sea
