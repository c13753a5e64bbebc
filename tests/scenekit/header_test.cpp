// The header counters: coins and the landing nets and sushi held, with thousands separators
// once a count passes 999, and a count the server wrote as something else kept as it stands.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "scenekit/header.h"
#include "scenekit/objects.h"
#include "state/variables.h"

namespace {

namespace scenekit = game::scenekit;

struct HeaderTest : ::testing::Test {
  engine::Engine engine;

  void SetUp() override {
    game::reset_variables();
    engine.scenes().set_builder([](engine::Scene& s) {
      engine::Object& canvas = s.create("Canvas");
      for (const char* name : {"my_coin", "net_num", "sushi_num"})
        canvas.add_child(name).add_component<engine::ui::Text>();
    });
    engine.scenes().load("S");
  }
  void TearDown() override { game::reset_variables(); }
  std::string text(const char* name) { return scenekit::text_of(scenekit::find(engine, name)); }
};

TEST_F(HeaderTest, CountsPastNineHundredNinetyNineAreGrouped) {
  struct Case {
    int coins;
    std::vector<std::string> etc;
    const char *coin_text, *nets, *sushi;
  } cases[] = {
      {3000, {"3", "10"}, "3,000", "3", "10"},
      {1234567, {"1250", "999"}, "1,234,567", "1,250", "999"},
      {0, {"-1", "x"}, "0", "-1", "x"},
      {5, {}, "5", "", ""},
  };
  for (const Case& c : cases) {
    game::variables.my_coin = c.coins;
    game::variables.owned_etc = c.etc;
    scenekit::show_header_counters(engine);
    EXPECT_EQ(text("my_coin"), c.coin_text) << c.coins;
    EXPECT_EQ(text("net_num"), c.nets) << c.coins;
    EXPECT_EQ(text("sushi_num"), c.sushi) << c.coins;
  }
}

}  // namespace
