// The title screen: its loading state, the one-time work on the first frame after the
// language is known, the return to the title, the persistent "SoundManager", and the start
// button's scene change.
#include <gtest/gtest.h>

#include "engine/core/settings.h"
#include "engine/ui/actions.h"
#include "engine/ui/text.h"
#include "state/variables.h"
#include "title/touch_to_play.h"
#include "title_fixture.h"

namespace {

using title_test::object_at;

// The path must name an object that carries a Text, because the component is dereferenced straight
// away. A missing object already fails inside object_at.
std::string text_at(engine::Engine& engine, std::string_view path) {
  return object_at(engine, path).get_component<engine::ui::Text>()->text();
}

// Counts by name among the direct children of the kept root, each match adding 1, so a duplicate
// shows up as 2 where a lookup by path would just find one of them.
int kept_sound_managers(engine::Engine& engine) {
  int n = 0;
  for (auto& o : engine.scenes().kept_root().children()) n += o->name() == "SoundManager";
  return n;
}

// Member order matters: the engine is built from `tables`, and members are destroyed in reverse,
// so the engine is gone before the temporary folder is removed.
struct TitleTest : ::testing::Test {
  title_test::FixtureTables tables;
  std::unique_ptr<engine::Engine> engine = title_test::make_title_engine(tables);

