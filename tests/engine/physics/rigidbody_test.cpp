// Rigid bodies stepped by the physics world: gravity, per-step damping, impulses at a point,
// the kinematic flag, the centre of mass and turning about it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {

using namespace engine::physics;

// Compares simulated rigid bodies with results worked out by hand or by a small reference loop.
// The fixture's builder puts a box collider and a body on one object, and the tests set the body's
// public fields directly before stepping. Most call the physics world with a fixed step of 0.02 s,
// while one lets the engine's frame do the stepping. Forces are handed over first and show in
// velocity and position after the next step, so each check follows a step unless it reads a value
// that needs none.
struct BodyFixture : ::testing::Test {
  engine::Engine engine;
  PhysicsWorld world{engine};
  Rigidbody* body = nullptr;
  BoxCollider* box = nullptr;
  static constexpr float dt = 0.02f;

  void SetUp() override {
    engine.scenes().set_builder([&](engine::Scene& s) {
      engine::Object& o = s.create("body");
      box = &o.add_component<BoxCollider>();
      body = &o.add_component<Rigidbody>();
    });
    engine.scenes().load("S");
  }
};

TEST_F(BodyFixture, FallsUnderGravityWithItsDragTakenEachStep) {
  struct Case {
    float drag;
    bool use_gravity;
  };
  for (const Case c : {Case{0, true}, Case{2, true}, Case{2, false}}) {
    SCOPED_TRACE(c.drag);
    // All cases share one body, so position and velocity must be put back, or the previous case
    // would leak in.
    body->object().transform().set_position({0, 0, 0});
    body->velocity = {1, 0, 0};
    body->drag = c.drag;
    body->use_gravity = c.use_gravity;
    glm::vec3 v = body->velocity, x(0.0f);
    for (int i = 0; i < 50; ++i) {
      world.step(dt);
      // The order is part of what is tested: gravity is added first, then damping scales the sum.
      // With drag 2 the factor is 1 - 2 * 0.02 = 0.96 per step.
      v = (v + glm::vec3(0, c.use_gravity ? -9.81f : 0, 0) * dt) * (1 - c.drag * dt);
      // Position uses the velocity just updated, not the one from before the step; the other order
      // would drift away from the body's path.
      x += v * dt;
    }
    EXPECT_NEAR(body->velocity.y, v.y, 1e-4);
    EXPECT_NEAR(body->velocity.x, v.x, 1e-5);
    EXPECT_NEAR(glm::length(body->object().transform().position() - x), 0, 1e-4);
  }
}

TEST_F(BodyFixture, AnImpulseOffTheCentreMovesAndTurnsIt) {
  body->use_gravity = false;
  body->mass = 2;
  // Angular drag would shave the spin within the step and spoil the exact figure below.
  body->angular_drag = 0;
  // Upward impulse at the +x edge: lifts the body and rolls it about +z (counter-clockwise
  // seen from +z, so the +x side rises).
  body->add_force_at_position({0, 1, 0}, {0.5f, 0, 0}, ForceMode::Impulse);
  world.step(dt);
  EXPECT_NEAR(body->velocity.y, 0.5f, 1e-5) << "J / m";
  // Unit cube of 2 kg: I = 2/6 about every axis; torque 0.5 N·m·s about +z.
  EXPECT_NEAR(body->angular_velocity.z, 0.5f / (2.0f / 6.0f), 1e-4);
  EXPECT_NEAR(body->angular_velocity.x, 0, 1e-6);
  // The object's own right axis started level, so a positive y means that the +x side went up.
  const glm::vec3 right = body->object().transform().right();
  EXPECT_GT(right.y, 0) << "the pushed side rose";

  // A force is spread over the step, an impulse is not.
  body->angular_velocity = {};
  // Clears what the impulse left, so that the next check sees the force alone.
  body->velocity = {};
  body->add_force({0, 10, 0});
  world.step(dt);
  // 10 N on 2 kg for 0.02 s gives 0.1 m/s; treated as an impulse it would give 5.
  EXPECT_NEAR(body->velocity.y, 10 / 2.0f * dt, 1e-6);
}

