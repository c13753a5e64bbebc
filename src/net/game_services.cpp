// Each engine's game-services client.
#include "net/game_services.h"

#include "engine/core/engine.h"

namespace game {
namespace {
// The engine's service: the client set for it, else its desktop one.
struct GameServicesSlot {
  DesktopGameServices desktop;
  GameServices* set = nullptr;
};
}  // namespace

GameServices& game_services(engine::Engine& engine) {
  GameServicesSlot& slot = engine.services().get<GameServicesSlot>();
  return slot.set ? *slot.set : slot.desktop;
}

void set_game_services(engine::Engine& engine, GameServices* services) {
  engine.services().get<GameServicesSlot>().set = services;
}

}  // namespace game
