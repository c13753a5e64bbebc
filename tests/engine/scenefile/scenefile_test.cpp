// Scene files: what a well-formed file builds, and how each kind of malformed file is refused
// with the file, the object path and the problem.
#include "scenefile_fixture.h"

namespace {

using nlohmann::json;
using scenefile_test::Mover;
using scenefile_test::SceneFileFixture;

// The one large well-formed file. Its bindings use both accepted forms, a single object for
// on_click and a list for on_press, and their arguments are a number, a text and a boolean. The
// button starts hidden, which the test below uses to tell two kinds of lookup apart.
json title_scene() {
  return json::parse(R"({
    "objects": [
      {"name": "Main Camera", "transform": {"position": [0, 1, -10], "rotation": [10, 0, 0]},
       "components": [{"type": "mover", "settings": {"speed": 2.5}}]},
      {"name": "Canvas", "rect": {"anchor_min": [0, 0], "anchor_max": [1, 1], "size": [0, 0]}, "canvas": {},
       "children": [
         {"name": "loading_string", "rect": {"anchor": [0.5, 0.2], "size": [600, 60]},
          "text": {"text": "<color=#FFFF00>Loading</color>", "font_size": 32, "alignment": "middle_center"}},
         {"name": "start_btn", "shown": false, "rect": {"anchor": [0.5, 0.2], "size": [360, 96]},
          "image": {"sprite": "ui/button", "color": "#FFC600"},
          "button": {"on_click": {"target": "Main Camera", "component": "mover", "operation": "go", "arg": 3},
                     "on_press": [{"target": "Main Camera", "component": "mover", "operation": "go", "arg": "down"},
                                  {"target": "Main Camera", "component": "mover", "operation": "go", "arg": true}]},
          "children": [{"name": "start_string", "text": {"text": "Start", "raycast_target": false}}]}
       ]}
    ]
  })");
}

// Loads the file by its bare scene name and checks what came out: transform and component settings
// first, then widget properties and layout, and last the bindings by really clicking. The Mover
// pointer is kept to the end because its call list is the evidence for the clicks.
TEST_F(SceneFileFixture, BuildsObjectsWidgetsComponentsAndBindings) {
  write("scenes/Start_scene.json", title_scene());
  engine.scenes().load("Start_scene");
  engine::Scene* scene = engine.scenes().active();
  ASSERT_NE(scene, nullptr);

  engine::Object* camera = scene->root().find_child("Main Camera");
  // The ASSERT forms stop the test at a null pointer, where an EXPECT would carry on and
  // dereference it.
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->transform().local_position(), glm::vec3(0, 1, -10));
  EXPECT_NEAR(camera->transform().local_euler_angles().x, 10.0f, 1e-3);
  auto* mover = camera->get_component<Mover>();
  ASSERT_NE(mover, nullptr);
  EXPECT_FLOAT_EQ(mover->speed, 2.5f);

  engine::Object* loading = engine.scenes().find("Canvas/loading_string");
  ASSERT_NE(loading, nullptr);
  auto* text = loading->get_component<engine::ui::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->font_size(), 32);
  EXPECT_EQ(text->alignment(), engine::ui::Alignment::MiddleCenter);
  // The anchor (0.5, 0.2) on a 720 by 1280 canvas is the point (360, 256). A 600 by 60 rectangle
  // centred there starts at 360 - 300 = 60 and 256 - 30 = 226.
  EXPECT_EQ(engine::ui::world_rect(*loading), (engine::ui::Rect{60, 226, 600, 60}));

  // find_path also reaches objects that are not shown, while find passes over them, so whatever
  // wants to show a hidden object has to fetch it this way.
  engine::Object* start = engine.scenes().find_path("Canvas/start_btn");
  ASSERT_NE(start, nullptr);
  EXPECT_FALSE(start->shown_self());
  EXPECT_EQ(engine.scenes().find("start_btn"), nullptr);  // hidden
  EXPECT_EQ(start->get_component<engine::ui::Image>()->sprite(), "ui/button");
  EXPECT_FALSE(start->find_child("start_string")->get_component<engine::ui::Text>()->raycast_target());

  // A hidden button refuses the click and must run none of its bindings. The exact call list below
  // proves that, since a stray call here would appear at its front.
  EXPECT_FALSE(engine::ui::click(*start));
  start->show();
  EXPECT_TRUE(engine::ui::click(*start));
  // The press bindings run first, in the order of the file, and the click binding last.
  EXPECT_EQ(mover->calls, (std::vector<std::string>{"go:down", "go:true", "go:3"}));
}

