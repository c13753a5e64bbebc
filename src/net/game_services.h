// The game-services sign-in client (a phone's Google Play Games account): activate it,
// authenticate the local user, then read whether the user is authenticated, the id and the
// name. Desktop builds have no such account: their client always reports failure, so the
// sign-in falls back to the device's own identity.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Engine;
}

namespace game {

class GameServices {
 public:
  virtual ~GameServices() = default;
  virtual void activate(bool debug_log) = 0;
  // Calls `done` with the result, at once or in a later frame on the game thread.
  virtual void authenticate(std::function<void(bool success)> done) = 0;
  virtual bool authenticated() const = 0;
  virtual std::string user_id() const = 0;
  virtual std::string user_name() const = 0;
};

class DesktopGameServices : public GameServices {
 public:
  void activate(bool) override {}
  void authenticate(std::function<void(bool)> done) override { done(false); }
  bool authenticated() const override { return false; }
  std::string user_id() const override { return {}; }
  std::string user_name() const override { return {}; }
};

// The client the sign-in of `engine` uses: the engine's own DesktopGameServices unless
// another is set (the caller keeps it alive while set; nullptr goes back to the desktop one).
GameServices& game_services(engine::Engine& engine);
void set_game_services(engine::Engine& engine, GameServices* services);

}  // namespace game
