// Parsing of listen addresses.
#include "server/api/listen_address.h"

#include <boost/asio/ip/address.hpp>
#include <cstdlib>
#include <stdexcept>

namespace server::api {

// Splits HOST:PORT at the last colon, so "[::1]:8080" gives host "::1" and port 8080, and throws
// with the option's name in the message when either part is missing or the port is not within 0 to
// 65535.
ListenAddress parse_listen_address(const std::string& text, std::string_view option) {
  const std::string name(option);
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == text.size())
    throw std::runtime_error(name + " must be HOST:PORT, e.g. 127.0.0.1:8080, not \"" + text + "\"");
  std::string host = text.substr(0, colon);
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  const std::string port_text = text.substr(colon + 1);
  char* end = nullptr;
  const long port = std::strtol(port_text.c_str(), &end, 10);
  if (*end != '\0' || port < 0 || port > 65535)
    throw std::runtime_error(name + " has a bad port \"" + port_text + "\"");
  return {host, static_cast<std::uint16_t>(port)};
}

bool is_loopback_host(const std::string& host) {
  boost::system::error_code ec;
  const auto address = boost::asio::ip::make_address(host, ec);
  // Only literal addresses parse and no name is looked up, so "localhost" gives false.
  return !ec && address.is_loopback();
}

}  // namespace server::api
