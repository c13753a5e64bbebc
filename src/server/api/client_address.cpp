// Reading the client's address from the peer and X-Forwarded-For, and its per-/64 key.
#include "server/api/client_address.h"

#include "base/text.h"

#include <algorithm>
#include <boost/asio/ip/address.hpp>

namespace server::api {
// Reduces an address to the key that requests are counted under, and picks which address that is.
// client_address passes both the peer and the forwarded entry through address_key, whose empty
// result means "not an address".
std::string address_key(std::string_view text) {
  boost::system::error_code ec;
  const auto address = boost::asio::ip::make_address(std::string(text), ec);
  if (ec) return {};
  if (address.is_v4()) return address.to_string();
  const auto v6 = address.to_v6();
  if (v6.is_v4_mapped()) return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, v6).to_string();
  auto bytes = v6.to_bytes();
  std::fill(bytes.begin() + 8, bytes.end(), 0);
  return boost::asio::ip::address_v6(bytes).to_string() + "/64";
}

std::string client_address(std::string_view peer, const std::vector<std::string_view>& forwarded,
                           const std::vector<std::string>& trusted_proxies) {
  const std::string own = address_key(peer).empty() ? std::string(peer) : address_key(peer);
  // Compares the peer's text as received, not its key, so a trusted proxy must be listed in
  // exactly that spelling.
  if (std::find(trusted_proxies.begin(), trusted_proxies.end(), peer) == trusted_proxies.end()) return own;
  // The rightmost non-empty entry of the last line that has one.
  for (auto line = forwarded.rbegin(); line != forwarded.rend(); ++line) {
    std::string_view list = *line;
    while (!list.empty()) {
      const std::size_t comma = list.rfind(',');
      const std::string_view entry =
          base::trim_blanks(comma == std::string_view::npos ? list : list.substr(comma + 1));
      list = comma == std::string_view::npos ? std::string_view{} : list.substr(0, comma);
      if (entry.empty()) continue;
      const std::string key = address_key(entry);
      // The first non-empty entry decides even when invalid; going further left would reach text
      // the client wrote.
      return key.empty() ? own : key;
    }
  }
  return own;
}

}  // namespace server::api
