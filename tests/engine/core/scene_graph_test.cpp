// Scene graph: lookup rules, lifecycle callbacks and scene loads asked for mid-frame.
#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::Object;
using engine::Scene;

// Runs a real engine through scene loads and frames, then checks both the object tree and the
// order of the callbacks its components receive. Recorder appends the object's name and the
// callback to a vector owned by the fixture, so entries from different objects and scenes form one
// sequence. The fixture's builder makes the same small tree for whatever scene is loaded, and
// SetUp loads "Start", so awake and enable are already in the log when a test body begins. Changes
// made between frames partly show at once and partly when the next frame ends, which is why most
// checks sit on both sides of a frame.
struct Recorder : Component {
  std::vector<std::string>* log;
  explicit Recorder(std::vector<std::string>* l) : log(l) {}
  std::string_view type_name() const override { return "recorder"; }
  void awake() override { log->push_back(object().name() + ":awake"); }
  void start() override { log->push_back(object().name() + ":start"); }
  void on_enable() override { log->push_back(object().name() + ":enable"); }
  void on_disable() override { log->push_back(object().name() + ":disable"); }
  void on_destroy() override { log->push_back(object().name() + ":destroy"); }
  void update() override { log->push_back(object().name() + ":update"); }
};

struct SceneGraphTest : ::testing::Test {
  Engine engine;
  std::vector<std::string> log;
  void SetUp() override {
    // The builder has to be in place before the first load, and it runs again for later loads, so
    // it must not assume an empty log.
    engine.scenes().set_builder([this](Scene& scene) {
      Object& canvas = scene.create("Canvas");
      Object& button = canvas.add_child("start_btn");
      button.add_child("start_string");
      // Hiding the button leaves its child's own shown state alone; start_string is out of sight
      // just because its parent is.
      button.hide();
      Object& loading = canvas.add_child("loading_string");
      loading.add_component<Recorder>(&log);
      // This child exists in "Next" alone, so finding it proves that the new tree replaced the old
      // one.
      if (scene.name() == "Next") canvas.add_child("next_only");
    });
    engine.scenes().load("Start");
  }
};

TEST_F(SceneGraphTest, FindSeesShownObjectsOnlyWhileFindChildSeesHiddenOnes) {
  auto& scenes = engine.scenes();
  EXPECT_EQ(scenes.find("start_btn"), nullptr);
  EXPECT_EQ(scenes.find("start_string"), nullptr) << "child of a hidden object";
  EXPECT_EQ(scenes.find("Canvas/start_btn"), nullptr);
  Object* canvas = scenes.find("Canvas");
  ASSERT_NE(canvas, nullptr);
  ASSERT_NE(canvas->find_child("start_btn"), nullptr);
  // find_child accepts a relative path through hidden objects, while path() counts from the top
  // object of the scene.
  EXPECT_EQ(canvas->find_child("start_btn/start_string")->path(), "Canvas/start_btn/start_string");
  EXPECT_EQ(canvas->find_child("start_string"), nullptr) << "find_child looks at direct children";
  // Showing the parent is enough, since start_string was never hidden itself.
  canvas->find_child("start_btn")->show();
  EXPECT_NE(scenes.find("start_string"), nullptr);
}

TEST_F(SceneGraphTest, LifecycleFollowsShownState) {
  // Awake and enable run during the load, before any frame; start is still to come.
  EXPECT_EQ(log, (std::vector<std::string>{"loading_string:awake", "loading_string:enable"}));
  engine.frame();
  EXPECT_EQ(log.back(), "loading_string:update");
  log.clear();
  // Hiding logs the disable, and the frame after it adds nothing, since a hidden object gets no
  // update.
  engine.scenes().find("loading_string")->hide();
  engine.frame();
  // find skips hidden objects, so the way back to this one goes through its parent's find_child.
  engine.scenes().find("Canvas")->find_child("loading_string")->show();
  engine.frame();
  EXPECT_EQ(log, (std::vector<std::string>{"loading_string:disable", "loading_string:enable",
                                           "loading_string:update"}))
      << "start runs once, awake once";
}

