// Colliders: world bounding boxes of turned and scaled shapes, and ray casts against one
// collider (hits, misses, rays from inside, the distance limit).
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/overlap.h"

namespace {

using namespace engine::physics;

struct ColliderFixture : ::testing::Test {
  engine::Engine engine;
  engine::Object root{engine, "root"};
};

TEST_F(ColliderFixture, BoundsFollowPositionTurnAndScale) {
  engine::Object& o = root.add_child("box");
  auto& box = o.add_component<BoxCollider>();
  box.size = {2, 1, 1};
  box.center = {0, 0.5f, 0};
  o.transform().set_position({10, 0, 0});
  Aabb b = box.bounds();
  EXPECT_NEAR(b.min.x, 9, 1e-5);
  EXPECT_NEAR(b.max.x, 11, 1e-5);
  EXPECT_NEAR(b.min.y, 0, 1e-5);
  EXPECT_NEAR(b.max.y, 1, 1e-5);
  // A quarter turn about y swaps the x and z extents.
  o.transform().set_euler_angles({0, 90, 0});
  b = box.bounds();
  EXPECT_NEAR(b.size().x, 1, 1e-5);
  EXPECT_NEAR(b.size().z, 2, 1e-5);
  // 45° about y: the box's corners reach out along the diagonals.
  o.transform().set_euler_angles({0, 45, 0});
  EXPECT_NEAR(box.bounds().size().x, 1.5f * std::sqrt(2.0f), 1e-4);

  auto& sphere = root.add_child("ball").add_component<SphereCollider>();
  sphere.radius = 0.5f;
  sphere.object().transform().set_local_scale({1, 3, 2});
  EXPECT_NEAR(sphere.bounds().size().x, 3, 1e-5) << "the radius grows with the largest scale";
}

TEST_F(ColliderFixture, RaysHitTheNearSideWithinTheirLengthAndNotFromInside) {
  auto& box = root.add_child("box").add_component<BoxCollider>();
  box.size = {1, 2, 1};  // y from -1 to 1
  auto& ball = root.add_child("ball").add_component<SphereCollider>();
  ball.object().transform().set_position({5, 0, 0});
  ball.radius = 1;
  struct Case {
    const char* what;
    const Collider* target;
    Ray ray;
    float max;
    bool hits;
    float distance;
    glm::vec3 normal;
  };
  const Case cases[] = {
      {"box from below", &box, {{0, -3, 0}, {0, 1, 0}}, 10, true, 2, {0, -1, 0}},
      {"box from above", &box, {{0.2f, 4, 0.2f}, {0, -1, 0}}, 10, true, 3, {0, 1, 0}},
      {"box beside the ray", &box, {{0.6f, -3, 0}, {0, 1, 0}}, 10, false, 0, {}},
      {"box too far", &box, {{0, -3, 0}, {0, 1, 0}}, 1.99f, false, 0, {}},
      {"box just in reach", &box, {{0, -3, 0}, {0, 1, 0}}, 2, true, 2, {0, -1, 0}},
      {"box from inside", &box, {{0, 0, 0}, {0, 1, 0}}, 10, false, 0, {}},
      {"box pointing away", &box, {{0, -3, 0}, {0, -1, 0}}, 10, false, 0, {}},
      {"sphere from the side", &ball, {{0, 0, 0}, {1, 0, 0}}, 10, true, 4, {-1, 0, 0}},
      {"sphere from inside", &ball, {{5, 0, 0}, {1, 0, 0}}, 10, false, 0, {}},
      {"sphere missed", &ball, {{0, 1.5f, 0}, {1, 0, 0}}, 10, false, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto hit = c.target->raycast(c.ray, c.max);
    ASSERT_EQ(hit.has_value(), c.hits);
    if (!hit) continue;
    EXPECT_NEAR(hit->distance, c.distance, 1e-5);
    EXPECT_NEAR(glm::length(hit->normal - c.normal), 0, 1e-5);
  }
  // A turned box: rays are cast in its own axes.
  box.object().transform().set_euler_angles({0, 0, 90});  // now 2 wide in x, 1 high
  const auto hit = box.raycast({{0.9f, -3, 0}, {0, 1, 0}}, 10);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 2.5f, 1e-5);
}

TEST_F(ColliderFixture, ShapesOverlapOnlyWhenTheyTouch) {
  auto& a = root.add_child("a").add_component<BoxCollider>();
  auto& b = root.add_child("b").add_component<BoxCollider>();
  auto& s = root.add_child("s").add_component<SphereCollider>();
  b.object().transform().set_position({1.1f, 0, 0});
  EXPECT_FALSE(colliders_overlap(a, b));
  b.object().transform().set_euler_angles({0, 45, 0});  // a corner reaches to 1.1 - 0.707
  EXPECT_TRUE(colliders_overlap(a, b));
  // The sphere beside a box's corner: inside the boxes' bounds, outside the box.
  s.radius = 0.3f;
  s.object().transform().set_position({0.75f, 0.75f, 0});
  EXPECT_FALSE(colliders_overlap(a, s));
  s.object().transform().set_position({0.7f, 0.5f, 0});
  EXPECT_TRUE(colliders_overlap(a, s));
}

}  // namespace
