// The shipped scene files with every component the game registers: each loads with no load
// failure reported, and a scene file whose component settings are wrong is refused saying
// which file, object, component and setting.
#include "screen_fixture.h"

#include <filesystem>

#include "engine/core/scene.h"
#include "engine/scenefile/scenefile.h"

namespace screentest {
namespace {

// Loads each scene file found in the assets directory with the game's full component registry,
// then feeds small broken scenes to the same loader and compares its error in full. The first test
// guards the shipped data, the second the wording a scene's editor depends on to find a mistake.
std::vector<std::string> shipped_scene_names() {
  // Without the variable the path is relative to the working directory of the test run.
  const char* assets = std::getenv("SALTLINE_ASSETS");
  std::vector<std::string> names;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(assets ? assets : "assets") / "scenes"))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  // Directory iteration has no fixed order; sorting makes each run load the scenes in the same
  // sequence.
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(ScreenTest, EveryShippedSceneLoadsWithNoReport) {
  const std::vector<std::string> names = shipped_scene_names();
  // Keeps the test from passing with nothing checked when the directory is the wrong one or nearly
  // empty.
  ASSERT_GE(names.size(), 14u);
  for (const std::string& name : names) {
    EXPECT_NO_THROW(engine->scenes().load(name)) << name;
    engine->frame();
    EXPECT_EQ(engine->load_failures().count(), 0) << name;
  }
}

TEST_F(ScreenTest, WrongComponentSettingsInASceneFileAreRefusedByName) {
  // Three kinds of mistake: an unknown setting name, a wrong element inside a list, where index 1
  // is the second element, and a wrong single value.
  const struct {
    const char* component;
    const char* problem;
  } cases[] = {
      {R"({"type": "titled_screen", "settings": {"heding": 316}})",
       "component \"titled_screen\": no setting \"heding\" (known: heading, title, lines, points)"},
      {R"({"type": "titled_screen", "settings": {"lines": [1, "2"]}})",
       "component \"titled_screen\": titled_screen.lines[1] must be a whole number, got \"2\""},
      {R"({"type": "AudioSource", "settings": {"volume": "loud"}})",
       "component \"AudioSource\": AudioSource.volume must be a number, got \"loud\""},
  };
  for (const auto& c : cases) {
    // A new scene for each case, so the check for no children below concerns this file alone.
    engine::Scene scene(*engine, "Fixture");
    const std::string text =
        std::string(R"({"objects": [{"name": "Main Camera", "components": [)") + c.component + "]}]}";
    try {
      engine::scenefile::build_scene(*engine, scene, text, "scenes/Fixture.json");
      ADD_FAILURE() << c.component << " was accepted";
    } catch (const engine::scenefile::SceneFileError& e) {
      EXPECT_EQ(e.file(), "scenes/Fixture.json");
      EXPECT_EQ(e.object_path(), "Main Camera");
      EXPECT_EQ(e.problem(), c.problem);
    }
    EXPECT_TRUE(scene.root().children().empty()) << "a refused file adds nothing";
  }
}

}  // namespace
}  // namespace screentest
