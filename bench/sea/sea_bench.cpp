// sea_bench (Google Benchmark): the CPU wave height, one fixed step of a float riding the
// waves with buoyancy at Medium and High quality, and one frame of the sea test scene at
// 720 × 1280 against an empty frame (counter "vs_empty"). Run with SDL_VIDEODRIVER=offscreen.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include <epoxy/gl.h>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/register.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderers.h"
#include "engine/scenefile/scenefile.h"
#include "platform/sdl/sdl_platform.h"
#include "scenekit/register.h"
#include "sea/buoyancy_force.h"
#include "sea/fluid_volume.h"
#include "sea/ocean.h"
#include "sea/register.h"
#include "state/loaders.h"
#include "state/variables.h"

namespace {

using game::sea::BuoyancyQuality;

// Times GetHeightAt alone: the wave parameters are set once, before the loop, and no scene is
// loaded or frame drawn.
void BM_GetHeightAt(benchmark::State& state) {
  engine::Engine engine;
  engine::Object sea(engine, "Ocean");
  auto& ocean = sea.add_component<game::sea::Ocean>();
  ocean.UpdateParams(1.7f);
  glm::vec3 p(3.1f, 0, -7.4f);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ocean.GetHeightAt(p));
    // The point drifts so that successive queries differ: after 1,000 iterations x has gone from
    // 3.1 to about 373.
    p.x += 0.37f;
    p.z += 0.11f;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetHeightAt);

// A float (0.2 × 0.6 × 0.2 m, 50 g) riding the default waves, as the fishing scene's.
void BM_FloatFixedStep(benchmark::State& state) {
  engine::Engine engine;
  engine::physics::PhysicsWorld world(engine);
  // Filled in by the scene builder, which runs during load() below; it must not be used before
  // that.
  game::sea::BuoyancyForce* buoy = nullptr;
  engine.scenes().set_builder([&](engine::Scene& s) {
    engine::Object& water = s.create("Ocean");
    auto& trigger = water.add_component<engine::physics::BoxCollider>();
    trigger.is_trigger = true;
    trigger.size = {2000, 60, 2000};
    // With a height of 60 centred at -25, the trigger spans y from -55 to 5, so it reaches 5 m
    // above y = 0 and leaves room for wave crests.
    trigger.center = {0, -25, 0};
    water.add_component<game::sea::Ocean>();
    water.add_component<game::sea::OceanFluidVolume>();
    engine::Object& f = s.create("buoy");
    f.transform().set_position({0, 1, 8});
    f.add_component<engine::physics::BoxCollider>().size = {0.2f, 0.6f, 0.2f};
    auto& rb = f.add_component<engine::physics::Rigidbody>();
    rb.mass = 0.05f;
    rb.drag = 0.5f;
    buoy = &f.add_component<game::sea::BuoyancyForce>();
    buoy->SetWeightFactor(2.4f);
  });
  engine.scenes().load("bench");
  for (int i = 0; i < 60; ++i) engine.frame();  // in the water and settled
  // The quality is changed only after the float has settled, so both runs settle under the same
  // starting quality.
  buoy->SetQuality(static_cast<BuoyancyQuality>(state.range(0)));
  for (auto _ : state) {
    // The buoyancy update and the physics step are called directly, which keeps the rest of a
    // frame out of the timing. The update comes first so that the step can act on its forces.
    buoy->fixed_update();
    world.step(0.02f);
  }
  if (!buoy->IsSubmerged()) state.SkipWithError("the float is not in the water");
  // Per cent of the 20 ms step: 100 × (seconds per step) / 0.02.
  state.counters["share_of_20ms_step_%"] =
      benchmark::Counter(static_cast<double>(state.iterations()) / 5000.0,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// The enum value travels as the benchmark's argument and is cast back through range(0). The share
// counter is an inverted rate, 5000 × seconds per step, so a step of 10 µs reads as 0.05 per cent.
BENCHMARK(BM_FloatFixedStep)->Arg(static_cast<int>(BuoyancyQuality::Medium))->ArgName("Medium");
BENCHMARK(BM_FloatFixedStep)->Arg(static_cast<int>(BuoyancyQuality::High))->ArgName("High");

// One window for the frame benchmarks.
struct Window {
  // Declared first because the physics and the window are built from it; members are destroyed in
  // reverse order, so the engine goes last.
  engine::Engine engine;
  engine::physics::PhysicsWorld physics{engine};
  std::unique_ptr<platform::sdl::SdlPlatform> window;
  Window() {
    // The zero keeps a driver already set in the environment. Both variables have to be in place
    // before the platform is constructed.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::sdl::PlatformOptions o;
    o.window = {720, 1280, "sea_bench", true};
    o.sound = false;
    window = std::make_unique<platform::sdl::SdlPlatform>(o, engine.resources());
    window->attach(engine);
    auto& registry = engine.services().get<engine::ComponentRegistry>();
    engine::render::register_components(registry);
    engine::physics::register_components(registry);
    game::scenekit::register_components(registry);
    game::sea::register_components(registry);
    game::load_all_tables_but_strings(engine.resources());
    game::variables.now_time = 6;
    // Installed once the registry has its component types, so that scene files can be built from
    // them.
    engine::scenefile::install(engine, registry);
  }
  ~Window() { window->detach(); }
  // Mean milliseconds of `frames` frames, each finished on the GPU.
  double time_frames(int frames) {
    for (int i = 0; i < 10; ++i) engine.frame();
    // Waits for the warm-up frames to finish drawing, so that their leftover work is not counted
    // in the timed ones.
    glFinish();
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
      engine.frame();
      glFinish();
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / frames;
  }
};

Window& window() {
  // Built on first use, so the height and float benchmarks run without opening a window, and then
  // shared by both frame benchmarks.
  static Window w;
  return w;
}

void BM_EmptyFrame(benchmark::State& state) {
  Window& w = window();
  w.engine.scenes().set_builder([](engine::Scene&) {});
  w.engine.scenes().load("empty");
  // Lets the newly loaded scene start outside the timing.
  w.engine.frame();
  for (auto _ : state) {
    w.engine.frame();
    glFinish();
  }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

// Measures an empty frame first, in the same window, then the sea scene, so that the ratio
// compares like with like. Google Benchmark may call this function several times, and each call
// takes a fresh baseline.
void BM_SeaTestFrame(benchmark::State& state) {
  Window& w = window();
  w.engine.scenes().set_builder([](engine::Scene&) {});
  w.engine.scenes().load("empty");
  const double empty_ms = w.time_frames(60);
  // The empty builder set above replaced the scene-file one, so it is installed again before a
  // scene is loaded by name.
  engine::scenefile::install(w.engine, w.engine.services().get<engine::ComponentRegistry>());
  w.engine.scenes().load("Sea_test");
  w.engine.frame();
  for (int i = 0; i < 10; ++i) w.engine.frame();
  double total_ms = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    w.engine.frame();
    glFinish();
    // The total is kept by hand because the ratio below needs it: 600 ms over 100 iterations is 6
    // ms a frame, and against an empty frame of 0.5 ms vs_empty is 12.
    total_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  }
  state.counters["empty_ms"] = empty_ms;
  state.counters["vs_empty"] = total_ms / static_cast<double>(state.iterations()) / empty_ms;
}
BENCHMARK(BM_SeaTestFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
