// The address the per-address limits count: the balancer's rightmost X-Forwarded-For entry over
// every line, valid addresses only, IPv6 per /64.
#include "server/api/client_address.h"

#include <gtest/gtest.h>

namespace server::api {
namespace {

TEST(ClientAddress, TheRightmostValidEntryOfATrustedBalancer) {
  const std::vector<std::string> trusted = {"10.0.0.1"};
  struct Case {
    const char* peer;
    std::vector<std::string_view> lines;
    const char* counted;
  };
  const std::vector<Case> cases = {
      {"10.0.0.1", {"198.51.100.7"}, "198.51.100.7"},
      {"10.0.0.1", {"1.1.1.1, 198.51.100.7"}, "198.51.100.7"},
      {"10.0.0.1", {"1.1.1.1", "198.51.100.7"}, "198.51.100.7"},
      {"10.0.0.1", {" 198.51.100.7 ,  "}, "198.51.100.7"},
      {"10.0.0.1", {"198.51.100.7", ""}, "198.51.100.7"},
      {"10.0.0.1", {"1.1.1.1, x1"}, "10.0.0.1"},
      {"10.0.0.1", {}, "10.0.0.1"},
      {"10.0.0.1", {"2001:db8:1:2:aaaa::1"}, "2001:db8:1:2::/64"},
      {"10.0.0.1", {"::ffff:198.51.100.7"}, "198.51.100.7"},
      {"192.0.2.9", {"198.51.100.7"}, "192.0.2.9"},
      {"2001:db8:5:6::9", {}, "2001:db8:5:6::/64"},
  };
  for (const Case& c : cases) EXPECT_EQ(client_address(c.peer, c.lines, trusted), c.counted) << c.peer;
}

}  // namespace
}  // namespace server::api
