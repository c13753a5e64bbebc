// List rows from row templates: made under the container in order, skipped without a
// container, refused with the file's name when the template is missing, and cleared.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/scenefile/scenefile.h"
#include "scenekit/objects.h"
#include "scenekit/rows.h"

namespace {

namespace scenekit = game::scenekit;

// Tests list rows against a small template written to a temporary directory, so the shipped assets
// are not needed. make_assets writes the template, config_for makes that directory the engine's
// resource root, and the fixture loads a scene with one container object for the rows. The
// fixture's destructor removes the directory again.
std::filesystem::path make_assets() {
  // The process id keeps test processes that run at the same time from writing to, and deleting,
  // one another's directory.
  auto dir =
      std::filesystem::temp_directory_path() / ("saltline_scenekit_rows_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "prefab");
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before the engine reads it.
  std::ofstream(dir / "prefab" / "mail.json")
      << R"({"object": {"name": "mail", "rect": {}, "children": [{"name": "msg", "rect": {}, "text": {}}]}})";
  return dir;
}

engine::EngineConfig config_for(const std::filesystem::path& assets) {
  engine::EngineConfig config;
  config.resources = engine::Resources({assets});
  return config;
}

struct RowsTest : ::testing::Test {
  // Must stay above engine: members are initialised in declaration order, and config_for needs the
  // finished path.
  std::filesystem::path assets = make_assets();
  engine::Engine engine{config_for(assets)};
  engine::Object* content = nullptr;

  void SetUp() override {
    engine.scenes().set_builder([this](engine::Scene& s) { content = &s.create("Content"); });
    engine.scenes().load("S");
  }
  ~RowsTest() override { std::filesystem::remove_all(assets); }
};

TEST_F(RowsTest, RowsAreMadeInOrderAndClearedForTheNextFill) {
  for (const char* text : {"a", "b", "c"})
    scenekit::set_text(scenekit::child_of(scenekit::add_row(engine, "prefab/mail", content), "msg"), text);
  ASSERT_EQ(content->children().size(), 3u);
  EXPECT_EQ(scenekit::text_of(content->children()[2]->find_child("msg")), "c");

  scenekit::clear_rows(content);
  EXPECT_EQ(content->find_child("mail"), nullptr);  // gone for lookups at once
  // Cleared rows leave the child list only when a frame runs, although lookups already pass over
  // them.
  engine.frame();
  EXPECT_TRUE(content->children().empty());
  scenekit::add_row(engine, "prefab/mail", content);
  EXPECT_EQ(content->children().size(), 1u);
}

TEST_F(RowsTest, NoContainerMeansNoRowAndAMissingTemplateIsNamed) {
  EXPECT_EQ(scenekit::add_row(engine, "prefab/mail", nullptr), nullptr);
  scenekit::clear_rows(nullptr);
  try {
    scenekit::add_row(engine, "prefab/absent", content);
    FAIL() << "a missing template was accepted";
  } catch (const engine::scenefile::SceneFileError& e) {
    EXPECT_NE(std::string(e.what()).find("absent"), std::string::npos) << e.what();
  }
  // A template that cannot be loaded must not leave a half-made row in the container.
  EXPECT_TRUE(content->children().empty());
}

}  // namespace
