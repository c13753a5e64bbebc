// Transforms: local and world space, moves along the object's own axes, facing a point.
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/engine.h"

namespace {

using engine::Object;
using engine::Space;

// Checks transform arithmetic on a parent and child built straight on an engine, with no scene or
// frame involved. Tests set local or world values on one object and read the result back through
// the other space, so composing with the parent and undoing it are both covered. Comparison is per
// component with a tolerance, as rotations leave small rounding errors.
void expect_near(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
      << expected.y << ", " << expected.z << ")";
}

struct TransformTest : ::testing::Test {
  engine::Engine engine;
  // Declaration order matters: the root needs the engine, and the child reference needs the root.
  Object root{engine, "root"};
  Object& child = root.add_child("child");
};

TEST_F(TransformTest, ChildWorldPositionFollowsParentRotationAndScale) {
  root.transform().set_local_position({10, 0, 0});
  root.transform().set_local_euler_angles({0, 90, 0});
  root.transform().set_local_scale({2, 2, 2});
  child.transform().set_local_position({0, 0, 1});
  expect_near(child.transform().position(), {12, 0, 0});  // +Z turned by 90 about Y is +X
  child.transform().set_position({10, 5, 0});
  // The offset from the parent is (0, 5, 0); the turn about Y leaves it alone and the scale of 2
  // halves it to 2.5.
  expect_near(child.transform().local_position(), {0, 2.5f, 0});
  expect_near(child.transform().position(), {10, 5, 0});
}

TEST_F(TransformTest, TranslateInSelfSpaceMovesAlongOwnAxes) {
  child.transform().set_euler_angles({0, 90, 0});
  child.transform().translate({0, 0, 3}, Space::Self);
  expect_near(child.transform().position(), {3, 0, 0});
  child.transform().translate({0, 0, 3}, Space::World);
  expect_near(child.transform().position(), {3, 0, 3});
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
  const glm::vec3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 45, 5}, {80, 0, 0}};
  for (glm::vec3 e : cases) {
    child.transform().set_euler_angles(e);
    const glm::quat back = engine::quat_from_euler(child.transform().euler_angles());
    // Different Euler triples can describe one rotation, so quaternions are compared, and abs is
    // needed because q and -q are the same rotation.
    EXPECT_NEAR(std::abs(glm::dot(back, child.transform().rotation())), 1.0f, 1e-4f);
  }
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
  root.transform().set_local_position({1, 1, 1});
  root.transform().set_local_euler_angles({0, 45, 0});
  child.transform().look_at({5, 1, -3});
  // The child sits at its parent's (1, 1, 1), so the direction is (5, 1, -3) minus that. The
  // parent's 45 degree turn must be cancelled out for this to hold.
  expect_near(child.transform().forward(), glm::normalize(glm::vec3(4, 0, -4)));
  expect_near(child.transform().up(), {0, 1, 0});
  // Here the view direction is parallel to the world's up, so up alone cannot fix the sideways
  // axis.
  child.transform().look_at({1, 10, 1});  // straight up: still a valid rotation
  expect_near(child.transform().forward(), {0, 1, 0});
}

}  // namespace
