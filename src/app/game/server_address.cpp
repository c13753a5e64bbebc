// Completing a server's base address with the game script's path.
#include "app/game/server_address.h"

namespace app::game {

std::string game_address(std::string_view url) {
  const std::size_t scheme_end = url.find("://");
  if (scheme_end == std::string_view::npos) return std::string(url);
  const std::size_t path_at = url.find_first_of("/?#", scheme_end + 3);
  const std::string_view host = url.substr(0, path_at);
  const std::string_view rest = path_at == std::string_view::npos ? std::string_view{} : url.substr(path_at);
  // The path runs up to a query or a fragment.
  const std::string_view path = rest.substr(0, rest.find_first_of("?#"));
  if (!path.empty() && path != "/") return std::string(url);
  return std::string(host) + std::string(kGameScriptPath) + std::string(rest.substr(path.size()));
}

}  // namespace app::game
