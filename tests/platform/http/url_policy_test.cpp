// Which addresses the transport accepts: https anywhere, plain http only to 127.0.0.1.
#include "platform/http/url_policy.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: an address, and whether refusal_reason must come back empty for it.
struct Case {
  const char* url;
  bool allowed;
};

TEST(UrlPolicy, HttpsAnywhereHttpOnlyToLoopback) {
  const Case cases[] = {
      {"https://game.example.com/zof_server.php", true},
      {"https://127.0.0.1:8443/zof_server.php", true},
      {"http://127.0.0.1:8080/zof_server.php", true},
      {"http://game.example.com/zof_server.php", false},
      {"http://localhost:8080/zof_server.php", false},
      {"http://127.0.0.1.example.com/zof_server.php", false},
      {"http://10.0.0.1/zof_server.php", false},
      {"ftp://127.0.0.1/zof_server.php", false},
      {"file:///etc/passwd", false},
      {"no address at all", false},
      {"", false},
  };
  for (const auto& c : cases) {
    auto reason = platform::http::refusal_reason(c.url);
    // An empty optional means the address is accepted, hence the negation.
    EXPECT_EQ(!reason.has_value(), c.allowed) << c.url << (reason ? " -> " + *reason : "");
    if (reason) {
      EXPECT_FALSE(reason->empty());
    }
  }
}

TEST(UrlPolicy, RefusalSaysWhatToDo) {
  auto reason = platform::http::refusal_reason("http://game.example.com/zof_server.php");
  // Stops here on an empty optional, which the next lines would dereference.
  ASSERT_TRUE(reason);
  EXPECT_NE(reason->find("127.0.0.1"), std::string::npos);
  EXPECT_NE(reason->find("https://"), std::string::npos);
}

}  // namespace
