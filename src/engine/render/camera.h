// A camera component: where in the window it draws (viewport), its clip planes, projection,
// clear colour, drawing order (depth) and the layers it sees. View space looks down -z; the
// projection maps the clip range to -1 (near) .. +1 (far).
#pragma once

#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {
class SceneManager;
}

namespace engine::render {

// A rectangle in viewport units (0 .. 1), origin at the bottom left of the window.
struct ViewRect {
  float x = 0, y = 0, width = 1, height = 1;
  bool operator==(const ViewRect&) const = default;
};

// The centred 9:16 picture of a window w x h pixels: the whole window when h / w is 16/9 or
// more, else a centred column 1 / a of the width with a = (w / h) / 0.5625.
ViewRect fit_portrait_viewport(int width_px, int height_px);
// The whole pixels x, y (bottom left), width, height a viewport covers in a w x h picture:
// its edges rounded to the nearest pixel edge, so that cameras and the UI share their borders.
glm::ivec4 viewport_pixels(const ViewRect& viewport, int width_px, int height_px);

enum class ClearMode { Color, DepthOnly, Nothing };

class Camera : public Component {
 public:
  std::string_view type_name() const override { return "Camera"; }
  void configure(const nlohmann::json& settings) override;

  ViewRect viewport;
  float near_clip = 0.3f;
  float far_clip = 1000.0f;
  float field_of_view_deg = 60.0f;  // vertical
  bool orthographic = false;
  float orthographic_size = 5.0f;  // half the picture's height in world units
  ClearMode clear = ClearMode::Color;
  glm::vec4 background{0.19f, 0.30f, 0.47f, 1.0f};
  float depth = 0;  // cameras draw in increasing depth
  std::uint32_t culling_mask = 0xFFFFFFFFu;
  bool is_main = false;        // the scene's main camera
  bool depth_normals = false;  // also produce the depth-and-normals picture
  // Share of the viewport's pixels, along each side, the camera draws at (0.25 .. 1); below 1
  // its picture is drawn smaller and stretched over the viewport, which costs a fraction of
  // the fill. Set with set_resolution_scale, which clamps.
  float resolution_scale() const { return resolution_scale_; }
  void set_resolution_scale(float scale);

  // The size in pixels of the picture the camera draws into (the window's), set by the
  // backend before drawing; aspect() follows the viewport's share of it.
  void set_target_size(int width_px, int height_px);
  float aspect() const;
  glm::ivec4 pixel_rect() const;  // x, y (bottom left), width, height

  glm::mat4 world_to_camera() const;
  glm::mat4 camera_to_world() const { return glm::inverse(world_to_camera()); }
  glm::mat4 projection() const;
  // The world point at viewport place (x, y) and distance z in front of the camera.
  glm::vec3 viewport_to_world_point(glm::vec3 viewport_point) const;
  // The viewport place (x, y) and distance in front (z) of a world point.
  glm::vec3 world_to_viewport_point(glm::vec3 world) const;

  // The shown camera marked main, else the shown camera on an object named "Main Camera".
  static Camera* main(const SceneManager& scenes);

 private:
  float resolution_scale_ = 1.0f;
  int target_w_ = 720;
  int target_h_ = 1280;
};

}  // namespace engine::render
