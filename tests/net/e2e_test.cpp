// End to end against the real game server (in-process on 127.0.0.1, SQLite in a temporary
// folder): the sign-in from a new install and again with the same install id, a purchase and
// a catch, each through the transport, the frame and the reply handlers.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>

#include "engine/core/engine.h"
#include "engine/core/settings.h"
#include "engine/ui/text.h"
#include "net/dbreq.h"
#include "net/session.h"
#include "platform/http/transport.h"
#include "server/api/embedded_server.h"
#include "signin/server_connect.h"
#include "state/loaders.h"
#include "state/variables.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

fs::path unique_temp_dir() {
  std::random_device rd;
  fs::path dir =
      fs::temp_directory_path() / ("saltline-net-e2e-" + std::to_string(rd()) + std::to_string(rd()));
  fs::create_directories(dir);
  return dir;
}

class Caller : public engine::Component {
 public:
  std::string_view type_name() const override { return "caller"; }
};

// One launch of the game: an engine whose settings (and so install id) live in `dir`, the
// transport and net session, the tables, and a title scene with server_connect.
class Launch {
 public:
  Launch(const fs::path& dir, const std::string& address, engine::SystemLanguage language) {
    engine::EngineConfig config;
    auto settings = std::make_unique<engine::Settings>(dir / "settings.json");
    auto device = std::make_unique<engine::HeadlessDevice>(*settings);
    device->set_language(language);
    config.settings = std::move(settings);
    config.device = std::move(device);
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    transport_.attach(*engine_);
    session_ = std::make_unique<game::net::Session>(*engine_, transport_);
    game::reset_variables();
    game::variables.server_addres = address;
    game::load_all_tables_but_strings(engine_->resources());
    engine_->scenes().set_builder([this](engine::Scene& scene) {
      engine::Object& canvas = scene.create("Canvas");
      engine::Object& error_layer = canvas.add_child("error_layer");
      error_layer.hide();
      error_layer.add_child("error_text").add_component<engine::ui::Text>();
      engine::Object& camera = scene.create("Main Camera");
      camera.add_component<game::server_connect>();
      caller_ = &camera.add_component<Caller>();
    });
    engine_->scenes().load("Start_scene");
  }
  ~Launch() { session_.reset(); }

  // Runs frames, settling transfers after each, until nothing waits.
  void settle() {
    for (int i = 0; i < 100; ++i) {
      transport_.settle(20s);
      engine_->frame();
      if (i > 0 && engine_->routines().waiting() == 0 && transport_.in_flight() == 0) return;
    }
    ADD_FAILURE() << "requests still waiting";
  }
  void run(engine::Routine routine) {
    caller_->start_routine(std::move(routine));
    settle();
  }
  bool error_shown() { return engine_->scenes().find_path("Canvas/error_layer")->shown_self(); }
  engine::Engine& engine() { return *engine_; }
  const std::string& token() const { return session_->token(); }
  const game::net::Session& session() const { return *session_; }

 private:
  std::unique_ptr<engine::Engine> engine_;
  platform::http::Transport transport_;
  std::unique_ptr<game::net::Session> session_;
  Caller* caller_ = nullptr;
};