// The fixture itself registers only mover and recorder, so the type Text has to be known without
// the test adding it. Its settings use the same property names as the text key of an object.
TEST_F(SceneFileFixture, UiWidgetsMayAlsoBeAttachedAsComponents) {
  write("scenes/S.json", json::parse(R"({"objects": [{"name": "label",
      "components": [{"type": "Text", "settings": {"text": "hi", "font_size": 20}}]}]})"));
  engine.scenes().load("S");
  auto* text = engine.scenes().find("label")->get_component<engine::ui::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "hi");
}

// Goes from title to lobby and back to title. A kept object lives under kept_root and not under
// the scene's root, so replacing the scene leaves it alone, and the second load of the same file
// must notice it and skip its own copy.
TEST_F(SceneFileFixture, KeptObjectsOutliveTheSceneAndAreNotMadeTwice) {
  write("scenes/Start_scene.json", json::parse(R"({"objects": [
      {"name": "SoundManager", "keep": true, "children": [{"name": "touch", "shown": false,
        "components": [{"type": "recorder"}]}]},
      {"name": "Canvas", "canvas": {}, "children": [{"name": "btn", "rect": {},
        "button": {"on_click": {"target": "SoundManager/touch", "component": "recorder", "operation": "tap"}}}]}
  ]})"));
  write("scenes/Lobby_scene.json", json::parse(R"({"objects": [{"name": "Canvas"}]})"));
  engine.scenes().load("Start_scene");
  engine::Object* kept = engine.scenes().kept_root().find_child("SoundManager");
  ASSERT_NE(kept, nullptr);
  engine.scenes().load("Lobby_scene");
  // Comparing addresses shows that this is the same object and not a rebuilt one. It also shows
  // that find_path searches the kept objects, because the lobby file has none of that name.
  EXPECT_EQ(engine.scenes().find_path("SoundManager"), kept);

  engine.scenes().load("Start_scene");  // back to the title: the kept one stays the only one
  EXPECT_EQ(engine.scenes().kept_root().children().size(), 1u);
  // A second copy could also have ended up in the new scene, so that place is checked besides the
  // kept root.
  EXPECT_EQ(engine.scenes().active()->root().find_child("SoundManager"), nullptr);
  // The new scene's button is bound to the kept object.
  ASSERT_TRUE(engine::ui::click(*engine.scenes().find("Canvas/btn")));
  // The target is hidden and its operation still runs; only the clicked button has to be shown.
  // The call arriving here proves that the new button found the surviving object.
  EXPECT_EQ(kept->find_child("touch")->get_component<scenefile_test::Recorder>()->calls.size(), 1u);
}

// --- Refused files ---------------------------------------------------------------------------------

struct ErrorCase {
  // Becomes the last part of the test's name, so it may hold only letters, digits and underscores
  // and must be unique in the list.
  const char* name;
  const char* file_text;  // objects of a scene file
  const char* path;       // object path the error names
  const char* problem;    // part of the problem text
};

// Each case runs on a fresh fixture with its own folder and engine, so one refused file cannot
// influence the next.
class SceneFileErrors : public SceneFileFixture, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(SceneFileErrors, NameTheFileTheObjectAndTheProblem) {
  const ErrorCase& c = GetParam();
  write_text("scenes/Bad.json", c.file_text);
  write("scenes/Good.json", json::parse(R"({"objects": [{"name": "good"}]})"));
  // A good scene is opened first, so that the checks after the failure have something that could
  // have been damaged.
  engine.scenes().load("Good");
  try {
    engine.scenes().load("Bad");
    FAIL() << "accepted";
  } catch (const engine::scenefile::SceneFileError& e) {
    EXPECT_EQ(e.file(), "scenes/Bad.json");
    EXPECT_EQ(e.object_path(), c.path);
    EXPECT_NE(e.problem().find(c.problem), std::string::npos) << e.problem();
    const std::string what = e.what();
    // With a start position of 0, rfind can match only at the very beginning, so this demands that
    // the message opens with the file name.
    EXPECT_EQ(what.rfind("scenes/Bad.json: ", 0), 0u) << what;
    EXPECT_NE(what.find(c.path), std::string::npos) << what;
  }
  // The refused file changed nothing: the previous scene is still open and whole.
  EXPECT_EQ(engine.scenes().active_name(), "Good");
  // Good holds a single object, so a count other than 1 would mean that parts of the bad file had
  // leaked into the open scene.
  EXPECT_EQ(engine.scenes().active()->root().children().size(), 1u);
  EXPECT_TRUE(engine.scenes().kept_root().children().empty());
}

