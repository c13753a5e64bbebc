// The shipped tables under assets/tables pass the game-data check; every problem is listed.
#include <gtest/gtest.h>

#include "data/check/data_check.h"
#include "engine/core/resources.h"

namespace {

TEST(ShippedTables, PassTheGameDataCheck) {
  const std::vector<std::string> problems = data::check_game_data(engine::Resources::from_environment());
  std::string listed;
  for (const std::string& problem : problems) listed += "\n  " + problem;
  EXPECT_TRUE(problems.empty()) << problems.size() << " problem(s) in the shipped tables:" << listed;
}

}  // namespace