class EndToEnd : public ::testing::Test {
 protected:
  EndToEnd() : dir_(unique_temp_dir()) {
    server::api::ServerOptions options;
    options.listen = "127.0.0.1:0";
    options.db = "sqlite:" + (dir_ / "server.db").string();
    options.threads = 2;
    options.log_level = server::api::LogLevel::warn;
    // The commands' replies on their own: catches without the fishing scene's trip record.
    options.limits.unrecorded_catches = true;
    address_ = "http://127.0.0.1:" + std::to_string(server_.start(options)) + "/zof_server.php";
  }
  ~EndToEnd() override {
    server_.stop();
    game::reset_variables();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::unique_ptr<Launch> launch(engine::SystemLanguage language = engine::SystemLanguage::Japanese) {
    auto l = std::make_unique<Launch>(dir_, address_, language);
    l->settle();
    return l;
  }

  fs::path dir_;
  server::api::EmbeddedServer server_;
  std::string address_;
};

TEST_F(EndToEnd, SignInFromANewInstallAndAgain) {
  auto first = launch(engine::SystemLanguage::Japanese);
  auto& v = game::variables;
  ASSERT_FALSE(first->error_shown());
  ASSERT_TRUE(v.user_index.has_value());
  const std::string account = *v.user_index;
  const std::string install_id = engine::install_id(first->engine().settings());
  // "Gplayer" + install id is asked for; the server may shorten a long name.
  ASSERT_TRUE(v.nickname.has_value());
  EXPECT_EQ(("Gplayer" + install_id).rfind(*v.nickname, 0), 0u) << *v.nickname;
  EXPECT_GT(v.nickname->size(), 7u);
  EXPECT_EQ(v.lang_type, 22);  // a new account takes the language asked for
  EXPECT_EQ(v.beginner_check, "0");
  EXPECT_EQ(v.owned_rod.size(), v.rodlist.size());
  EXPECT_EQ(v.catched_fish.size(), v.fishlist.size());
  EXPECT_EQ(v.catched_fish_count, 0);
  EXPECT_NE(v.this_year, "-1");
  EXPECT_FALSE(first->token().empty());

  // The account's language, changed in the settings, wins over the device's at the next sign-in.
  first->run(game::dbreq::update_setting("Mina", "KR", 23));
  EXPECT_FALSE(first->error_shown());
  first.reset();

  auto second = launch(engine::SystemLanguage::Japanese);
  EXPECT_EQ(v.user_index, account);
  EXPECT_EQ(v.nickname, "Mina");
  EXPECT_EQ(v.country, "KR");
  EXPECT_EQ(v.lang_type, 23);
  EXPECT_FALSE(second->error_shown());
}

TEST_F(EndToEnd, APurchase) {
  auto game = launch();
  auto& v = game::variables;
  const int coins = v.my_coin;
  const int hook_row = 1;
  const int before = std::stoi(v.owned_hook.at(hook_row));
  game->run(game::dbreq::buy("d", hook_row, 10));
  ASSERT_FALSE(game->error_shown());
  const int spent = coins - v.my_coin;
  EXPECT_GT(spent, 0);
  EXPECT_EQ(std::stoi(v.owned_hook.at(hook_row)), before + 10);

  // The server's balance agrees with the local one.
  v.my_coin = -1;
  game->run(game::dbreq::coininfo());
  EXPECT_EQ(v.my_coin, coins - spent);
}

TEST_F(EndToEnd, ACatch) {
  auto game = launch();
  auto& v = game::variables;
  const int row = 0;
  const game::FishItem& fish = v.fishlist.at(row);
  const int index = fish.index;
  // An even size the species reaches, plus a half: sent rounded to that even size.
  const int even_cm = fish.length_min % 2 == 0 ? fish.length_min : fish.length_min + 1;
  ASSERT_LT(even_cm, fish.length_max);
  const float size_cm = static_cast<float>(even_cm) + 0.5f;
  game->run(game::dbreq::update_catched_fish(index, size_cm));
  ASSERT_FALSE(game->error_shown());
  EXPECT_EQ(v.owned_hook.size(), v.hooklist.size());

  game->run(game::dbreq::catched_fish());
  ASSERT_FALSE(game->error_shown());
  EXPECT_EQ(v.catched_fish.at(row), std::to_string(even_cm));
  EXPECT_EQ(v.old_catched_fish.at(row), "0");
  EXPECT_TRUE(v.is_new_fish);
  EXPECT_EQ(v.catched_fish_count, 1);
}

// The reply is the hook counts whether the catch stood or not; its header tells the two apart.
TEST_F(EndToEnd, TheCatchReplySaysWhetherTheServerCreditedTheCatch) {
  auto game = launch();
  auto& v = game::variables;
  const game::FishItem& fish = v.fishlist.at(0);
  v.selected_map = 0;
  game->run(game::dbreq::update_catched_fish(fish.index, static_cast<float>(fish.length_min)));
  const auto hooks_after_first = v.owned_hook;
  // At once again: closer together than a cast takes, so refused.
  game->run(game::dbreq::update_catched_fish(fish.index, static_cast<float>(fish.length_min)));
  ASSERT_FALSE(game->error_shown());
  EXPECT_EQ(v.owned_hook, hooks_after_first);
  const auto& verdicts = game->session().catch_verdicts();
  ASSERT_EQ(verdicts.size(), 1u);
  EXPECT_EQ(verdicts.at(0).credited, 1);
  EXPECT_EQ(verdicts.at(0).refused, 1);
  EXPECT_EQ(verdicts.at(0).unmarked, 0);
}

TEST_F(EndToEnd, ForeignTokenIsRefusedAsANetworkFailure) {
  auto game = launch();
  game::net::Session::of(game->engine())->set_token("not-the-token");
  const int coins = game::variables.my_coin;
  game->run(game::dbreq::buy("d", 1, 10));
  EXPECT_TRUE(game->error_shown());
  EXPECT_EQ(game::variables.error_type, 0);
  EXPECT_EQ(game::variables.my_coin, coins);
}

}  // namespace