TEST_F(SceneGraphTest, SceneLoadAskedMidFrameWaitsForTheEndOfTheFrame) {
  struct Loader : Component {
    bool* seen_old_scene_after_ask;
    explicit Loader(bool* seen) : seen_old_scene_after_ask(seen) {}
    std::string_view type_name() const override { return "loader"; }
    void update() override {
      // The load is asked for from inside an update, while the tree is being walked; the next line
      // records whether "Start" is still active right after the request.
      engine().scenes().load("Next");
      *seen_old_scene_after_ask = engine().scenes().active_name() == "Start";
    }
  };
  bool seen_old_scene = false;
  engine.scenes().find("Canvas")->add_component<Loader>(&seen_old_scene);
  engine.frame();
  EXPECT_TRUE(seen_old_scene) << "the old scene stays active until the frame ends";
  EXPECT_EQ(engine.scenes().active_name(), "Next");
  EXPECT_NE(engine.scenes().find("next_only"), nullptr);
  // The new scene has a loading_string too, but nothing has destroyed it, so this entry can come
  // only from the old one.
  EXPECT_NE(std::find(log.begin(), log.end(), "loading_string:destroy"), log.end());
}

TEST_F(SceneGraphTest, KeptObjectsSurviveLoads) {
  Object& sound = engine.scenes().active()->create("SoundManager");
  sound.add_component<Recorder>(&log);
  // Without keep, the sound object would go with the scene that created it when "Next" loads.
  engine.scenes().keep(sound);
  engine.scenes().load("Next");
  Object* kept = engine.scenes().find("SoundManager");
  ASSERT_NE(kept, nullptr);
  // Counts this object's entries alone, because the old loading_string logs its own destroy in the
  // same load.
  EXPECT_EQ(std::count(log.begin(), log.end(), "SoundManager:destroy"), 0);
}

TEST_F(SceneGraphTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  Object* loading = engine.scenes().find("loading_string");
  loading->destroy();
  // A destroyed object is hidden from find at once, though its removal and its destroy callback
  // wait for the frame.
  EXPECT_EQ(engine.scenes().find("loading_string"), nullptr);
  engine.frame();
  EXPECT_EQ(engine.scenes().find_path("Canvas/loading_string"), nullptr);
  EXPECT_EQ(log.back(), "loading_string:destroy");
}

}  // namespace

namespace {

struct Marker : Component {
  std::string_view type_name() const override { return "marker"; }
};
struct Tagged : Marker {
  std::string_view type_name() const override { return "tagged"; }
};

// get_component keeps its answers: one asked before a component is added must see it after.
TEST_F(SceneGraphTest, GetComponentSeesComponentsAddedAfterAnEarlierAnswer) {
  Object* loading = engine.scenes().find("Canvas/loading_string");
  ASSERT_NE(loading, nullptr);
  // Both types are asked for while absent, so a remembered null that adding a component failed to
  // clear would show up below.
  EXPECT_EQ(loading->get_component<Marker>(), nullptr);
  EXPECT_EQ(loading->get_component<Tagged>(), nullptr);
  Tagged& tagged = loading->add_component<Tagged>();
  EXPECT_EQ(loading->get_component<Tagged>(), &tagged);
  EXPECT_EQ(loading->get_component<Marker>(), &tagged) << "a base type finds the derived component";
  // The new component is exactly a Marker, yet the Tagged added earlier still wins: order of
  // adding decides, not closeness of type.
  loading->add_component<Marker>();
  EXPECT_EQ(loading->get_component<Marker>(), &tagged) << "still the first one";
  EXPECT_NE(loading->get_component<Recorder>(), nullptr);
}

}  // namespace
