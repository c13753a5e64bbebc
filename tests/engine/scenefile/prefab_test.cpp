// Row templates: created under a container by resource path, bound within themselves or to
// the open scene, brought to life under a live container, and refused with the file's name.
#include "scenefile_fixture.h"

namespace {

using nlohmann::json;
using scenefile_test::Mover;
using scenefile_test::Recorder;
using scenefile_test::SceneFileFixture;

// Adds an open scene and a row template to the shared fixture. The base constructor has already
// created the folders and installed the scene loader, so the files can be written and the scene
// loaded right here.
struct PrefabTest : SceneFileFixture {
  engine::Object* content = nullptr;

  PrefabTest() {
    // Content is pinned to the top edge of the canvas, starts with no height of its own and has a
    // one-column grid that fits its height to the rows. The layout figures in the first test
    // follow from this.
    write("scenes/inbox_scene.json", json::parse(R"({"objects": [
        {"name": "Main Camera", "components": [{"type": "mover"}]},
        {"name": "Canvas", "canvas": {}, "children": [
          {"name": "Content", "rect": {"anchor_min": [0, 1], "anchor_max": [1, 1], "pivot": [0.5, 1], "size": [0, 0]},
           "grid_layout": {"cell_size": [580, 90], "constraint": "fixed_column_count", "constraint_count": 1,
                           "fit": "vertical"}}]}]})"));
    // The two click bindings show the two kinds of target. An empty target means the row itself,
    // while a leading slash makes the path start at the open scene.
    write("prefab/mail.json", json::parse(R"({"object": {
        "name": "mail", "rect": {"size": [580, 90]}, "image": {},
        "components": [{"type": "recorder"}],
        "button": {"on_click": [{"target": "", "component": "recorder", "operation": "tap", "arg": "row"},
                                {"target": "/Main Camera", "component": "mover", "operation": "go", "arg": 1}]},
        "children": [
          {"name": "date", "rect": {}, "text": {"text": "2024-01-01"}},
          {"name": "msg", "rect": {}, "text": {}},
          {"name": "new", "rect": {}, "image": {"sprite": "ui/new"}},
          {"name": "kind", "rect": {}, "dropdown": {"options": ["a", "b"], "value": 1},
           "children": [{"name": "Label", "rect": {}, "text": {}}]}]}})"));
    engine.scenes().load("inbox_scene");
    content = engine.scenes().find("Canvas/Content");
  }
};

TEST_F(PrefabTest, RowsAreMadeUnderTheContainerInOrder) {
  ASSERT_NE(content, nullptr);
  for (int i = 0; i < 3; ++i) {
    // Each call reads the same template but returns a separate row, so the text set here must not
    // show up in its siblings.
    engine::Object& row = engine::scenefile::instantiate(engine, "prefab/mail", *content, registry);
    row.find_child("msg")->get_component<engine::ui::Text>()->set_text("mail " + std::to_string(i));
  }
  ASSERT_EQ(content->children().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const engine::Object& row = *content->children()[static_cast<std::size_t>(i)];
    EXPECT_EQ(row.name(), "mail");
    EXPECT_EQ(row.find_child("msg")->get_component<engine::ui::Text>()->text(), "mail " + std::to_string(i));
    EXPECT_NE(row.find_child("new"), nullptr);
    // Shown under a live container, so the drop-down's caption was filled when it came alive.
    EXPECT_EQ(row.find_child("kind/Label")->get_component<engine::ui::Text>()->text(), "b");
  }
  // The container's grid stacks the rows and grows with them (the event system's layout pass).
  engine::ui::EventSystem events(engine);
  // The event system has to exist before the frame runs, because the sizes checked next are set by
  // its layout pass.
  engine.frame();
  // Three rows of 90 make 270.
  EXPECT_EQ(engine::ui::world_rect(*content).height, 270.0f);
  // The content hangs from the top of a 1280 high canvas and y grows upwards, so the third row
  // starts two rows lower, at 1280 - 2 * 90.
  EXPECT_EQ(engine::ui::world_rect(*content->children()[2]).top(), 1280.0f - 180.0f);
}

