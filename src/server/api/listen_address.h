// HOST:PORT listen addresses ("127.0.0.1:8080", "[::1]:0"), parsed with errors that say what
// to write instead.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace server::api {

struct ListenAddress {
  std::string host;  // an IP address, without brackets
  std::uint16_t port = 0;
};

// `option` names the setting in the error ("--listen").
ListenAddress parse_listen_address(const std::string& text, std::string_view option);
bool is_loopback_host(const std::string& host);

}  // namespace server::api
