// One run of the game: the engine with its settings store, device and clock, the UI event
// system, the physics world, the scene files, and the services a backend adds (the window, the server
// connection). start() opens the title scene; frame() runs one frame and lets requests in
// flight settle.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/game/options.h"
#include "app/scenario/script.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/event_system.h"

namespace app::game {

inline constexpr const char* kFirstScene = "Start_scene";
inline constexpr const char* kAppDataName = "saltline";  // folder in the user's data folder
inline constexpr const char* kSettingsFileName = "settings.json";
inline constexpr const char* kFpsOverlayName = "fps_overlay";  // kept object carrying show_fps

// Makes the device of a run; it answers the install id from `settings`.
using DeviceFactory = std::function<std::unique_ptr<engine::Device>(engine::Settings& settings)>;

class GameSession {
 public:
  GameSession(const GameOptions& options, const DeviceFactory& make_device);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  engine::Engine& engine() { return *engine_; }
  engine::ui::EventSystem& events() { return *events_; }
  engine::physics::PhysicsWorld& physics() { return *physics_; }

  // Called at the end of every frame, in the order added (the transport waits there for
  // requests in flight).
  void add_settle_hook(std::function<void()> hook) { settle_hooks_.push_back(std::move(hook)); }
  void settle();

  // Opens the first scene.
  void start();
  // Runs one frame, then settles.
  void frame();
  bool quit_requested() { return engine_->device().quit_requested(); }

 private:
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::ui::EventSystem> events_;
  std::unique_ptr<engine::physics::PhysicsWorld> physics_;
  std::vector<std::function<void()>> settle_hooks_;
};

// Runs the scenario steps against the session (`screenshot` writes the window's frame, or is
// empty in a headless run); returns the scenario exit code.
int run_script(GameSession& session, const std::vector<scenario::Step>& steps, const std::string& name,
               std::function<std::string(const std::string& file)> screenshot);

}  // namespace app::game
