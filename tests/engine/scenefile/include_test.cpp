// Included files: a shared layer written once is built wherever a scene or a row template
// includes it, bound within itself and to the scene; a missing, cyclic or malformed include
// refuses the whole file with a message that names the include.
#include "scenefile_fixture.h"

namespace {

using nlohmann::json;
using scenefile_test::Mover;
using scenefile_test::Recorder;
using scenefile_test::SceneFileFixture;

// Writes small JSON files into the fixture's assets and loads them through the scene manager, to
// show how an include entry turns into the object of the file it names. The constructor writes two
// layers, one including the other, and write_scene adds a scene that uses them; both must be on
// disk before the load. The passing tests inspect the built objects and click a button to see who
// received the calls. The parameterised test includes one faulty entry per case and expects an
// error naming file, object path and problem, with the earlier scene still active.
struct IncludeTest : SceneFileFixture {
  IncludeTest() {
    std::filesystem::create_directories(assets / "layers");
    // The button's two click actions cover both kinds of binding: the first reaches the recorder
    // on the layer's own root, the second, with its leading slash, an object of the including
    // scene.
    write("layers/popup.json", json::parse(R"({"object": {
        "name": "popup", "shown": false, "components": [{"type": "recorder"}],
        "children": [
          {"name": "Button", "rect": {}, "image": {},
           "button": {"on_click": [{"target": "", "component": "recorder", "operation": "tap", "arg": "layer"},
                                   {"target": "/Main Camera", "component": "mover", "operation": "go", "arg": 1}]}},
          {"include": "layers/label"}]}})"));
    write("layers/label.json", json::parse(R"({"object": {"name": "label", "text": {"text": "OK"}}})"));
  }

  // A scene with a camera and the popup layer included under its canvas.
  void write_scene(const std::string& name) {
    // The title stands before the include, so the popup has to come out as the last child of the
    // canvas.
    write("scenes/" + name + ".json", json::parse(R"({"objects": [
        {"name": "Main Camera", "components": [{"type": "mover"}]},
        {"name": "Canvas", "canvas": {}, "children": [{"name": "title", "text": {}}, {"include": "layers/popup"}]}]})"));
  }
};

// Both scenes load in one engine, one after the other. The exact call lists would differ if the
// second popup were still bound to objects of the first scene.
TEST_F(IncludeTest, ALayerIsBuiltInEverySceneThatIncludesItAndBoundThere) {
  write_scene("Lobby_scene");
  write_scene("Shop_scene");
  for (const char* scene : {"Lobby_scene", "Shop_scene"}) {
    engine.scenes().load(scene);
    engine::Object* popup = engine.scenes().find_path("Canvas/popup");
    ASSERT_NE(popup, nullptr) << scene;
    EXPECT_FALSE(popup->shown_self()) << "the included file's own flags hold";
    EXPECT_EQ(engine.scenes().find_path("Canvas")->children().back().get(), popup) << "in the written order";
    EXPECT_EQ(popup->find_child("label")->get_component<engine::ui::Text>()->text(), "OK")
        << "an include inside an include";

    popup->show();
    // One click fires both actions, and each argument is recorded after the operation: "tap:layer"
    // from the string, "go:1" from the number.
    ASSERT_TRUE(engine::ui::click(*popup->find_child("Button")));
    EXPECT_EQ(popup->get_component<Recorder>()->calls, std::vector<std::string>{"tap:layer"}) << scene;
    EXPECT_EQ(engine.scenes().find("Main Camera")->get_component<Mover>()->calls,
              std::vector<std::string>{"go:1"});
  }
}

TEST_F(IncludeTest, ARowTemplateMayIncludeALayer) {
  write_scene("inbox_scene");
  write("prefab/mail.json",
        json::parse(R"({"object": {"name": "mail", "children": [{"include": "layers/label"}]}})"));
  engine.scenes().load("inbox_scene");
  engine::Object& row =
      engine::scenefile::instantiate(engine, "prefab/mail", *engine.scenes().find("Canvas"), registry);
  // Looked up from the row, because the scene's popup already holds another object called "label".
  ASSERT_NE(row.find_child("label"), nullptr);
  EXPECT_EQ(row.find_child("label")->get_component<engine::ui::Text>()->text(), "OK");
}

