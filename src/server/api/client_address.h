// The address a request is counted under for the per-address limits: the peer's, or behind a
// trusted load balancer the address that balancer appended to X-Forwarded-For (the rightmost
// entry over every header line, since the client writes whatever it likes before it); only a
// valid IP address counts, and IPv6 addresses count per /64, the block one subscriber holds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace server::api {

// `forwarded` holds the X-Forwarded-For header lines in the order received. Falls back to the
// peer when the peer is not trusted or the rightmost entry is not an address.
std::string client_address(std::string_view peer, const std::vector<std::string_view>& forwarded,
                           const std::vector<std::string>& trusted_proxies);

// "1.2.3.4" as it is, an IPv4-mapped IPv6 address as its IPv4 one, any other IPv6 address as
// its /64 ("2001:db8:1:2::/64"); "" when `text` is not an address.
std::string address_key(std::string_view text);

}  // namespace server::api
