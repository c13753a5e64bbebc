// The shared error layer in every scene that includes it: it is there hidden, a failure shows
// it with its text, and its button answers the error (an outdated client opens the store page
// and quits) whatever else the scene carries.
#include "screen_fixture.h"

#include "engine/core/device.h"
#include "net/command.h"
#include "state/variables.h"

namespace screentest {
namespace {

class ErrorLayerIn : public ScreenTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ErrorLayerIn, ShowsAFailureAndItsButtonAnswersIt) {
  open(GetParam());
  ASSERT_FALSE(shown("Canvas/error_layer"));

  game::net::show_load_failure(*engine);
  EXPECT_TRUE(shown("Canvas/error_layer"));
  EXPECT_TRUE(game::variables.is_popup);
  EXPECT_NE(text("Canvas/error_layer/error_text").find("restart"), std::string::npos)
      << text("Canvas/error_layer/error_text");

  game::variables.error_type = 2;
  click("Canvas/error_layer/Button");
  auto& device = dynamic_cast<engine::HeadlessDevice&>(engine->device());
  ASSERT_EQ(device.opened_urls().size(), 1u);
  EXPECT_NE(device.opened_urls()[0].find("store"), std::string::npos) << device.opened_urls()[0];
  EXPECT_TRUE(device.quit_requested());
}

INSTANTIATE_TEST_SUITE_P(Scenes, ErrorLayerIn,
                         ::testing::Values("Start_scene", "Lobby_scene", "Ready_scene", "Shop_scene",
                                           "Main_scene", "inbox_scene", "Rencently_scene", "FishList_scene",
                                           "LeaderBoard_scene", "Help_scene", "Vip_scene"));

}  // namespace
}  // namespace screentest
