// The current game-services client.
#include "net/game_services.h"

namespace game {
namespace {
DesktopGameServices g_desktop;
GameServices* g_current = nullptr;
}  // namespace

GameServices& game_services() { return g_current ? *g_current : g_desktop; }

void set_game_services(GameServices* services) { g_current = services; }

}  // namespace game
