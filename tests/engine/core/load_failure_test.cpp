// Scenes and resources that cannot be loaded while the game runs: the game stays in its scene,
// the frame goes on for everything else, and each failure reaches the log and the listeners;
// errors that are not about loading still stop the frame.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/engine.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::Object;
using engine::ResourceError;
using engine::Scene;

// Throws a missing resource from the place a test names; counts the updates that did run.
struct Loader : Component {
  std::string throw_in;  // "start", "update", "routine"; "leave" opens a scene that cannot be built
  int updates = 0;
  bool resumed = false;
  std::string_view type_name() const override { return "loader"; }
  Loader() {
    expose("open_list", [] { missing("prefab/mail"); });
  }
  static void missing(const std::string& what) { throw ResourceError("resource \"" + what + "\" not found"); }
  void start() override {
    if (throw_in == "start") missing("fishlist");
    if (throw_in == "routine") start_routine(wait_then_fail());
  }
  void update() override {
    if (throw_in == "update") missing("ui/panel");
    if (throw_in == "leave") engine().scenes().load("Missing_scene");
    ++updates;
  }
  engine::Routine wait_then_fail() {
    co_await engine::until([this] { return updates > 0; });
    resumed = true;
    missing("prefab/rank");
  }
};

struct LoadFailureTest : ::testing::Test {
  Engine engine;
  std::vector<std::string> failures;
  void SetUp() override {
    engine.scenes().set_builder([](Scene& scene) {
      if (scene.name() == "Missing_scene") throw ResourceError("resource \"Missing_scene\" not found");
      Object& camera = scene.create("Main Camera");
      camera.add_component<Loader>();
      scene.create("Other").add_component<Loader>();
    });
    engine.scenes().load("Start_scene");
    engine.load_failures().listen([this](const std::string& what) { failures.push_back(what); });
  }
  Loader& loader(const std::string& path) {
    return *engine.scenes().find_path(path)->get_component<Loader>();
  }
};

TEST_F(LoadFailureTest, ASceneThatCannotBeBuiltLeavesThePlayerWhereTheyWere) {
  loader("Main Camera").throw_in = "leave";
  ASSERT_NO_THROW(engine.frame());
  EXPECT_EQ(engine.scenes().active_name(), "Start_scene");
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0],
            "cannot open the scene \"Missing_scene\": resource \"Missing_scene\" not found; staying in "
            "\"Start_scene\"");
  loader("Main Camera").throw_in.clear();
  ASSERT_NO_THROW(engine.frame());
  EXPECT_EQ(loader("Other").updates, 2) << "the scene goes on";
  EXPECT_EQ(engine.load_failures().count(), 1);
}

TEST_F(LoadFailureTest, AMissingResourceEndsOnlyTheCallThatNeededIt) {
  struct Case {
    const char* throw_in;
    const char* failure;
  };
  const Case cases[] = {
      {"start", "loader: resource \"fishlist\" not found"},
      {"update", "loader: resource \"ui/panel\" not found"},
      {"routine", "resource \"prefab/rank\" not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.throw_in);
    failures.clear();
    engine.scenes().load("Start_scene");
    loader("Main Camera").throw_in = c.throw_in;
    ASSERT_NO_THROW(engine.frame());
    ASSERT_NO_THROW(engine.frame());
    ASSERT_FALSE(failures.empty());
    EXPECT_EQ(failures[0], c.failure);
    EXPECT_EQ(loader("Other").updates, 2) << "the other components ran in both frames";
  }
  EXPECT_TRUE(loader("Main Camera").resumed);

  // An operation by name (a button, a scheduled call, a script's call) that needs it.
  failures.clear();
  EXPECT_TRUE(loader("Other").call("open_list"));
  EXPECT_EQ(failures, std::vector<std::string>{"loader.open_list: resource \"prefab/mail\" not found"});
  engine.scheduler().invoke(loader("Other"), "open_list", 0.0);
  ASSERT_NO_THROW(engine.frame());
  EXPECT_EQ(failures.size(), 2u);
}

TEST_F(LoadFailureTest, OtherErrorsStillStopTheFrame) {
  struct Broken : Component {
    std::string_view type_name() const override { return "broken"; }
    void update() override { throw std::logic_error("a bug"); }
  };
  engine.scenes().active()->root().find_child("Other")->add_component<Broken>();
  EXPECT_THROW(engine.frame(), std::logic_error);
  EXPECT_TRUE(failures.empty());
}

}  // namespace