// Two rows are made so that a binding resolved to the wrong copy would be noticed: clicking the
// second must leave the first without calls. The camera's Mover gets exactly one call, from the
// binding that leaves the row.
TEST_F(PrefabTest, BindingsReachTheRowItselfAndTheOpenScene) {
  engine::Object& first = engine::scenefile::instantiate(engine, "prefab/mail", *content, registry);
  engine::Object& second = engine::scenefile::instantiate(engine, "prefab/mail", *content, registry);
  ASSERT_TRUE(engine::ui::click(second));
  EXPECT_TRUE(first.get_component<Recorder>()->calls.empty());
  EXPECT_EQ(second.get_component<Recorder>()->calls, std::vector<std::string>{"tap:row"});
  auto* mover = engine.scenes().find("Main Camera")->get_component<Mover>();
  EXPECT_EQ(mover->calls, std::vector<std::string>{"go:1"});
}

struct PrefabErrorCase {
  const char* name;
  // The whole template file, unlike the container it is placed in, which comes from the fixture.
  const char* file_text;
  // Path within the template, beginning at the row's own name and without the container's path, as
  // in row/date.
  const char* path;
  const char* problem;
};

class PrefabErrors : public PrefabTest, public ::testing::WithParamInterface<PrefabErrorCase> {};

// The template is requested without its extension but reported with it. Checking the children
// afterwards matters most for the case that fails in a nested child, as no half-built row may stay
// in the container.
TEST_P(PrefabErrors, AreRefusedWithTheTemplatesNameAndAddNothing) {
  const PrefabErrorCase& c = GetParam();
  write_text("prefab/bad.json", c.file_text);
  try {
    engine::scenefile::instantiate(engine, "prefab/bad", *content, registry);
    FAIL() << "accepted";
  } catch (const engine::scenefile::SceneFileError& e) {
    EXPECT_EQ(e.file(), "prefab/bad.json");
    EXPECT_EQ(e.object_path(), c.path);
    EXPECT_NE(e.problem().find(c.problem), std::string::npos) << e.problem();
  }
  EXPECT_TRUE(content->children().empty());
}

// Main Camera does exist in the open scene, yet the target without a slash is refused, because
// such a name is looked up only inside the template. With the slash the search moves to the scene,
// where /Nowhere is missing as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefabErrors,
    ::testing::Values(
        PrefabErrorCase{"scene_layout_in_a_template", R"({"objects": []})", "",
                        "unknown top-level key \"objects\""},
        PrefabErrorCase{"child_property",
                        R"({"object": {"name": "row", "children": [{"name": "date", "text": {"text": 5}}]}})",
                        "row/date", "property \"text\": expected a text"},
        PrefabErrorCase{
            "target_outside_the_template",
            R"({"object": {"name": "row", "button": {"on_click": {"target": "Main Camera", "component": "mover", "operation": "go"}}}})",
            "row", "no target object \"Main Camera\""},
        PrefabErrorCase{
            "missing_scene_target",
            R"({"object": {"name": "row", "button": {"on_click": {"target": "/Nowhere", "component": "mover", "operation": "go"}}}})",
            "row", "no target object \"/Nowhere\""}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// A template that cannot be found raises the same error type as a malformed one, so callers need a
// single handler. A path that climbs out of the asset folder ends the same way, reported under the
// requested name plus the extension.
TEST_F(PrefabTest, MissingTemplateNamesItsFile) {
  try {
    engine::scenefile::instantiate(engine, "prefab/nothing", *content, registry);
    FAIL();
  } catch (const engine::scenefile::SceneFileError& e) {
    EXPECT_EQ(e.file(), "prefab/nothing.json");
  }
  try {
    engine::scenefile::instantiate(engine, "../outside", *content, registry);
    FAIL();
  } catch (const engine::scenefile::SceneFileError& e) {
    EXPECT_EQ(e.file(), "../outside.json");
  }
}

}  // namespace
