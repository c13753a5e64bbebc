// The engine: owns the services a component reaches (scenes, scheduler, clock, input,
// random, resources, settings, device, routines, and the optional ones by type in
// services()) and runs one frame in a fixed order:
// input, fixed steps, per-frame updates, due scheduled calls, finished requests and their
// routines, drawing, then a scene load asked for during the frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/core/input.h"
#include "engine/core/load_failures.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"
#include "engine/core/services.h"
#include "engine/core/settings.h"

namespace engine {

// A backend that takes part in the frame (window and input, physics, transport, renderer).
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void on_input(Input&) {}                // step 1
  virtual void on_fixed_step(double /*dt_s*/) {}  // step 2, after the components' fixed steps
  virtual void on_after_update() {}               // after step 3 (UI event processing, layout)
  virtual void on_poll() {}                       // step 5, before routines resume
  virtual void on_draw() {}                       // step 6
  virtual void on_end_frame() {}                  // after step 7
};

struct EngineConfig {
  Clock::Mode clock_mode = Clock::Mode::Virtual;
  std::uint64_t seed = 5489u;
  Resources resources = Resources::from_environment();
  std::unique_ptr<Settings> settings = std::make_unique<Settings>();
  // Made from `settings` when left empty (a HeadlessDevice).
  std::unique_ptr<Device> device;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  SceneManager& scenes() { return scenes_; }
  Scheduler& scheduler() { return scheduler_; }
  Clock& clock() { return clock_; }
  Input& input() { return input_; }
  Random& random() { return random_; }
  const Resources& resources() const { return resources_; }
  Settings& settings() { return *settings_; }
  Device& device() { return *device_; }
  RoutineRunner& routines() { return routines_; }
  // Optional services, one per type (camera hooks, the event system, the HTTP client, ...).
  Services& services() { return services_; }
  const Services& services() const { return services_; }
  // Scenes and resources that could not be loaded during a frame (the game goes on).
  LoadFailures& load_failures() { return load_failures_; }

  void add_system(FrameSystem& system) { systems_.push_back(&system); }
  void remove_system(FrameSystem& system);
  // The first added system of kind T (the physics world, the UI event system), or nullptr.
  template <class T>
  T* find_system() const {
    for (FrameSystem* s : systems_)
      if (auto* t = dynamic_cast<T*>(s)) return t;
    return nullptr;
  }

  // Runs one frame.
  void frame();
  bool in_frame() const { return in_frame_; }

 private:
  void for_each_live_component(void (Component::*callback)());

  Clock clock_;
  Random random_;
  Resources resources_;
  std::unique_ptr<Settings> settings_;
  std::unique_ptr<Device> device_;
  Input input_;
  Scheduler scheduler_;
  RoutineRunner routines_;
  LoadFailures load_failures_;
  std::vector<FrameSystem*> systems_;
  bool in_frame_ = false;
  Services services_;
  SceneManager scenes_;  // last: its objects are destroyed before the services they use
};

}  // namespace engine
