// Log lines written by many threads at once stay whole: each is one write, so no line starts
// inside another ("error: error: storage ...").
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "base/log.h"
#include "server/api/server_log.h"

namespace server::test {
namespace {

// Puts the base logger and the server logger through the same load: eight threads write 500
// numbered lines each while stderr is captured, and the captured text is then split at newlines,
// counted and matched against the logger's prefix and message.
TEST(LogLines, ConcurrentLinesNeverInterleave) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> write;
    std::string prefix;
  };
  const std::vector<Case> cases = {
      {"the base log", [](const std::string& line) { base::Log::error(line); }, "error: "},
      {"the server log", [](const std::string& line) { api::log_line(api::LogLevel::error, line); },
       "saltline-server error: "},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
      threads.emplace_back([&, t] {
        for (int i = 0; i < 500; ++i)
          c.write("storage failure in buy: thread " + std::to_string(t) + " line " + std::to_string(i));
      });
    // Every thread must end before the capture is read, or late lines would be missed. The lambdas
    // also use c by reference, so they may not outlive this iteration.
    for (auto& t : threads) t.join();
    std::istringstream out(testing::internal::GetCapturedStderr());
    const std::regex whole(c.prefix + "storage failure in buy: thread [0-7] line [0-9]+");
    // Merged lines such as "error: error: ..." followed by an empty one keep the count at 4000, so
    // the pattern has to catch them.
    int lines = 0, broken = 0;
    for (std::string line; std::getline(out, line); ++lines)
      if (!std::regex_match(line, whole)) ++broken;
    EXPECT_EQ(lines, 8 * 500) << c.what;
    EXPECT_EQ(broken, 0) << c.what;
  }
}

}  // namespace
}  // namespace server::test
