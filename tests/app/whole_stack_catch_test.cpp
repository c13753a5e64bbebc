// The whole stack: the game (lobby, fishing scene, reply handlers) on its embedded server in a
// fresh data folder. A fish landed in the fishing scene raises the balance the server reports
// by exactly the points the success popup showed: the server credits only what its replay of
// the scene's trip record lands, so the game's trip, its record and the server's replay and
// points can never drift apart unnoticed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "app/game/first_scene.h"
#include "app/game/options.h"
#include "app/game/server_link.h"
#include "app/game/session.h"
#include "app/scenario/script.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "platform/headless/headless_platform.h"
#include "state/variables.h"

namespace {

namespace fs = std::filesystem;

class WholeStack : public ::testing::Test {
 protected:
  WholeStack() {
    std::random_device rd;
    dir_ =
        fs::temp_directory_path() / ("saltline-whole-stack-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir_);
    ::setenv("XDG_DATA_HOME", dir_.c_str(), 1);
    options_.headless = true;
    options_.seed = 1;
    options_.scene = "Lobby_scene";
    options_.script = "whole_stack";  // scripted: the virtual clock, requests settled every frame
    session_ = std::make_unique<app::game::GameSession>(options_, [](engine::Settings& settings) {
      return platform::headless::make_device(settings, platform::headless::HeadlessOptions{});
    });
    link_ = std::make_unique<app::game::ServerLink>(*session_, options_);
    app::game::open_first_scene(*session_, options_.scene);
  }
  ~WholeStack() override {
    link_.reset();
    session_.reset();
    game::reset_variables();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  void run(const std::string& script) {
    ASSERT_EQ(app::game::run_script(*session_, app::scenario::parse_script(script), "whole_stack", {}), 0)
        << script;
  }
  std::string text(std::string_view path) {
    engine::Object* o = session_->engine().scenes().find_path(path);
    if (!o) return "(absent)";
    auto* t = o->get_component<engine::ui::Text>();
    return t ? t->text() : "(no text)";
  }

  fs::path dir_;
  app::game::GameOptions options_;
  std::unique_ptr<app::game::GameSession> session_;
  std::unique_ptr<app::game::ServerLink> link_;
};

TEST_F(WholeStack, ALandedFishRaisesTheServersBalanceByThePointsShown) {
  run("frames 2\n");
  const int coins_before = game::variables.my_coin;
  ASSERT_GT(coins_before, 0);

  // The beginner ground; strike the first bite, reel it near and land it with the net.
  run(R"(call "Main Camera" now_location select_point 0
call "Main Camera" now_location point_start
set now_time 6
frames 3
expect scene Main_scene
click Canvas/tutorial_layer/Button
click Canvas/tutorial_layer2/Button
wait 90 shown Canvas/effect_sizeup
click Canvas/main_button/rod_btn
call Sphere print_buoy_pos click_reel_btn 1
wait 20 shown Canvas/net_button
click Canvas/net_button
call Sphere print_buoy_pos click_reel_btn 0
wait 4 shown Canvas/pop_success
)");
  const std::string shown = text("Canvas/pop_success/point");
  const int points = std::stoi(shown);
  ASSERT_GT(points, 0) << shown;
  EXPECT_EQ(game::variables.fish_point, points);

  // Back in the lobby the game asks the server for the balance again.
  run(R"(click Canvas/pop_success/Button
click Canvas/btn_exit
click Canvas/pop_exit/btn_confirm
frames 5
expect scene Lobby_scene
)");
  EXPECT_EQ(game::variables.my_coin, coins_before + points)
      << "the server credited " << game::variables.my_coin - coins_before << " for a catch shown as "
      << points;
}

}  // namespace
