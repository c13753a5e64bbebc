// The projected grid: the unit-square mesh, where a camera's view volume meets the slab of
// water between the lowest and highest wave, and the projector whose four corner values let
// the sea shader spread the grid over exactly that region.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "sea/ocean.h"

namespace game::sea {

namespace render = engine::render;

// Lays (rx + 1) by (ry + 1) vertices over the unit square, x rising with i and y falling from 1 to
// 0 with j, and joins each cell with two triangles. At 1 by 1 the vertices are 0 (0,1), 1 (0,0), 2
// (1,1), 3 (1,0) and the triangles 0,3,1 and 0,2,3.
void Ocean::CreateQuadMesh() {
  const int rx = meshResolutionX, ry = meshResolutionY;
  std::vector<glm::vec3> positions;
  positions.reserve(static_cast<std::size_t>(rx + 1) * static_cast<std::size_t>(ry + 1));
  for (int i = 0; i <= rx; ++i)
    for (int j = 0; j <= ry; ++j)
      positions.emplace_back(static_cast<float>(i) / static_cast<float>(rx),
                             1.0f - static_cast<float>(j) / static_cast<float>(ry), 0.0f);
  // Must match the order of the loop above: j runs innermost, so one step in i skips ry + 1
  // vertices.
  auto v = [ry](int i, int j) { return static_cast<std::uint32_t>(i * (ry + 1) + j); };
  std::vector<std::uint32_t> indices;
  indices.reserve(static_cast<std::size_t>(6) * static_cast<std::size_t>(rx) * static_cast<std::size_t>(ry));
  for (int j = 0; j < ry; ++j)
    for (int i = 0; i < rx; ++i)
      indices.insert(indices.end(),
                     {v(i, j), v(i + 1, j + 1), v(i, j + 1), v(i, j), v(i + 1, j), v(i + 1, j + 1)});
  auto mesh = std::make_shared<render::Mesh>("Ocean Mesh");
  mesh->set_vertices(std::move(positions));
  mesh->set_indices(std::move(indices));
  // The shader spreads the grid far beyond the stored unit square, so the bounds come from
  // meshBoundsSize and not from the vertices.
  mesh->set_bounds({glm::vec3(0.0f), glm::vec3(meshBoundsSize)});
  // Looked up only while no filter is known; with none found, the new mesh is dropped on return.
  if (!meshFilter && attached()) meshFilter = object().get_component<render::MeshFilter>();
  if (meshFilter) meshFilter->mesh = std::move(mesh);
}

// Gathers the view volume's corners inside the slab and the points where its edges cross either
// plane, all flattened to y = position. An empty result tells PreRender that there is nothing to
// project.
void Ocean::IntersectFrustumWaterPlane(const render::Camera& cam, std::vector<glm::vec3>& points) const {
  const glm::vec2 corners2[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  glm::vec3 corners[8];
  // Corner k and corner k + 4 are the near and far ends of the same view ray; kEdges relies on
  // this numbering.
  for (int k = 0; k < 4; ++k) {
    corners[k] = cam.viewport_to_world_point({corners2[k], cam.near_clip});
    corners[k + 4] = cam.viewport_to_world_point({corners2[k], cam.far_clip});
  }
  points.clear();
  for (const glm::vec3& c : corners)
    if (c.y >= position && c.y <= positionTop) points.emplace_back(c.x, position, c.z);
  // Four edges of the near face, four of the far face, then the four that join them.
  static constexpr int kEdges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                        {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
  for (const auto& e : kEdges) IntersectFrustumEdgeWaterPlane(corners[e[0]], corners[e[1]], points);
}

// dir has unit length, so t is a distance along the edge. An edge straight down from y = 10 to y =
// -10, with planes at 2 and -2, gives t = 8 and t = 12; both are within the length of 20, so two
// points are added.
void Ocean::IntersectFrustumEdgeWaterPlane(glm::vec3 start, glm::vec3 end,
                                           std::vector<glm::vec3>& points) const {
  const glm::vec3 delta = end - start;
  const float length = glm::length(delta);
  // An edge without length has no direction, and the division below would give NaN.
  if (length <= 0) return;
  const glm::vec3 dir = delta / length;
  for (const float plane : {positionTop, position}) {
    if (dir.y == 0) continue;  // parallel: never meets the plane
    const float t = (plane - start.y) / dir.y;
    // t = 0 is left out because a corner lying on a plane was already added by the caller's corner
    // test.
    if (t > 0 && t <= length) {
      const glm::vec3 hit = start + dir * t;
      points.emplace_back(hit.x, position, hit.z);
    }
  }
}

std::vector<glm::vec3> Ocean::ProjectPointsToNdc(const glm::mat4& viewProj,
                                                 const std::vector<glm::vec3>& points) {
  std::vector<glm::vec3> out(points.size());
  for (std::size_t k = 0; k < points.size(); ++k) {
    const glm::vec4 p = viewProj * glm::vec4(points[k], 1.0f);
    out[k] = glm::vec3(p) / p.w;
  }
  return out;
}

// Scales and shifts x and y so that the points' bounding box becomes 0..1; z and w pass through.
// With x from -0.5 to 1.5, sx is 2, the scale 0.5 and the shift 0.25, so -0.5 goes to 0 and 1.5 to
// 1.
glm::mat4 Ocean::MapNdcBoundingBoxToFullscreen(const std::vector<glm::vec3>& ndc) {
  glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const glm::vec3& p : ndc) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  const float sx = hi.x - lo.x, sy = hi.y - lo.y;
  glm::mat4 m(1.0f);  // glm is column-major: m[column][row]
  m[0][0] = 1.0f / sx;
  m[3][0] = -lo.x / sx;
  m[1][1] = 1.0f / sy;
  m[3][1] = -lo.y / sy;
  return m;
}

bool Ocean::IsSceneViewCamera(const render::Camera& cam) { return cam.object().name() == "SceneCamera"; }

void Ocean::PreRender(render::Camera& cam) {
  // Saved ahead of the early returns, since PostRender puts it back even when no grid was
  // projected.
  farPlaneDuringRendering = cam.far_clip;
  // Has to come before the intersection below, which reads far_clip for the far corners.
  if (IsSceneViewCamera(cam) && sceneCameraFixFarPlane) cam.far_clip = sceneCameraFarPlane;
  if (mainCameraOnly && &cam != render::Camera::main(engine().scenes())) return;
  if (!mat) return;
  // A picture of 1920 by 1080 with 16-pixel cells gives 120 columns and 68 rows (67.5 rounded up).
  // The setters rebuild the mesh only when a count changes.
  if (gridCellPixels > 0) {
    const glm::ivec4 px = cam.pixel_rect();
    const auto cell = static_cast<float>(gridCellPixels);
    SetScreenSpaceMeshResolutionX(std::max(1, static_cast<int>(std::ceil(static_cast<float>(px.z) / cell))));
    SetScreenSpaceMeshResolutionY(std::max(1, static_cast<int>(std::ceil(static_cast<float>(px.w) / cell))));
  }
  std::vector<glm::vec3> points;
  IntersectFrustumWaterPlane(cam, points);
  if (points.empty()) return;

  const glm::vec3 up(0, 1, 0);
  const engine::Transform& t = cam.object().transform();
  const glm::vec3 c = t.position(), forward = t.forward();
  // The projector is lifted above the highest wave but aims at a point in front of the real
  // camera. With positionTop at 2.5 and the camera at y = 4, the eye sits at 12.5.
  const glm::vec3 eye(c.x, std::max(c.y, positionTop + MinCameraSurfaceDistance), c.z);
  const glm::vec3 target = c + forward * CameraFocusDistance;
  const glm::vec3 f = glm::normalize(target - eye);
  const glm::vec3 r = glm::normalize(glm::cross(up, f));
  const glm::vec3 u = glm::normalize(glm::cross(f, r));
  const glm::mat4 C(glm::vec4(r, 0), glm::vec4(u, 0), glm::vec4(-f, 0), glm::vec4(eye, 1));
  const glm::mat4 V = glm::inverse(C);
  const glm::mat4 P = cam.projection();
  const glm::mat4 VP = P * V;
  auto& params = mat->params();
  params.set_matrix("wv_Proj", P);
  params.set_matrix("wv_InvView", glm::inverse(V));

  const glm::mat4 R = MapNdcBoundingBoxToFullscreen(ProjectPointsToNdc(VP, points));
  // Runs the other way: from a grid position in 0..1, through the bounding box, back to the world.
  const glm::mat4 G = glm::inverse(R * VP);
  const glm::vec2 grid[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  static constexpr const char* kCornerNames[4] = {"wv_QkCorner0", "wv_QkCorner1", "wv_QkCorner2",
                                                  "wv_QkCorner3"};
  for (int k = 0; k < 4; ++k) {
    // Called with both ends of the depth range, it yields two world points on one projector ray.
    auto apply = [&](float z) {
      const glm::vec4 p = G * glm::vec4(grid[k], z, 1.0f);
      return glm::vec3(p) / p.w;
    };
    const glm::vec3 n = apply(-1.0f), m = apply(1.0f);
    const glm::vec3 d = glm::normalize(m - n);
    // Distance along the ray to the plane y = position; a level ray stays at its first point
    // instead of dividing by zero.
    const float tb = d.y == 0 ? 0.0f : (position - n.y) / d.y;
    const glm::vec3 h = n + d * tb;
    glm::vec4 e = V * glm::vec4(h, 1.0f);
    e /= e.w;
    const glm::vec4 q = P * e;
    // Dividing by the clip w leaves 1/w in the fourth component, so corners blended linearly
    // across the grid and then divided by it come out perspective-correct.
    params.set_vector(kCornerNames[k], e / q.w);
  }
}

// One field holds the saved far plane, so a camera's PostRender must run before the next camera's
// PreRender.
void Ocean::PostRender(render::Camera& cam) {
  if (IsSceneViewCamera(cam)) cam.far_clip = farPlaneDuringRendering;
}

}  // namespace game::sea