// Joins adjacent string literals into a whole scene text, so the argument has to consist of
// literals, not variables. Commas inside the quotes do not split the argument.
#define OBJ(body) "{\"objects\": [" body "]}"
// Supplies a valid target for the binding cases, so that the error can come only from the widget
// placed after it.
#define CAMERA "{\"name\": \"Main Camera\", \"components\": [{\"type\": \"mover\"}]}"

// The number cases fail at different stages: 1e999 does not fit a double and is refused as JSON,
// 1e12 parses but exceeds the 32-bit int limit of 2147483647, and 1e300 fits a double but is far
// above the largest float, about 3.4e38. Nested objects are reported by their full path, as in
// Canvas/setting/title, and an object without a name leaves the path empty. Scroll content is
// looked up below the scroll view itself, and a drop-down that names no caption expects a child
// called Label.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneFileErrors,
    ::testing::Values(
        ErrorCase{"not_json", "{\"objects\": [", "", "not valid JSON"},
        ErrorCase{"number_too_large_to_hold", "{\"objects\": [{\"name\": \"a\", \"x\": 1e999}]}", "",
                  "not valid JSON"},
        ErrorCase{"int_out_of_range", OBJ("{\"name\": \"t\", \"text\": {\"font_size\": 1e12}}"), "t",
                  "within the int range"},
        ErrorCase{"float_out_of_range", OBJ("{\"name\": \"a\", \"transform\": {\"scale\": [1e300, 1]}}"), "a",
                  "transform.scale"},
        ErrorCase{"wrong_top_key", "{\"object\": []}", "", "unknown top-level key \"object\""},
        ErrorCase{"objects_not_array", "{\"objects\": {}}", "", "must be an array"},
        ErrorCase{"missing_name", OBJ("{\"shown\": true}"), "", "no \"name\""},
        ErrorCase{"name_with_slash", OBJ("{\"name\": \"a/b\"}"), "a/b", "must not contain"},
        ErrorCase{"unknown_object_key", OBJ("{\"name\": \"a\", \"visible\": false}"), "a",
                  "unknown object property \"visible\""},
        ErrorCase{"shown_not_bool", OBJ("{\"name\": \"a\", \"shown\": 1}"), "a",
                  "\"shown\" must be true or false"},
        ErrorCase{"bad_transform", OBJ("{\"name\": \"a\", \"transform\": {\"position\": [1]}}"), "a",
                  "transform.position"},
        ErrorCase{"unknown_component",
                  OBJ("{\"name\": \"Main Camera\", \"components\": [{\"type\": \"now_locaton\"}]}"),
                  "Main Camera", "unknown component \"now_locaton\""},
        ErrorCase{
            "component_setting_refused",
            OBJ("{\"name\": \"c\", \"components\": [{\"type\": \"mover\", \"settings\": {\"sped\": 1}}]}"),
            "c", "component \"mover\": unknown setting \"sped\""},
        ErrorCase{
            "settings_for_component_without_settings",
            OBJ("{\"name\": \"c\", \"components\": [{\"type\": \"recorder\", \"settings\": {\"x\": 1}}]}"),
            "c", "takes no settings"},
        ErrorCase{
            "wrong_property_type",
            OBJ("{\"name\": \"Canvas\", \"children\": [{\"name\": \"setting\", \"children\": [{\"name\": "
                "\"title\", \"text\": {\"font_size\": \"big\"}}]}]}"),
            "Canvas/setting/title", "text: property \"font_size\": expected a whole number"},
        ErrorCase{"unknown_property", OBJ("{\"name\": \"t\", \"text\": {\"colour\": [1, 1, 1, 1]}}"), "t",
                  "unknown property \"colour\""},
        ErrorCase{"bad_enum", OBJ("{\"name\": \"t\", \"text\": {\"alignment\": \"centre\"}}"), "t",
                  "\"centre\" is not one of"},
        ErrorCase{"binding_target_missing",
                  OBJ(CAMERA ", {\"name\": \"b\", \"button\": {\"on_click\": {\"target\": \"Main Camra\", "
                             "\"component\": \"mover\", \"operation\": \"go\"}}}"),
                  "b", "button.on_click: no target object \"Main Camra\""},
        ErrorCase{"binding_component_missing",
                  OBJ(CAMERA ", {\"name\": \"b\", \"button\": {\"on_click\": {\"target\": \"Main Camera\", "
                             "\"component\": \"recorder\", \"operation\": \"go\"}}}"),
                  "b", "has no component \"recorder\""},
        ErrorCase{"binding_operation_missing",
                  OBJ(CAMERA ", {\"name\": \"b\", \"button\": {\"on_press\": [{\"target\": \"Main Camera\", "
                             "\"component\": \"mover\", \"operation\": \"stop\"}]}}"),
                  "b", "button.on_press: component \"mover\" of \"Main Camera\" has no operation \"stop\""},
        ErrorCase{"binding_without_operation",
                  OBJ(CAMERA ", {\"name\": \"b\", \"button\": {\"on_click\": {\"target\": \"Main Camera\", "
                             "\"component\": \"mover\"}}}"),
                  "b", "needs \"operation\""},
        ErrorCase{"binding_arg_of_wrong_type",
                  OBJ(CAMERA ", {\"name\": \"b\", \"button\": {\"on_click\": {\"target\": \"Main Camera\", "
                             "\"component\": \"mover\", \"operation\": \"go\", \"arg\": [1]}}}"),
                  "b", "button.on_click.arg"},
        ErrorCase{"event_on_widget_without_it",
                  OBJ(CAMERA ", {\"name\": \"t\", \"text\": {\"on_click\": {\"target\": \"Main Camera\", "
                             "\"component\": \"mover\", \"operation\": \"go\"}}}"),
                  "t", "unknown property \"on_click\""},
        ErrorCase{"scroll_content_missing",
                  OBJ("{\"name\": \"Scroll View\", \"scroll_rect\": {\"content\": \"Viewport/Content\"}, "
                      "\"children\": [{\"name\": \"Viewport\"}]}"),
                  "Scroll View", "scroll_rect.content: no child \"Viewport/Content\""},
        ErrorCase{"scroll_content_not_given", OBJ("{\"name\": \"Scroll View\", \"scroll_rect\": {}}"),
                  "Scroll View", "content"},
        ErrorCase{"dropdown_caption_missing",
                  OBJ("{\"name\": \"list_language\", \"dropdown\": {\"options\": [\"a\"]}}"), "list_language",
                  "dropdown.caption: no child \"Label\""},
        ErrorCase{"dropdown_value_out_of_range",
                  OBJ("{\"name\": \"d\", \"dropdown\": {\"options\": [\"a\"], \"value\": 3}}"), "d", "value"},
        ErrorCase{"kept_object_not_a_bool", OBJ("{\"name\": \"SoundManager\", \"keep\": \"yes\"}"),
                  "SoundManager", "\"keep\""}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// A scene without a file raises the same error type as a malformed one, and the file name is
// derived from the scene name, so the message tells which file was expected.
TEST_F(SceneFileFixture, MissingSceneIsASceneFileError) {
  try {
    engine.scenes().load("Nowhere");
    FAIL() << "loaded a scene that has no file";
  } catch (const engine::scenefile::SceneFileError& e) {
    EXPECT_EQ(e.file(), "scenes/Nowhere.json");
  }
}

// Calls build_scene directly with a text in memory. The path passed along serves as a label for
// errors; no such file is written by the test.
TEST_F(SceneFileFixture, ParseErrorsSayWhereInTheText) {
  engine::Scene scene(engine, "x");
  try {
    engine::scenefile::build_scene(engine, scene, "{\n  \"objects\": [\n    {\"name\": }\n  ]\n}",
                                   "scenes/x.json", registry);
    FAIL();
  } catch (const engine::scenefile::SceneFileError& e) {
    // The value is missing after the name key, which stands on the third line of the text,
    // counting from 1.
    EXPECT_NE(e.problem().find("line 3"), std::string::npos) << e.problem();
  }
  // The text fails while being parsed, before any object can be made, so the scene handed in stays
  // empty.
  EXPECT_TRUE(scene.root().children().empty());
}

}  // namespace
