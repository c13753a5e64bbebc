// Buoyancy: a box floats at the depth its weight factor gives, sinks at a factor of 1 or
// less, turns on a wave's slope; dry columns, ignored layers and a second fluid push nothing;
// sample counts follow the quality; the centre-of-mass helper.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "sea/buoyancy_force.h"
#include "sea/fluid_volume.h"
#include "sea/ocean.h"

namespace {

using namespace engine::physics;
using namespace game::sea;

// Floats a box in water by running the engine's real frame loop and physics. A case calls build to
// load a scene with a water trigger and a body, adjusts the BuoyancyForce, advances frames and
// then reads the force's measurements and the Rigidbody's motion. The force learns of its fluid
// through trigger contact, so a frame has to pass after build before GetFluidVolume answers. Each
// build loads a new scene and overwrites the fixture's pointers, so pointers kept from an earlier
// build must not be used.
struct BuoyancyFixture : ::testing::Test {
  engine::Engine engine;
  // Declared after engine because it is constructed from it; members are destroyed in reverse, so
  // the world goes first.
  PhysicsWorld world{engine};
  engine::Object* water = nullptr;
  engine::Object* body = nullptr;
  BoxCollider* water_trigger = nullptr;
  Rigidbody* rb = nullptr;
  BuoyancyForce* buoy = nullptr;
  Ocean* ocean = nullptr;

  // Water: a trigger 200 wide from 20 deep to 10 above the surface at y = 0, with a flat
  // fluid or the sea.
  // Body: a 1 m cube of 1 kg (or `size`) with its centre at `start`.
  void build(bool with_ocean, glm::vec3 start, glm::vec3 size = glm::vec3(1)) {
    // The builder runs later, from load, so the parameters of build are captured by value;
    // references to them would dangle if the scene were loaded again after build returned.
    engine.scenes().set_builder([&, with_ocean, start, size](engine::Scene& s) {
      water = &s.create("water");
      water_trigger = &water->add_component<BoxCollider>();
      water_trigger->is_trigger = true;
      water_trigger->size = {200, 30, 200};
      water_trigger->center = {0, -5, 0};
      if (with_ocean) {
        ocean = &water->add_component<Ocean>();
        water->add_component<OceanFluidVolume>();
      } else {
        water->add_component<FluidVolume>();
      }
      body = &s.create("box");
      body->transform().set_position(start);
      body->add_component<BoxCollider>().size = size;
      rb = &body->add_component<Rigidbody>();
      rb->drag = 0.2f;
      rb->angular_drag = 0.5f;
      buoy = &body->add_component<BuoyancyForce>();
    });
    engine.scenes().load("S");
  }