  // The variables are global, so they are reset before the scene loads. No frame runs here: each
  // test runs the first one itself and can plant values before it.
  void SetUp() override {
    game::reset_variables();
    engine->scenes().load("Start_scene");
  }
  // Keeps a language or table size set by one test from leaking into the next test of the same
  // process.
  void TearDown() override { game::reset_variables(); }
  bool shown(std::string_view path) { return object_at(*engine, path).shown(); }
};

// The planted sizes and map values all differ from the expected ones, so a frame that reset
// nothing would fail. The fixture's string table has three rows, so an empty stringlist, rather
// than one of size 3, shows that the strings were cleared but not loaded.
TEST_F(TitleTest, StartReloadsTheTablesButNotTheStrings) {
  game::variables.fishlist.resize(4);
  game::variables.countrylist.resize(2);
  game::variables.stringlist.resize(7);
  game::variables.selected_map = 6;
  game::variables.selected_map_pos = 0.75f;
  engine->frame();
  EXPECT_TRUE(game::variables.fishlist.empty());
  EXPECT_TRUE(game::variables.countrylist.empty());
  EXPECT_TRUE(game::variables.stringlist.empty());
  EXPECT_EQ(game::variables.selected_map, 0);
  EXPECT_EQ(game::variables.selected_map_pos, 0.0f);
}

// lang_type is not set in this test. Running 90 frames shows that the wait does not end by itself
// after some number of frames.
TEST_F(TitleTest, WaitsInTheLoadingStateUntilTheLanguageIsKnown) {
  for (int i = 0; i < 90; ++i) engine->frame();
  EXPECT_TRUE(shown("Canvas/loading_string"));
  EXPECT_FALSE(shown("Canvas/start_btn"));
  EXPECT_FALSE(shown("Canvas/gamelogo"));
  EXPECT_TRUE(game::variables.stringlist.empty());
}

TEST_F(TitleTest, TheFirstFrameAfterTheLanguageArrivesDoesTheOneTimeWork) {
  engine->frame();
  // The value 10 selects the "en" cells of the fixture, so row 0 reads "en0" in the title below.
  game::variables.lang_type = 10;
  engine->frame();
  EXPECT_FALSE(shown("Canvas/loading_string"));
  EXPECT_TRUE(shown("Canvas/start_btn"));
  EXPECT_TRUE(shown("Canvas/gamelogo"));
  EXPECT_EQ(text_at(*engine, "Canvas/gamelogo/Title"), "en0");
  EXPECT_EQ(text_at(*engine, "Canvas/gamelogo/sub_title"), "en1");
  EXPECT_EQ(text_at(*engine, "Canvas/start_btn/start_string"), "en2");
  ASSERT_EQ(game::variables.stringlist.size(), 3u);

  // Later frames neither load the strings again nor touch the texts.
  auto* controller = object_at(*engine, "Main Camera").get_component<game::title::touch_to_play>();
  EXPECT_TRUE(controller->is_langtype());
  // Two traps for a repeated load: 23 selects Korean, and the title is overwritten by hand. If the
  // one-time work ran again, the title would read "ko0" instead of "kept".
  game::variables.lang_type = 23;
  object_at(*engine, "Canvas/gamelogo/Title").get_component<engine::ui::Text>()->set_text("kept");
  for (int i = 0; i < 5; ++i) engine->frame();
  EXPECT_EQ(game::variables.stringlist.size(), 3u);
  EXPECT_EQ(text_at(*engine, "Canvas/gamelogo/Title"), "kept");
  // The button stays shown and the loading text hidden, frame after frame.
  object_at(*engine, "Canvas/start_btn").hide();
  engine->frame();
  EXPECT_TRUE(shown("Canvas/start_btn"));
}

// Same steps as the English case with 23 instead of 10, so the texts must follow lang_type and not
// a fixed column.
TEST_F(TitleTest, TheStringsComeInTheAccountsLanguage) {
  engine->frame();
  game::variables.lang_type = 23;
  engine->frame();
  EXPECT_EQ(text_at(*engine, "Canvas/gamelogo/Title"), "ko0");
  EXPECT_EQ(text_at(*engine, "Canvas/start_btn/start_string"), "ko2");
}

TEST_F(TitleTest, ReturningAfterALanguageChangeShowsTheLoadingTextAgain) {
  engine->frame();
  game::variables.lang_type = 10;
  engine->frame();
  ASSERT_TRUE(shown("Canvas/start_btn"));
  // Baseline for the second visit: the first one has already made the object, so a title that made
  // another would raise the count to 2.
  EXPECT_EQ(kept_sound_managers(*engine), 1);

  // What the settings dialog does after a language change.
  game::variables.lang_type = -1;
  // lang_type is back at -1 before the load, so the new visit has to wait for a language just as
  // the first one did.
  engine->scenes().load("Start_scene");
  engine->frame();
  EXPECT_TRUE(shown("Canvas/loading_string"));
  EXPECT_FALSE(shown("Canvas/start_btn"));
  EXPECT_TRUE(game::variables.stringlist.empty());
  // The persistent sound object is made once, not once per visit.
  EXPECT_EQ(kept_sound_managers(*engine), 1);
  // The child is looked up too, so the kept object must still be whole and not just present by
  // name.
  EXPECT_NE(engine->scenes().find_path("SoundManager/touch"), nullptr);

  // A third language proves a fresh load: strings left over from the first visit would show "en0".
  game::variables.lang_type = 22;
  engine->frame();
  EXPECT_EQ(text_at(*engine, "Canvas/gamelogo/Title"), "ja0");
}

TEST_F(TitleTest, TheTitleMakesSoundManagerAgainAfterTheSettingsDestroyedIt) {
  engine->frame();
  game::variables.lang_type = 10;
  engine->frame();
  // The settings dialog's close after a language change, all within one frame.
  struct RebootInFrame : engine::FrameSystem {
    engine::Engine* engine = nullptr;
    bool done = false;
    // Runs inside engine->frame(), which puts the destroy, the language reset and the scene load
    // into the same frame. `done` limits this to one run.
    void on_input(engine::Input&) override {
      if (done) return;
      done = true;
      engine->scenes().find_path("SoundManager")->destroy();
      game::variables.lang_type = -1;
      engine->scenes().load("Start_scene");
    }
  } reboot;
  reboot.engine = engine.get();
  engine->add_system(reboot);
  engine->frame();
  // `reboot` is a local while the engine belongs to the fixture, so it has to be taken off before
  // the test ends.
  engine->remove_system(reboot);
  ASSERT_TRUE(reboot.done);
  EXPECT_EQ(kept_sound_managers(*engine), 1);
  engine::Object* sound_manager = engine->scenes().find_path("SoundManager");
  ASSERT_NE(sound_manager, nullptr);
  // The lookup must give the new object, not the old one still waiting to be destroyed.
  EXPECT_FALSE(sound_manager->destroy_pending());
  EXPECT_NE(sound_manager->find_child("buy"), nullptr);
  engine->frame();
  EXPECT_TRUE(shown("Canvas/loading_string"));
  EXPECT_EQ(kept_sound_managers(*engine), 1);
}

TEST_F(TitleTest, TheStartButtonOpensTheLobbyAndAMissingSceneKeepsThePlayerOnTheTitle) {
  engine->frame();
  game::variables.lang_type = 10;
  engine->frame();
  // The button binding calls start_func; the lobby is asked for at the end of the frame.
  struct ClickInFrame : engine::FrameSystem {
    engine::Object* button = nullptr;
    bool clicked = false;
    void on_input(engine::Input&) override {
      // Tries again each frame until a click is accepted, then stops, so the button is clicked
      // successfully at most once.
      if (button && !clicked) clicked = engine::ui::click(*button);
    }
  } click;
  click.button = &object_at(*engine, "Canvas/start_btn");
  engine->add_system(click);
  std::vector<std::string> failures;
  // Listens before the frame that clicks, since the failure is reported during that frame.
  engine->load_failures().listen([&](const std::string& what) { failures.push_back(what); });
  engine->frame();
  engine->remove_system(click);
  EXPECT_TRUE(click.clicked);
  ASSERT_EQ(failures.size(), 1u) << "opening a scene without a file went unnoticed";
  EXPECT_NE(failures[0].find("cannot open the scene \"Lobby_scene\""), std::string::npos) << failures[0];
  EXPECT_EQ(engine->scenes().active_name(), "Start_scene");
}

// Three visits: without notes, with two notes joined by a line break, and again without. The last
// one shows that displaying the notes uses them up.
TEST_F(TitleTest, WhatHadToBeResetAtStartUpIsToldOnceOnTheTitle) {
  engine->frame();
  EXPECT_FALSE(shown("Canvas/reset_notice")) << "nothing was reset";

  engine->settings().add_reset_note("Your settings were reset.");
  engine->settings().add_reset_note("A new player id was made.");
  engine->scenes().load("Start_scene");
  engine->frame();
  EXPECT_TRUE(shown("Canvas/reset_notice"));
  EXPECT_EQ(text_at(*engine, "Canvas/reset_notice/reset_text"),
            "Your settings were reset.\nA new player id was made.");

  engine->scenes().load("Start_scene");  // back on the title after a language change
  engine->frame();
  EXPECT_FALSE(shown("Canvas/reset_notice"));
}

}  // namespace
