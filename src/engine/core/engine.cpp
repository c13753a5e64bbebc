// The frame loop.
#include "engine/core/engine.h"

#include <algorithm>

namespace engine {

Engine::Engine(EngineConfig config)
    : clock_(config.clock_mode),
      random_(config.seed),
      resources_(std::move(config.resources)),
      settings_(config.settings ? std::move(config.settings) : std::make_unique<Settings>()),
      device_(config.device ? std::move(config.device) : std::make_unique<HeadlessDevice>(*settings_)),
      scenes_(*this) {}

Engine::~Engine() = default;

void Engine::remove_system(FrameSystem& system) { std::erase(systems_, &system); }

void Engine::for_each_live_component(void (Component::*callback)()) {
  struct Live {
    std::weak_ptr<void> alive;
    Component* component;
  };
  std::vector<Live> live;
  scenes_.visit([&](Object& o) {
    for (auto& c : o.components())
      if (c->active_) live.push_back({c->alive_token(), c.get()});
  });
  for (auto& l : live) {
    if (l.alive.expired() || !l.component->active_) continue;
    // A resource the component cannot load ends this call only; the game goes on.
    try {
      if (!l.component->started_) {
        l.component->started_ = true;
        l.component->start();
        if (l.alive.expired() || !l.component->active_) continue;
      }
      if (callback) (l.component->*callback)();
    } catch (const ResourceError& e) {
      load_failures_.report(std::string(l.component->type_name()) + ": " + e.what());
    }
  }
}

void Engine::frame() {
  in_frame_ = true;
  scenes_.set_in_frame(true);
  clock_.begin_frame();
  scheduler_.set_now(clock_.time_since_start());

  // 1. Input.
  input_.begin_frame();
  for (auto* s : systems_) s->on_input(input_);
  // Components shown since the last frame start before anything else runs.
  for_each_live_component(nullptr);

  // 2. Fixed steps.
  for (int i = 0; i < clock_.fixed_steps_due(); ++i) {
    for_each_live_component(&Component::fixed_update);
    for (auto* s : systems_) s->on_fixed_step(Clock::kFixedStepS);
  }

  // 3. Per-frame updates.
  for_each_live_component(&Component::update);
  for (auto* s : systems_) s->on_after_update();

  // 4. Scheduled calls.
  scheduler_.run_due(clock_.time_since_start());

  // 5. Finished requests, then the routines waiting for them.
  for (auto* s : systems_) s->on_poll();
  routines_.resume_ready([this](const std::string& what) { load_failures_.report(what); });

  // 6. Drawing.
  for (auto* s : systems_) s->on_draw();

  // 7. Scene load asked for during the frame; objects destroyed during it.
  scenes_.set_in_frame(false);
  in_frame_ = false;
  scenes_.end_of_frame();
  for (auto* s : systems_) s->on_end_frame();
}

}  // namespace engine
