// server_connect: the title scene's sign-in. Restores the stored sound and vibration settings,
// signs in with the game-services client and, when that fails, with the device's identity
// (phones and desktop builds) or the development identity (the development environment, which
// also switches to the test script and turns logging on); then starts userinfo and hof.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/device.h"

namespace game {

class server_connect : public engine::Component {
 public:
  server_connect();
  std::string_view type_name() const override { return "server_connect"; }
  void start() override;

  // Asks the game-services client to authenticate the local user.
  void SignIn();

 private:
  void on_sign_in(bool success);
};

// The test script beside `server_address`: its last path segment becomes "zof_server_test.php".
std::string test_script_address(std::string_view server_address);

namespace signin {
// Registers "server_connect".
void register_components(engine::ComponentRegistry& registry);
}  // namespace signin

}  // namespace game