  // Counts 30 frames to the second, so 6 seconds are 180 calls; a fraction of a frame is cut off.
  void run_seconds(double s) {
    const int frames = static_cast<int>(s * 30);
    for (int i = 0; i < frames; ++i) engine.frame();
  }
};

TEST_F(BuoyancyFixture, AWeightFactorOfTwoFloatsABoxHalfUnderStillWater) {
  build(false, {0, 1.5f, 0});
  buoy->SetWeightFactor(2);
  run_seconds(30);
  ASSERT_EQ(buoy->GetFluidVolume(), water->get_component<FluidVolume>());
  // At rest the push equals the weight, so the share under water is one over the factor: 1/2 here
  // and 1/4 for factor 4 below.
  EXPECT_NEAR(buoy->SubmergedVolume() / buoy->Volume(), 0.5f, 0.005f);
  EXPECT_NEAR(body->transform().position().y, 0.0f, 0.01f);
  EXPECT_TRUE(buoy->IsSubmerged());
  EXPECT_FALSE(buoy->IsCompletelySubmerged());
  // The sample box is grown by 0.01 in width and depth, while the columns are cut to the body's
  // own height of 1, giving 1.01 × 1.01 × 1 = 1.0201.
  EXPECT_NEAR(buoy->Volume(), 1.01f * 1.01f, 1e-3)
      << "columns of the grown sample box through the whole body";
  EXPECT_NEAR(rb->drag, 0.2f + 1.0f, 1e-6) << "the fluid's drag added while submerged";
  // Factor 4: a quarter under.
  buoy->SetWeightFactor(4);
  run_seconds(30);
  EXPECT_NEAR(buoy->SubmergedVolume() / buoy->Volume(), 0.25f, 0.005f);
}

TEST_F(BuoyancyFixture, AtAFactorOfOneOrLessItSinks) {
  for (float factor : {1.0f, 0.5f}) {
    SCOPED_TRACE(factor);
    build(false, {0, 0, 0});
    buoy->SetWeightFactor(factor);
    run_seconds(6);
    // With its centre below -0.5, the top of the 1 m cube is under the surface at y = 0.
    EXPECT_LT(body->transform().position().y, -0.5f) << "wholly under";
    EXPECT_LE(rb->velocity.y, 1e-3f) << "and not coming back up";
  }
}

TEST_F(BuoyancyFixture, AWaveSlopeTurnsALongBody) {
  build(true, {3, 0.7f, 0}, {2, 0.3f, 0.5f});  // y 0.55 .. 0.85; the surface 1 at x = 2, 0.5 at x = 4
  // Silences the other three waves so that wave 0 alone shapes the surface. At x = 2 the water
  // then stands above the body's top of 0.85, and at x = 4 it stays below the underside of 0.55.
  for (int i = 1; i < 4; ++i) ocean->SetWaveScale(i, 0);
  ocean->SetWaveScale(0, 1);
  ocean->SetWaveSpeed(0, 0);  // crest standing at x = 2, falling towards x = 6
  buoy->SetWeightFactor(2);
  // Without gravity, the water's impulses are the only thing that can turn the body.
  rb->use_gravity = false;
  for (int i = 0; i < 4; ++i) engine.frame();  // finds the fluid, then is pushed
  ASSERT_TRUE(buoy->IsSubmerged());
  // The crest side (low x) is deeper, gets the larger impulses and rises: a turn about −z.
  EXPECT_LT(rb->angular_velocity.z, -0.01f);
  const auto& v = buoy->SampleVolumes();
  EXPECT_GT(v.front(), v.back()) << "column (0, 0) under the crest holds more than the far one";
}

TEST_F(BuoyancyFixture, AColumnWhoseUndersideIsAtTheSurfaceGetsNothing) {
  build(false, {0, 5, 0});
  rb->use_gravity = false;
  engine.frame();
  // Put the fluid in by hand and measure a box from y = 0 (the surface) to 1.
  buoy->on_trigger_stay(*water_trigger);
  body->transform().set_position({0, 0.5f, 0});
  const Aabb box{{-0.6f, 0, -0.6f}, {0.6f, 1, 0.6f}};
  // The last two arguments are the column widths. The box is 1.2 wide and the default quality has
  // 8 samples a side, so each column measures 1.2 / 8 = 0.15.
  buoy->CalculateVolumeAndSubmergedVolume(box, 0.15f, 0.15f);
  EXPECT_FALSE(buoy->IsSubmerged());
  for (float s : buoy->SampleVolumes()) EXPECT_LE(s, 0.0f);
  buoy->ApplyImpulses(box, 0.15f, 0.15f);
  world.step(0.02f);
  // Exact equality works because gravity is off: a single impulse, however small, would leave a
  // trace in the velocity after the step.
  EXPECT_EQ(rb->velocity, glm::vec3(0));
}

TEST_F(BuoyancyFixture, FluidsOnIgnoredLayersAndASecondFluidAreIgnored) {
  build(false, {0, 0, 0});
  water_trigger->layer = 4;
  // The argument is a bit mask, not a layer number: layer 4 is bit 4, the value 16.
  buoy->SetIgnoreLayers(1u << 4);
  buoy->SetWeightFactor(2);
  run_seconds(1);
  EXPECT_EQ(buoy->GetFluidVolume(), nullptr);
  EXPECT_LT(rb->velocity.y, -5.0f) << "falling freely";

  build(false, {0, 0, 0});
  engine.frame();
  FluidVolume* first = water->get_component<FluidVolume>();
  ASSERT_EQ(buoy->GetFluidVolume(), first);
  engine::Object& pool = engine.scenes().active()->create("pool");
  auto& t = pool.add_component<BoxCollider>();
  t.is_trigger = true;
  t.size = {10, 10, 10};
  pool.add_component<FluidVolume>();
  engine.frame();
  EXPECT_EQ(buoy->GetFluidVolume(), first) << "the first fluid stays until it is left";
  // Hiding the water ends its contact. The pool already surrounds the body, so the following
  // frames can let go of the first fluid and take the second.
  water->hide();
  engine.frame();
  engine.frame();
  EXPECT_EQ(buoy->GetFluidVolume(), pool.get_component<FluidVolume>());
}

TEST_F(BuoyancyFixture, QualityPicksTheSampleGridAndSamplesMakeItCustom) {
  build(false, {0, 0, 0});
  EXPECT_EQ(buoy->Quality(), BuoyancyQuality::Medium);
  EXPECT_EQ(buoy->Samples(), 8);
  buoy->SetQuality(BuoyancyQuality::High);
  EXPECT_EQ(buoy->Samples(), 16);
  // Samples counts one side of a square grid, so 16 samples give 16 × 16 = 256 columns.
  EXPECT_EQ(buoy->SampleVolumes().size(), 256u);
  buoy->SetQuality(BuoyancyQuality::Low);
  EXPECT_EQ(buoy->Samples(), 3);
  // Zero is raised to 1, which keeps at least one column, and setting samples directly switches
  // the quality to Custom.
  buoy->SetSamples(0);
  EXPECT_EQ(buoy->Samples(), 1);
  EXPECT_EQ(buoy->Quality(), BuoyancyQuality::Custom);
  EXPECT_EQ(buoy->SampleIntersections().size(), 1u);
  buoy->SetQuality(static_cast<BuoyancyQuality>(7));
  EXPECT_EQ(buoy->Quality(), BuoyancyQuality::Custom) << "clamped to 0..3";
  EXPECT_THROW(buoy->configure({{"Quality", "Ultra"}}), std::invalid_argument);
}

TEST_F(BuoyancyFixture, NoColliderOrNoFluidMeansNoForceAndAZeroedState) {
  build(false, {0, 50, 0});  // far above the water's trigger
  buoy->SetWeightFactor(2);
  rb->drag = 0;
  int steps = 0;
  for (int i = 0; i < 15; ++i) {
    engine.frame();
    // A frame of 1/30 s holds about 1.67 fixed steps of 0.02 s, so some frames run one step and
    // others two. The steps are summed instead of assumed, because the expected speed below
    // depends on their exact number.
    steps += engine.clock().fixed_steps_due();
  }
  EXPECT_EQ(buoy->GetFluidVolume(), nullptr);
  EXPECT_EQ(buoy->Volume(), 0);
  EXPECT_FALSE(buoy->IsSubmerged());
  EXPECT_NEAR(rb->velocity.y, -9.81f * 0.02f * static_cast<float>(steps), 1e-3) << "gravity alone";
  EXPECT_TRUE(buoy->DebugCubes().empty());
}

TEST_F(BuoyancyFixture, TheDebugViewShowsTheSampleBoxAndWetColumnsInRed) {
  build(false, {0, 0, 0});
  buoy->SetDebugVisualization(true);
  buoy->SetQuality(BuoyancyQuality::Low);
  engine.frame();
  engine.frame();
  const auto cubes = buoy->DebugCubes();
  // One wire box for the sampled bounds, then 3 × 3 columns at Low quality.
  ASSERT_EQ(cubes.size(), 1u + 9u);
  EXPECT_TRUE(cubes[0].wire);
  EXPECT_EQ(cubes[0].color, glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(cubes[1].color, glm::vec4(1, 0, 0, 0.2f)) << "a wet column";
}

TEST(SetCenterOfMassTest, PlacesTheBodysCentreOfMassAtStart) {
  engine::Engine engine;
  Rigidbody* rb = nullptr;
  SetCenterOfMass* com = nullptr;
  engine.scenes().set_builder([&](engine::Scene& s) {
    engine::Object& o = s.create("float");
    o.transform().set_position({1, 2, 3});
    o.add_component<BoxCollider>();
    rb = &o.add_component<Rigidbody>();
    com = &o.add_component<SetCenterOfMass>();
    com->configure({{"desiredCenterOfMass", {0, -0.4, 0}}});
  });
  engine.scenes().load("S");
  // Loading builds the object but does not start the component; the first frame does, and only
  // then does the configured centre apply.
  EXPECT_EQ(rb->center_of_mass(), glm::vec3(0)) << "the collider's centre until start";
  engine.frame();
  EXPECT_EQ(rb->center_of_mass(), glm::vec3(0, -0.4f, 0));
  const auto view = com->DebugView();
  // The view is in world space: the object's height of 2 plus the offset of -0.4 gives 1.6.
  EXPECT_NEAR(glm::length(view.center - glm::vec3(1, 1.6f, 3)), 0, 1e-5);
  EXPECT_EQ(view.radius, 0.25f);
  EXPECT_THROW(com->configure({{"desiredCenterOfMass", {0, 1}}}), std::invalid_argument);
}

}  // namespace
