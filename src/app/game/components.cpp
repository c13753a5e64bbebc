// Registration of the engine's and the game's components.
#include "app/game/components.h"

#include "diag/register.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/register.h"
#include "engine/render/renderers.h"
#include "engine/ui/register.h"
#include "fishing/register.h"
#include "lobby/register.h"
#include "net/dbreq.h"
#include "scenekit/register.h"
#include "screens/register.h"
#include "sea/register.h"
#include "shop/register.h"
#include "signin/server_connect.h"
#include "title/register.h"

namespace app::game {

// Threads the caller's one registry by reference through a fixed row of calls, the engine's four
// modules first and the game's ten after them. Each call goes to a function of the same name, so
// only the namespace tells them apart. The game's calls start with :: because a plain game:: in
// here would mean app::game. A new module needs its header and its call here.
void register_all_components(engine::ComponentRegistry& registry) {
  engine::ui::register_components(registry);
  engine::render::register_components(registry);
  engine::audio::register_components(registry);
  engine::physics::register_components(registry);
  ::game::scenekit::register_components(registry);
  ::game::title::register_components(registry);
  ::game::diag::register_components(registry);
  ::game::net::register_components(registry);
  ::game::sea::register_components(registry);
  ::game::signin::register_components(registry);
  ::game::lobby::register_components(registry);
  ::game::shop::register_components(registry);
  ::game::fishing::register_components(registry);
  ::game::screens::register_components(registry);
}

}  // namespace app::game
