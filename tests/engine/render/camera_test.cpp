// Cameras: the 9:16 viewport fitting, matrices and viewport points.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/render/camera.h"

namespace {

using engine::render::Camera;
using engine::render::fit_portrait_viewport;
using engine::render::ViewRect;

TEST(CameraFitting, KeepsTallScreensWholeAndCentresA916PictureOnWiderOnes) {
  struct Case {
    int w, h;
    ViewRect expected;
  };
  // Expected rectangles are fractions of the screen. For 768 by 1024 the screen's aspect is 0.75,
  // so the picture takes 0.5625 / 0.75 = 0.75 of the width and leaves (1 - 0.75) / 2 = 0.125 on
  // either side.
  const Case cases[] = {
      {720, 1280, {0, 0, 1, 1}},                                  // exactly 9:16
      {1080, 2400, {0, 0, 1, 1}},                                 // taller than 9:16
      {768, 1024, {0.125f, 0, 0.75f, 1}},                         // 3:4 tablet: a = 4/3
      {1280, 720, {(1 - 0.31640625f) / 2, 0, 0.31640625f, 1}},    // landscape 16:9
      {721, 1280, {(1 - 720.0f / 721) / 2, 0, 720.0f / 721, 1}},  // a hair wider than 9:16
  };
  for (const auto& c : cases) {
    const ViewRect r = fit_portrait_viewport(c.w, c.h);
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_NEAR(r.x, c.expected.x, 1e-5);
    EXPECT_NEAR(r.width, c.expected.width, 1e-5);
    EXPECT_NEAR(r.x * 2 + r.width, 1.0f, 1e-5) << "centred";
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.height, 1);
    // The picture drawn is 9:16.
    if (c.h * 9 < c.w * 16) {
      // Only screens wider than 9:16 are checked here, since taller ones keep their own shape. For
      // the tablet, 0.75 * 768 / 1024 = 0.5625.
      EXPECT_NEAR(r.width * c.w / c.h, 0.5625, 1e-4);
    }
  }
}

// Gives each test one camera on a 720 by 1280 target. Its object name matters: the test of
// Camera::main relies on it for the fallback by name.
struct CameraTest : ::testing::Test {
  engine::Engine engine;
  Camera* cam = nullptr;
  void SetUp() override {
    engine.scenes().set_builder(
        [this](engine::Scene& s) { cam = &s.create("Main Camera").add_component<Camera>(); });
    engine.scenes().load("S");
    cam->set_target_size(720, 1280);
  }
};

TEST_F(CameraTest, ProjectionMapsTheClipRangeToMinusOneAndOne) {
  cam->near_clip = 0.5f;
  cam->far_clip = 200.0f;
  const glm::mat4 vp = cam->projection() * cam->world_to_camera();
  // Takes a point d units ahead and divides by w, because depth lands in the -1 to 1 range only
  // after the perspective divide.
  auto ndc_z = [&](float d) {
    glm::vec4 c = vp * glm::vec4(0, 0, d, 1);  // camera at the origin looks along +z
    return c.z / c.w;
  };
  EXPECT_NEAR(ndc_z(0.5f), -1.0f, 1e-4);
  EXPECT_NEAR(ndc_z(200.0f), 1.0f, 1e-4);
}

TEST_F(CameraTest, ViewportPointsRoundTripThroughAMovedAndTurnedCamera) {
  auto& t = cam->object().transform();
  t.set_position({3, 12, -40});
  t.set_euler_angles({20, 35, 0});
  // The viewport and the target size belong together: the fitted rectangle is right only for the
  // size it was computed from, so both are changed before any point is converted.
  cam->viewport = fit_portrait_viewport(1280, 720);
  cam->set_target_size(1280, 720);
  const glm::vec3 centre = cam->viewport_to_world_point({0.5f, 0.5f, 10});
  EXPECT_NEAR(glm::distance(centre, t.position() + t.forward() * 10.0f), 0.0f, 1e-3) << "centre lies ahead";
  // The points cover two opposite corners and an inner point, at depths from 0.3 to 1000. The
  // third coordinate is the distance ahead of the camera in world units, as the centre check above
  // shows.
  for (glm::vec3 p : {glm::vec3(0, 0, 0.3f), glm::vec3(1, 1, 1000), glm::vec3(0.25f, 0.8f, 7)}) {
    const glm::vec3 back = cam->world_to_viewport_point(cam->viewport_to_world_point(p));
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
    // Depth gets a looser tolerance than x and y because one point lies 1000 units out.
    EXPECT_NEAR(back.z, p.z, 1e-2);
  }
  // The top edge of the picture is above the bottom edge in the world.
  EXPECT_GT(cam->viewport_to_world_point({0.5f, 1, 10}).y, cam->viewport_to_world_point({0.5f, 0, 10}).y);
  // The right edge is to the camera's right.
  const glm::vec3 right = cam->viewport_to_world_point({1, 0.5f, 10}) - centre;
  EXPECT_GT(glm::dot(right, t.right()), 0);
}

TEST_F(CameraTest, AspectAndPixelRectFollowTheViewport) {
  cam->set_target_size(1280, 720);
  cam->viewport = fit_portrait_viewport(1280, 720);
  EXPECT_NEAR(cam->aspect(), 0.5625f, 1e-3);
  const glm::ivec4 px = cam->pixel_rect();
  // The left margin is 0.341796875 * 1280 = 437.5, which is expected as 438, and the width is
  // 0.31640625 * 1280 = 405. With the full height of 720 that makes 405 / 720 = 0.5625, the aspect
  // checked above.
  EXPECT_EQ(px.x, 438);
  EXPECT_EQ(px.z, 405);
  EXPECT_EQ(px.w, 720);
}

// Walks through the choice in three steps: no camera marked, so the name decides; a marked camera,
// which wins over the name; and the marked one hidden, which brings the name back into play.
TEST_F(CameraTest, MainIsTheMarkedCameraElseTheOneNamedMainCamera) {
  EXPECT_EQ(Camera::main(engine.scenes()), cam);
  auto& other = engine.scenes().active()->create("Sea Camera").add_component<Camera>();
  other.is_main = true;
  EXPECT_EQ(Camera::main(engine.scenes()), &other);
  other.object().hide();
  EXPECT_EQ(Camera::main(engine.scenes()), cam) << "hidden cameras are not the main one";
}

TEST_F(CameraTest, SettingsFromASceneFileAreCheckedByName) {
  cam->configure(
      nlohmann::json::parse(R"({"viewport":[0.1,0,0.8,1],"near":1,"far":50,"clear":"depth","main":true})"));
  EXPECT_EQ(cam->viewport, (ViewRect{0.1f, 0, 0.8f, 1}));
  EXPECT_EQ(cam->clear, engine::render::ClearMode::DepthOnly);
  EXPECT_TRUE(cam->is_main);
  EXPECT_THROW(cam->configure(nlohmann::json::parse(R"({"fovv":60})")), std::invalid_argument);
  EXPECT_THROW(cam->configure(nlohmann::json::parse(R"({"clear":"sky"})")), std::invalid_argument);
  // Both values are acceptable alone; it is the pair that is refused, because the near plane would
  // lie beyond the far one.
  EXPECT_THROW(cam->configure(nlohmann::json::parse(R"({"near":5,"far":2})")), std::invalid_argument);
}

}  // namespace
