// --server takes the address saltline-server prints as well as its game script's address.
#include <gtest/gtest.h>

#include "app/game/server_address.h"

namespace app::game {
namespace {

// An empty path or a lone "/" gets the script name, placed before any query, so "/?x=1" becomes
// "/zof_server.php?x=1". Any other path, and text that is no address, must come back unchanged.
TEST(ServerAddress, ABaseAddressGetsTheGameScriptAndAFullOneStays) {
  const std::pair<const char*, const char*> cases[] = {
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080/zof_server.php"},
      {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/zof_server.php"},
      {"https://fish.example", "https://fish.example/zof_server.php"},
      {"https://fish.example/?x=1", "https://fish.example/zof_server.php?x=1"},
      {"http://[::1]:8080", "http://[::1]:8080/zof_server.php"},
      {"http://127.0.0.1:8080/zof_server.php", "http://127.0.0.1:8080/zof_server.php"},
      {"https://fish.example/game/zof_server.php", "https://fish.example/game/zof_server.php"},
      {"https://fish.example/other", "https://fish.example/other"},
      {"not an address", "not an address"},
  };
  // EXPECT lets the later rows run after a mismatch, and the streamed input tells which row
  // failed.
  for (const auto& [given, used] : cases) EXPECT_EQ(game_address(given), used) << given;
}

}  // namespace
}  // namespace app::game
