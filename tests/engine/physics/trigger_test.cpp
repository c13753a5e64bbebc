// Trigger stay and exit between a moving body and a trigger volume, who hears them, and world
// ray casts filtered by layer mask.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {

using namespace engine::physics;

// Writes down the trigger events its object hears.
struct Ear : engine::Component {
  std::vector<std::string> heard;
  std::string_view type_name() const override { return "ear"; }
  void on_trigger_stay(Collider& other) override { heard.push_back("stay " + other.object().name()); }
  void on_trigger_exit(Collider& other) override { heard.push_back("exit " + other.object().name()); }
};

// Builds one scene with a still trigger box and a falling sphere, each carrying an Ear, so both
// sides of an overlap can be compared. The world is constructed from the engine, so the engine has
// to stay declared before it.
struct TriggerFixture : ::testing::Test {
  engine::Engine engine;
  PhysicsWorld world{engine};
  engine::Object* body = nullptr;
  engine::Object* water = nullptr;
  Ear* body_ear = nullptr;
  Ear* water_ear = nullptr;

  void SetUp() override {
    // The builder runs during the load below, and only then do the four pointers stop being null.
    // The box is 1 high around y = 0, so it spans -0.5 to 0.5.
    engine.scenes().set_builder([&](engine::Scene& s) {
      water = &s.create("water");
      auto& trigger = water->add_component<BoxCollider>();
      trigger.is_trigger = true;
      trigger.size = {10, 1, 10};
      water_ear = &water->add_component<Ear>();
      body = &s.create("float");
      body->transform().set_position({0, 3, 0});
      body->add_component<SphereCollider>().radius = 0.5f;
      auto& rb = body->add_component<Rigidbody>();
      rb.use_gravity = false;
      rb.velocity = {0, -50, 0};  // 1 unit per step
      body_ear = &body->add_component<Ear>();
    });
    engine.scenes().load("S");
  }
};

TEST_F(TriggerFixture, ABodyPassingThroughATriggerStaysWhileInsideAndExitsOnce) {
  // Centre at 2, 1 (touches the top at 0.5), 0, -1, -2 (touches the bottom at -0.5 ... no:
  // radius 0.5 reaches -1.5 > -0.5), -3.
  for (int i = 0; i < 6; ++i) world.step(0.02f);
  // The sphere touches the top edge with its centre at 1 and the bottom edge with its centre at
  // -1, and such contact counts as inside. That gives stays at 1, 0 and -1 and the exit at -2; the
  // sixth step shows that the exit is not repeated.
  const std::vector<std::string> body_expected = {"stay water", "stay water", "stay water", "exit water"};
  EXPECT_EQ(body_ear->heard, body_expected);
  const std::vector<std::string> water_expected = {"stay float", "stay float", "stay float", "exit float"};
  EXPECT_EQ(water_ear->heard, water_expected);
}

TEST_F(TriggerFixture, NoEventsWithoutARigidBodyOrForAHiddenCollider) {
  body->get_component<Rigidbody>()->velocity = {};
  body->transform().set_position({0, 0, 0});
  body->get_component<Rigidbody>()->is_kinematic = true;
  world.step(0.02f);
  EXPECT_EQ(body_ear->heard.size(), 1u) << "a kinematic body still counts";
  body->hide();
  world.step(0.02f);
  body->show();
  EXPECT_EQ(water_ear->heard.back(), "exit float") << "hiding the body ends the overlap";
  // Two plain colliders, neither on a body, never trigger.
  engine::Object& stone = water->add_child("stone");
  stone.add_component<BoxCollider>();
  water_ear->heard.clear();
  // The sphere was shown again above and would report a new stay, which would drown the stone's
  // expected silence.
  body->hide();
  world.step(0.02f);
  EXPECT_TRUE(water_ear->heard.empty());
}

TEST_F(TriggerFixture, WorldRayCastsTakeTheNearestColliderOnTheMasksLayers) {
  body->transform().set_position({0, 5, 0});
  body->get_component<SphereCollider>()->layer = 4;
  const Ray down{{0, 10, 0}, {0, -1, 0}};
  auto hit = world.raycast(down, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->object().name(), "float");
  // The sphere's top is at 5.5, so a ray from 10 travels 4.5. No step runs after the move, so the
  // cast has to use the current transform.
  EXPECT_NEAR(hit->hit.distance, 4.5f, 1e-5);
  // Clearing bit 4 leaves the other layers in the mask. The extra argument in the later call lets
  // triggers be hit too.
  hit = world.raycast(down, 100, ~(1u << 4));
  EXPECT_FALSE(hit) << "the water is a trigger and the float's layer is masked out";
  hit = world.raycast(down, 100, ~(1u << 4), true);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->object().name(), "water");
}

}  // namespace