struct IncludeErrorCase {
  // Becomes the suffix of the test's name, so GoogleTest accepts only letters, digits and
  // underscores here.
  const char* name;
  const char* canvas_child;  // the entry under "Canvas" in the refused scene
  const char* file;          // the file the error names
  const char* path;          // the object path it names
  // Matched as a substring; the missing-file case stops after the colon and leaves the cause open.
  const char* problem;       // part of the problem text
};

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class IncludeErrors : public IncludeTest, public ::testing::WithParamInterface<IncludeErrorCase> {};

TEST_P(IncludeErrors, RefuseTheWholeSceneNamingTheInclude) {
  const IncludeErrorCase& c = GetParam();
  // The scene includes a, a includes b, and b asks for a again. The cycle is noticed in b, hence
  // the error names layers/b.json and the path "Canvas/a/b".
  write_text("layers/a.json", R"({"object": {"name": "a", "children": [{"include": "layers/b"}]}})");
  write_text("layers/b.json", R"({"object": {"name": "b", "children": [{"include": "layers/a"}]}})");
  write_text("layers/self.json", R"({"object": {"name": "self", "children": [{"include": "layers/self"}]}})");
  write_text("layers/two_roots.json", R"({"objects": []})");
  write_text("layers/broken.json", R"({"object": {"name": "broken", "rect": {},
      "button": {"on_click": {"target": "Nowhere", "component": "recorder", "operation": "tap"}}}})");
  // The entry is pasted in as raw text, so each case must supply one complete JSON value.
  write_text("scenes/Bad.json",
             std::string(R"({"objects": [{"name": "Canvas", "children": [)") + c.canvas_child + "]}]}");
  write_scene("Good");
  // Loaded first so that there is an active scene for the refused load to leave in place.
  engine.scenes().load("Good");
  try {
    engine.scenes().load("Bad");
    FAIL() << "accepted";
  } catch (const engine::scenefile::SceneFileError& e) {
    EXPECT_EQ(e.file(), c.file);
    EXPECT_EQ(e.object_path(), c.path);
    EXPECT_NE(e.problem().find(c.problem), std::string::npos) << e.problem();
  }
  EXPECT_EQ(engine.scenes().active_name(), "Good");
  // The two are "Main Camera" and "Canvas" of the good scene.
  EXPECT_EQ(engine.scenes().active()->root().children().size(), 2u);
}

// A fault in the include entry itself is reported in the including file at the parent, "Canvas". A
// cycle or bad binding inside a layer is reported in that layer, with the chain of including files
// in brackets. A layer with the wrong top-level key is named alone, with no object path.
INSTANTIATE_TEST_SUITE_P(
    Cases, IncludeErrors,
    ::testing::Values(IncludeErrorCase{"missing_file", R"({"include": "layers/nowhere"})", "scenes/Bad.json",
                                       "Canvas", "include \"layers/nowhere\": "},
                      IncludeErrorCase{"outside_the_assets", R"({"include": "../secret"})", "scenes/Bad.json",
                                       "Canvas", "include \"../secret\": "},
                      IncludeErrorCase{
                          "cycle", R"({"include": "layers/a"})",
                          "layers/b.json (included by layers/a.json (included by scenes/Bad.json))",
                          "Canvas/a/b", "include cycle: layers/a -> layers/b -> layers/a"},
                      IncludeErrorCase{"includes_itself", R"({"include": "layers/self"})",
                                       "layers/self.json (included by scenes/Bad.json)", "Canvas/self",
                                       "include cycle: layers/self -> layers/self"},
                      IncludeErrorCase{"other_keys_beside_include",
                                       R"({"include": "layers/label", "shown": false})", "scenes/Bad.json",
                                       "Canvas", "an include entry holds only \"include\", not \"shown\""},
                      IncludeErrorCase{"include_not_a_path", R"({"include": 3})", "scenes/Bad.json", "Canvas",
                                       "\"include\" must be the path of a file"},
                      IncludeErrorCase{"included_file_not_one_object", R"({"include": "layers/two_roots"})",
                                       "layers/two_roots.json", "", "unknown top-level key \"objects\""},
                      IncludeErrorCase{"bad_binding_in_the_included_file", R"({"include": "layers/broken"})",
                                       "layers/broken.json (included by scenes/Bad.json)", "Canvas/broken",
                                       "no target object \"Nowhere\""}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