TEST_F(BodyFixture, TurnsAboutItsCentreOfMassWhichFollowsTheCollidersUntilSet) {
  box->center = {0, 1, 0};
  EXPECT_NEAR(glm::length(body->center_of_mass() - glm::vec3(0, 1, 0)), 0, 1e-6) << "the collider's centre";
  // An explicit value takes over from the one derived from the collider until it is reset.
  body->set_center_of_mass({0, -0.5f, 0});
  EXPECT_NEAR(glm::length(body->world_center_of_mass() - glm::vec3(0, -0.5f, 0)), 0, 1e-6);
  body->use_gravity = false;
  body->angular_drag = 0;
  body->angular_velocity = {0, 0, 1};
  const glm::vec3 before = body->world_center_of_mass();
  // Twenty steps at 1 rad/s turn the body by 0.4 rad. The origin lies 0.5 from the centre of mass,
  // so it moves about 0.2, well over the 0.1 asked for below.
  for (int i = 0; i < 20; ++i) world.step(dt);
  EXPECT_NEAR(glm::length(body->world_center_of_mass() - before), 0, 1e-4) << "the centre of mass stays put";
  EXPECT_GT(glm::length(body->object().transform().position()), 0.1f) << "the origin swings round it";
  body->reset_center_of_mass();
  EXPECT_NEAR(glm::length(body->center_of_mass() - glm::vec3(0, 1, 0)), 0, 1e-5);
}

TEST_F(BodyFixture, KinematicBodiesIgnoreForcesAndAngularSpeedIsCapped) {
  body->is_kinematic = true;
  body->add_force({0, 100, 0}, ForceMode::Impulse);
  world.step(dt);
  // Exact equality is meant: gravity is on by default, so neither it nor the impulse may move the
  // body at all.
  EXPECT_EQ(body->object().transform().position(), glm::vec3(0));
  body->is_kinematic = false;
  body->use_gravity = false;
  // 100 rad/s is far above the cap, so the step must bring the speed down to exactly the limit.
  body->angular_velocity = {0, 100, 0};
  world.step(dt);
  EXPECT_NEAR(glm::length(body->angular_velocity), Rigidbody::kDefaultMaxAngularVelocity, 1e-4);
}

TEST_F(BodyFixture, TheFrameStepsBodiesInFixedSteps) {
  body->velocity = {};
  engine.clock().set_virtual_frame(0.1);  // 5 fixed steps a frame
  int steps = 0;
  for (int i = 0; i < 3; ++i) {
    engine.frame();
    // Adds up the steps the clock reports for the frame just run, because frames need not all be
    // due the full five. Three frames give 15 at most, and the bound of 10 leaves room for a short
    // one.
    steps += engine.clock().fixed_steps_due();
  }
  EXPECT_GE(steps, 10);
  // Relies on a new body having gravity on and no drag, so speed grows by 9.81 * 0.02 per step.
  EXPECT_NEAR(body->velocity.y, -9.81f * dt * static_cast<float>(steps), 1e-4);
}

TEST_F(BodyFixture, SceneFileSettingsAreCheckedAndBadOnesNamed) {
  // Configuring needs no object or scene: the components here stand alone.
  Rigidbody rb;
  rb.configure({{"mass", 3}, {"drag", 0.5}, {"center_of_mass", {0, 1, 0}}, {"is_kinematic", true}});
  EXPECT_EQ(rb.mass, 3);
  EXPECT_TRUE(rb.is_kinematic);
  EXPECT_EQ(rb.center_of_mass(), glm::vec3(0, 1, 0));
  EXPECT_THROW(rb.configure({{"mass", 0}}), std::invalid_argument);
  // An unknown key is an error and is not skipped, so a misspelt setting cannot pass unnoticed.
  EXPECT_THROW(rb.configure({{"weight", 1}}), std::invalid_argument);
  BoxCollider b;
  EXPECT_THROW(b.configure({{"layer", 32}}), std::invalid_argument);
  // A vector setting needs all three numbers; two are refused, not padded.
  EXPECT_THROW(b.configure({{"size", {1, 2}}}), std::invalid_argument);
}

}  // namespace
