// The title scene's sign-in.
#include "signin/server_connect.h"

#include "engine/audio/audio_backend.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "net/dbreq.h"
#include "net/game_services.h"
#include "state/system_language.h"
#include "state/variables.h"

namespace game {

// Signs the player in when the title scene starts. start restores the stored settings and calls
// SignIn, whose callback leads to on_sign_in; that turns the answer into an id, a name and a
// language code and starts the requests with them. The address helper serves the development
// branch there: it keeps everything up to the last slash, so "a/b.php" becomes
// "a/zof_server_test.php".
std::string test_script_address(std::string_view server_address) {
  const std::size_t slash = server_address.rfind('/');
  const std::string_view base =
      slash == std::string_view::npos ? server_address : server_address.substr(0, slash + 1);
  return std::string(base) + "zof_server_test.php";
}

server_connect::server_connect() {
  expose("SignIn", [this] { SignIn(); });
}

void server_connect::start() {
  engine::Settings& store = engine().settings();
  // Without a stored key the value already in variables stands. Only a stored 0 mutes the sound;
  // other values leave the volume alone.
  if (store.has_key("is_sound")) {
    variables.is_sound = store.get_int("is_sound");
    if (variables.is_sound == 0) engine::audio::set_global_volume(engine(), 0.0f);
  }
  if (store.has_key("is_vibration")) variables.is_vibration = store.get_int("is_vibration");
  // The client is activated before SignIn asks it to authenticate.
  game_services(engine()).activate(true);
  SignIn();
}

void server_connect::SignIn() {
  // The callback may come in a later frame; it is dropped if this component is gone by then.
  std::weak_ptr<void> alive = alive_token();
  game_services(engine()).authenticate([this, alive](bool success) {
    if (!alive.expired()) on_sign_in(success);
  });
}

void server_connect::on_sign_in(bool success) {
  engine::Device& device = engine().device();
  std::string id, name;
  bool development = false;
  if (success) {
    engine::Log::info("signed in with the game-services account");
    engine::Log::debug("인증성공");
    GameServices& services = game_services(engine());
    // A reported success without an authenticated user ends here, with neither request started.
    if (!services.authenticated()) return;
    id = services.user_id();
    name = services.user_name();
  } else {
    // No game-services account (a desktop has none, a new phone may not yet) is no failure.
    engine::Log::info("no game-services account: signing in with this device's install id");
    engine::Log::debug("인증실패");
    switch (device.platform()) {
      case engine::Platform::Android:
      case engine::Platform::IPhone:
      case engine::Platform::Desktop:
        id = device.unique_identifier();
        // The name is built from the id, so id "abc" gives "Gplayerabc".
        name = "Gplayer" + id;
        break;
      case engine::Platform::Editor:
        development = true;
        // The address and the log flag are changed before the requests below are started.
        variables.server_addres = test_script_address(variables.server_addres);
        variables.is_log = true;
        id = name = "1";
        break;
      default:
        return;
    }
  }
  // The development identity gets 23, the code for Korean, whatever the device's language is.
  const int code = development ? 23 : sign_in_language_code(device.system_language());
  start_routine(dbreq::userinfo(id, name, code));
  start_routine(dbreq::hof());
}

namespace signin {
void register_components(engine::ComponentRegistry& registry) {
  registry.add<server_connect>("server_connect");
}
}  // namespace signin

}  // namespace game
