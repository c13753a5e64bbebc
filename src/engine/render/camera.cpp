// Camera matrices, viewport fitting and scene-file settings.
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/component_settings.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/settings_json.h"

namespace engine::render {

// Works out where a camera draws and how points map between the world, the view and the viewport.
// The target size and the viewport give both the pixel rectangle and the aspect ratio; the aspect
// shapes the projection and the point conversions, so set_target_size has to come before them for
// a new window size to count. Matrices are rebuilt from the object's transform and the current
// fields on each call, so nothing has to be refreshed after a change.
ViewRect fit_portrait_viewport(int width_px, int height_px) {
  constexpr float kPortraitRatio = 16.0f / 9.0f;  // height over width
  if (width_px <= 0 || height_px <= 0) return {};
  const float h = static_cast<float>(height_px), w = static_cast<float>(width_px);
  // The small tolerance lets a window of exactly 9:16, such as 720 x 1280, count as tall enough
  // despite float rounding.
  if (h / w >= kPortraitRatio - 1e-6f) return {};
  // How many times wider the window is than a 9:16 picture of its height. For 1920 x 1080, a is
  // about 3.16, so the column takes 0.316 of the width and starts at 0.342.
  const float a = (w / h) / 0.5625f;
  return {(1.0f - 1.0f / a) / 2.0f, 0.0f, 1.0f / a, 1.0f};
}

void Camera::configure(const nlohmann::json& s) {
  static const ComponentSettings<Camera> kSettings({
      custom_setting<Camera>("viewport",
                             [](Camera& c, const nlohmann::json& v, const std::string& where) {
                               const glm::vec4 r = json_vec4(v, where);
                               c.viewport = {r.x, r.y, r.z, r.w};
                             }),
      setting("near", &Camera::near_clip),
      setting("far", &Camera::far_clip),
      setting("fov", &Camera::field_of_view_deg),
      setting("orthographic", &Camera::orthographic),
      setting("size", &Camera::orthographic_size),
      custom_setting<Camera>("clear",
                             [](Camera& c, const nlohmann::json& v, const std::string& where) {
                               std::string mode;
                               read_setting(v, where, mode);
                               if (mode == "color")
                                 c.clear = ClearMode::Color;
                               else if (mode == "depth")
                                 c.clear = ClearMode::DepthOnly;
                               else if (mode == "nothing")
                                 c.clear = ClearMode::Nothing;
                               else
                                 throw std::invalid_argument(
                                     where + " must be \"color\", \"depth\" or \"nothing\", got \"" + mode +
                                     "\"");
                             }),
      custom_setting<Camera>("background",
                             [](Camera& c, const nlohmann::json& v, const std::string& where) {
                               c.background = json_vec4(v, where);
                             }),
      setting("depth", &Camera::depth),
      setting("culling_mask", &Camera::culling_mask),
      setting("main", &Camera::is_main),
      setting("depth_normals", &Camera::depth_normals),
      setting("resolution_scale", &Camera::set_resolution_scale),
  });
  kSettings.apply(*this, s);
  // Checked after all settings are applied, as the planes only make sense together: a near of 1000
  // on its own fails against the default far of 1000. Orthographic cameras are held to the same
  // rule.
  if (near_clip <= 0 || far_clip <= near_clip)
    throw std::invalid_argument("Camera clip planes need 0 < near < far");
}

void Camera::set_resolution_scale(float scale) { resolution_scale_ = std::clamp(scale, 0.25f, 1.0f); }

void Camera::set_target_size(int width_px, int height_px) {
  // A zero or negative size becomes one pixel, so later calculations have a positive picture size.
  target_w_ = width_px > 0 ? width_px : 1;
  target_h_ = height_px > 0 ? height_px : 1;
}

glm::ivec4 viewport_pixels(const ViewRect& viewport, int width_px, int height_px) {
  const auto w = static_cast<float>(width_px), h = static_cast<float>(height_px);
  // Edges are rounded, not sizes, so neighbours meet without gap or overlap. Two halves of a
  // 5-pixel width become 0 to 3 and 3 to 5; rounding each width of 2.5 would give 6 pixels in
  // total.
  const auto x0 = static_cast<int>(std::lround(viewport.x * w));
  const auto y0 = static_cast<int>(std::lround(viewport.y * h));
  const auto x1 = static_cast<int>(std::lround((viewport.x + viewport.width) * w));
  const auto y1 = static_cast<int>(std::lround((viewport.y + viewport.height) * h));
  // An empty or very thin viewport still yields a rectangle of at least one pixel each way.
  return {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

glm::ivec4 Camera::pixel_rect() const { return viewport_pixels(viewport, target_w_, target_h_); }

float Camera::aspect() const {
  // Uses the unrounded size, so the ratio can differ slightly from that of pixel_rect. A viewport
  // without height falls back to 1.
  const float w = viewport.width * static_cast<float>(target_w_);
  const float h = viewport.height * static_cast<float>(target_h_);
  return h > 0 ? w / h : 1.0f;
}

glm::mat4 Camera::world_to_camera() const {
  // Only position and rotation are used, so scaling the camera's object does not distort the view.
  const Transform& t = object().transform();
  // Object space is left-handed with +z forward; view space looks down -z, so flip z.
  glm::mat4 rigid = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(rigid);
}

glm::mat4 Camera::projection() const {
  if (orthographic) {
    // The size is half the height, so size 5 at aspect 0.5625 shows 10 units up and 5.625 across.
    const float h = orthographic_size, w = h * aspect();
    return glm::ortho(-w, w, -h, h, near_clip, far_clip);
  }
  return glm::perspective(glm::radians(field_of_view_deg), aspect(), near_clip, far_clip);
}

glm::vec3 Camera::viewport_to_world_point(glm::vec3 p) const {
  // Maps 0 .. 1 to -1 .. 1, so the middle of the viewport, 0.5, becomes 0.
  const float nx = p.x * 2.0f - 1.0f, ny = p.y * 2.0f - 1.0f;
  glm::vec3 view;
  if (orthographic) {
    view = {nx * orthographic_size * aspect(), ny * orthographic_size, -p.z};
  } else {
    // Half the picture's height at distance 1. With a field of view of 60 degrees it is about
    // 0.577, so at distance 10 the top edge lies 5.77 above the centre; the orthographic case has
    // no such growth with distance.
    const float half = std::tan(glm::radians(field_of_view_deg) * 0.5f);
    view = {nx * p.z * half * aspect(), ny * p.z * half, -p.z};
  }
  return glm::vec3(camera_to_world() * glm::vec4(view, 1.0f));
}

glm::vec3 Camera::world_to_viewport_point(glm::vec3 world) const {
  const glm::vec4 view = world_to_camera() * glm::vec4(world, 1.0f);
  const glm::vec4 clip = projection() * view;
  // In perspective clip.w is the distance in front, which is zero for a point in the camera's own
  // plane; the substitute avoids dividing by zero.
  const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  // z comes from view space rather than from the depth after projection, so the result can be
  // passed back to viewport_to_world_point.
  return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -view.z};
}

Camera* Camera::main(const SceneManager& scenes) {
  Camera* marked = nullptr;
  Camera* named = nullptr;
  scenes.visit([&](Object& o) {
    // Once a marked camera is found the remaining objects are skipped, so the first one visited
    // wins. A camera found by name does not end the search, because a marked one may still follow.
    if (marked || !o.shown()) return;
    if (auto* cam = o.get_component<Camera>()) {
      if (cam->is_main)
        marked = cam;
      else if (!named && o.name() == "Main Camera")
        named = cam;
    }
  });
  // Null when no shown camera is marked or has the name, so callers must check.
  return marked ? marked : named;
}

}  // namespace engine::render
