// The projected grid: the mesh layout, where a camera's view meets the water slab, and the
// projector's corner values, for cameras looking down, level and up.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "sea/ocean.h"

namespace {

using engine::render::Camera;
using game::sea::Ocean;

// Follows the projected grid from its mesh to the values the sea shader receives. SetUp loads a
// scene with an Ocean and a main camera and runs one frame so the components have started. A case
// then places the camera, calls PreRender and reads the corner vectors and matrices back from the
// ocean's material. grid_point repeats the shader's arithmetic on the CPU, so the corners can be
// judged as points in the world, while the mesh and the edge crossings are also checked on their
// own.
struct GridFixture : ::testing::Test {
  engine::Engine engine;
  Ocean* ocean = nullptr;
  Camera* cam = nullptr;
  engine::render::MeshFilter* filter = nullptr;

  void SetUp() override {
    engine.scenes().set_builder([&](engine::Scene& s) {
      engine::Object& sea = s.create("Ocean");
      filter = &sea.add_component<engine::render::MeshFilter>();
      sea.add_component<engine::render::MeshRenderer>().material =
          std::make_shared<engine::render::Material>("sea");
      ocean = &sea.add_component<Ocean>();
      engine::Object& c = s.create("Main Camera");
      cam = &c.add_component<Camera>();
      cam->is_main = true;
    });
    engine.scenes().load("S");
    engine.frame();
  }

  void place_camera(glm::vec3 position, float pitch_deg) {
    cam->object().transform().set_position(position);
    cam->object().transform().set_euler_angles({pitch_deg, 0, 0});  // positive pitch looks down
  }

