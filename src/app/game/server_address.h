// The game's address on a server from what a player gives --server: the server's base address
// (what saltline-server prints when it starts) or the full address of its game script.
#pragma once

#include <string>
#include <string_view>

namespace app::game {

inline constexpr std::string_view kGameScriptPath = "/zof_server.php";

// `url` with the game script's path added when it names no path ("http://127.0.0.1:8080" or
// "https://host/"); any other address is kept as given.
std::string game_address(std::string_view url);

}  // namespace app::game