  // Where grid point (u, v) lands: the corner values interpolated, divided by their w, and
  // taken from the projector's view space to the world, as the sea shader does.
  glm::vec3 grid_point(float u, float v) const {
    const auto& p = ocean->mat->params();
    const glm::vec4 q0 = p.get_vector("wv_QkCorner0"), q1 = p.get_vector("wv_QkCorner1");
    const glm::vec4 q2 = p.get_vector("wv_QkCorner2"), q3 = p.get_vector("wv_QkCorner3");
    // The corners run around the square, so corner 3 sits above corner 0 and the upper edge mixes
    // from q3 to q2; the other order would cross the grid over itself.
    const glm::vec4 q = glm::mix(glm::mix(q0, q1, u), glm::mix(q3, q2, u), v);
    // The division by w comes after the interpolation. Corners with different w values would give
    // other points if each were divided first.
    return glm::vec3(p.get_matrix("wv_InvView") * glm::vec4(glm::vec3(q) / q.w, 1.0f));
  }
};

TEST_F(GridFixture, TheMeshIsTheUnitSquareRowZeroAtTheTop) {
  ocean->SetScreenSpaceMeshResolutionX(1);
  ocean->SetScreenSpaceMeshResolutionY(1);
  const auto& m = *filter->mesh;
  EXPECT_EQ(m.name(), "Ocean Mesh");
  // Vertices go column by column, each from top to bottom: 0 top left, 1 bottom left, 2 top right,
  // 3 bottom right. The two triangles share the diagonal from 0 to 3.
  const std::vector<glm::vec3> vertices = {{0, 1, 0}, {0, 0, 0}, {1, 1, 0}, {1, 0, 0}};
  EXPECT_EQ(m.positions(), vertices);
  EXPECT_EQ(m.indices(), (std::vector<std::uint32_t>{0, 3, 1, 0, 2, 3}));
  // The vertices only span the unit square while the shader spreads them over the sea, so bounds
  // computed from them would let culling drop the visible water.
  EXPECT_EQ(m.bounds().size, glm::vec3(10000));
  EXPECT_EQ(m.bounds().center, glm::vec3(0));

  ocean->SetScreenSpaceMeshResolutionX(128);
  ocean->SetScreenSpaceMeshResolutionY(128);
  // 128 cells need 129 vertices along a side, and each cell takes two triangles, hence six
  // indices.
  EXPECT_EQ(filter->mesh->vertex_count(), 129u * 129u);
  EXPECT_EQ(filter->mesh->indices().size(), 6u * 128u * 128u);
  // Vertex (i, j) at index i × 129 + j.
  EXPECT_EQ(filter->mesh->positions()[5 * 129 + 7], glm::vec3(5 / 128.0f, 1 - 7 / 128.0f, 0));

  const auto before = filter->mesh;
  ocean->SetScreenSpaceMeshResolutionX(128);
  EXPECT_EQ(filter->mesh, before) << "the same value does not rebuild";
  // Zero is raised to 1, which leaves two columns of 129 vertices.
  ocean->SetScreenSpaceMeshResolutionX(0);
  EXPECT_EQ(ocean->meshResolutionX, 1);
  EXPECT_NE(filter->mesh, before);
  EXPECT_EQ(filter->mesh->vertex_count(), 2u * 129u);
  ocean->SetScreenSpaceMeshBoundsSize(50);
  EXPECT_EQ(filter->mesh->bounds().size, glm::vec3(50));
}

TEST_F(GridFixture, EdgeCrossingsLieOnTheBasePlane) {
  ocean->UpdateParams(0);  // position 0, top 2.5
  std::vector<glm::vec3> points;
  // The edge falls 20 units while moving 4 along x. It meets the top at 7.5 / 20 of its length, x
  // = 1.5, and the base halfway, x = 2; the upper crossing is then dropped straight down to y = 0.
  ocean->IntersectFrustumEdgeWaterPlane({0, 10, 0}, {4, -10, 0}, points);
  ASSERT_EQ(points.size(), 2u) << "through the top, then the bottom";
  EXPECT_NEAR(points[0].x, 4 * (10 - 2.5f) / 20, 1e-5);
  EXPECT_NEAR(points[1].x, 2, 1e-5);
  for (auto& p : points) EXPECT_EQ(p.y, 0);
  points.clear();
  ocean->IntersectFrustumEdgeWaterPlane({0, 10, 0}, {0, 5, 0}, points);
  ocean->IntersectFrustumEdgeWaterPlane({0, 1, 0}, {5, 1, 0}, points);
  EXPECT_TRUE(points.empty()) << "an edge above the slab, and one inside it running level";

  const std::vector<glm::vec3> ndc = {{-0.5f, -1, 0.3f}, {0.5f, 0.2f, 0.9f}, {0, 1, 0.5f}};
  // The box around these points spans x from -0.5 to 0.5 and y from -1 to 1, its limits coming
  // from different points. The matrix stretches both spans to 0..1 and leaves z as it is.
  const glm::mat4 r = Ocean::MapNdcBoundingBoxToFullscreen(ndc);
  EXPECT_NEAR(glm::length(glm::vec3(r * glm::vec4(-0.5f, -1, 0.3f, 1)) - glm::vec3(0, 0, 0.3f)), 0, 1e-6);
  EXPECT_NEAR(glm::length(glm::vec3(r * glm::vec4(0.5f, 1, 0.7f, 1)) - glm::vec3(1, 1, 0.7f)), 0, 1e-6);
}

TEST_F(GridFixture, ACameraLookingDownOrLevelGetsTheSeaBelowItsHorizonOnly) {
  struct Case {
    const char* what;
    glm::vec3 position;
    float pitch;
  };
  const Case cases[] = {{"down", {0, 20, 0}, 90}, {"at 30°", {3, 8, -10}, 30}, {"level", {0, 5, 0}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    place_camera(c.position, c.pitch);
    std::vector<glm::vec3> points;
    ocean->IntersectFrustumWaterPlane(*cam, points);
    ASSERT_FALSE(points.empty());
    for (auto& p : points) EXPECT_EQ(p.y, ocean->position);
    ocean->PreRender(*cam);
    for (float u : {0.0f, 0.5f, 1.0f})
      for (float v : {0.0f, 0.3f, 1.0f}) {
        const glm::vec3 w = grid_point(u, v);
        // The allowed error stays at 0.01 up to 100 units from the camera and then grows with
        // distance, to 0.1 at 1000, since float error grows towards the horizon.
        EXPECT_NEAR(w.y, ocean->position, 1e-2 * std::max(1.0f, glm::length(w - c.position) / 100))
            << u << "," << v;
        const glm::vec3 vp = cam->world_to_viewport_point(w);
        EXPECT_GT(vp.z, 0) << "in front of the camera";
        if (c.pitch == 0) {
          EXPECT_LT(vp.y, 0.5f) << "below a level camera's horizon";
        }
      }
    // The grid's four corners span the whole picture's width at its bottom edge.
    const glm::vec3 a = cam->world_to_viewport_point(grid_point(0, 0));
    const glm::vec3 b = cam->world_to_viewport_point(grid_point(1, 0));
    // Taking the minimum and maximum leaves open which corner lies on the left; what counts is
    // that the pair reaches both sides of the picture.
    EXPECT_LE(std::min(a.x, b.x), 0.0f + 1e-3);
    EXPECT_GE(std::max(a.x, b.x), 1.0f - 1e-3);
  }
}

TEST_F(GridFixture, ACameraLookingUpFromAboveTheWavesLeavesTheMaterialAlone) {
  place_camera({0, 5, 0}, -80);
  cam->far_clip = 50;
  std::vector<glm::vec3> points;
  ocean->IntersectFrustumWaterPlane(*cam, points);
  EXPECT_TRUE(points.empty());
  auto& params = ocean->mat->params();
  // The nines are a marker that PreRender must not overwrite. The version is read only after they
  // are set, so this write is not counted as a change.
  params.set_vector("wv_QkCorner0", {9, 9, 9, 9});
  const auto version = params.version();
  ocean->PreRender(*cam);
  EXPECT_EQ(params.version(), version);
  EXPECT_EQ(params.get_vector("wv_QkCorner0"), glm::vec4(9));
}

TEST_F(GridFixture, TheProjectorStaysSafelyAboveTheWaves) {
  // Only wave 0 has height, so the top of the water is at 3 and the camera at y = 2 lies below the
  // crests.
  for (int i = 0; i < 4; ++i) ocean->SetWaveScale(i, i == 0 ? 3.0f : 0.0f);
  ocean->UpdateParams(0);
  place_camera({1, 2, 4}, 20);
  ocean->PreRender(*cam);
  const glm::mat4 inv_view = ocean->mat->params().get_matrix("wv_InvView");
  // The last column of an inverse view matrix is the viewer's position. The projector keeps the
  // camera's x and z and is lifted to 3 + 10 = 13.
  EXPECT_NEAR(glm::length(glm::vec3(inv_view[3]) - glm::vec3(1, 13, 4)), 0, 1e-4) << "positionTop 3 + 10";
  EXPECT_EQ(ocean->mat->params().get_matrix("wv_Proj"), cam->projection());
}

TEST_F(GridFixture, OnlyTheMainCameraWhenAskedAndTheSceneViewFarPlaneIsRestored) {
  engine::Object other(engine, "SceneCamera");
  auto& scene_cam = other.add_component<Camera>();
  other.transform().set_position({0, 10, 0});
  other.transform().set_euler_angles({60, 0, 0});
  scene_cam.far_clip = 5000;
  ocean->SetMainCameraOnly(true);
  // The far plane is replaced even though this camera gets no grid, so each PreRender needs its
  // PostRender to bring the old value of 5000 back.
  ocean->PreRender(scene_cam);
  EXPECT_EQ(scene_cam.far_clip, 1000) << "the scene view draws the sea with the fixed far plane";
  EXPECT_FALSE(ocean->mat->params().has("wv_QkCorner0")) << "not the main camera";
  ocean->PostRender(scene_cam);
  EXPECT_EQ(scene_cam.far_clip, 5000);
  place_camera({0, 10, 0}, 60);
  ocean->PreRender(*cam);
  EXPECT_TRUE(ocean->mat->params().has("wv_QkCorner0"));
}

}  // namespace
