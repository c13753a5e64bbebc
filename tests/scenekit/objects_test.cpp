// The object helpers: lookups follow the shown-only and children rules, and every helper
// skips a missing object or a missing widget instead of failing.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "scenekit/objects.h"

namespace {

namespace scenekit = game::scenekit;

// Checks the object helpers on a small scene built in code: a canvas with a shown text label and a
// hidden popup, plus a root object without components. SetUp registers the builder and then loads
// the scene, which fills the pointers that the tests compare with lookup results. A test may
// change these objects freely, since gtest makes a new fixture, and with it a new engine, for each
// test.
struct ObjectsTest : ::testing::Test {
  engine::Engine engine;
  engine::Object* label = nullptr;
  engine::Object* hidden = nullptr;
  engine::Object* bare = nullptr;

  void SetUp() override {
    engine.scenes().set_builder([this](engine::Scene& s) {
      engine::Object& canvas = s.create("Canvas");
      label = &canvas.add_child("label");
      label->add_component<engine::ui::Text>().set_text("one");
      hidden = &canvas.add_child("popup");
      // Hidden so that find has something to miss while child_of and canvas_child still return it.
      hidden->hide();
      bare = &s.create("bare");
    });
    engine.scenes().load("S");
  }
};

TEST_F(ObjectsTest, FindSeesShownObjectsAndChildOfSeesHiddenChildren) {
  EXPECT_EQ(scenekit::find(engine, "label"), label);
  EXPECT_EQ(scenekit::find(engine, "popup"), nullptr);
  EXPECT_EQ(scenekit::child_of(engine, "Canvas", "popup"), hidden);
  EXPECT_EQ(scenekit::canvas_child(engine, "popup"), hidden);
  EXPECT_EQ(scenekit::child_of(engine, "Nowhere", "popup"), nullptr);
  EXPECT_EQ(scenekit::child_of(nullptr, "popup"), nullptr);
  EXPECT_EQ(scenekit::active_scene(engine), "S");
}

TEST_F(ObjectsTest, TextsAppendAndPreferAnInputFieldsText) {
  scenekit::append_text(label, " two");
  EXPECT_EQ(scenekit::text_of(label), "one two");
  scenekit::set_text(label, "three");
  EXPECT_EQ(label->get_component<engine::ui::Text>()->text(), "three");

  bare->add_component<engine::ui::Text>().set_text("caption");
  // Both widgets now sit on one object, so the result shows which one text_of reads first.
  bare->add_component<engine::ui::InputField>().set_text("typed");
  EXPECT_EQ(scenekit::text_of(bare), "typed");
}

TEST_F(ObjectsTest, EveryHelperSkipsAMissingObjectOrWidget) {
  // The lambdas bind the extra arguments, so each helper fits one signature and goes through the
  // same two cases.
  const std::vector<std::pair<const char*, std::function<void(engine::Object*)>>> helpers = {
      {"show", scenekit::show},
      {"hide", scenekit::hide},
      {"set_text", [](engine::Object* o) { scenekit::set_text(o, "x"); }},
      {"append_text", [](engine::Object* o) { scenekit::append_text(o, "x"); }},
      {"set_text_color",
       [](engine::Object* o) {
         scenekit::set_text_color(o, {1, 0, 0, 1});
       }},
      {"set_sprite", [](engine::Object* o) { scenekit::set_sprite(o, "ui/notice"); }},
      {"set_fill", [](engine::Object* o) { scenekit::set_fill(o, 0.5f); }},
      {"set_interactable", [](engine::Object* o) { scenekit::set_interactable(o, false); }},
      {"call_operation", [](engine::Object* o) { scenekit::call_operation(o, "nothing", "op"); }},
  };
  for (const auto& [name, helper] : helpers) {
    SCOPED_TRACE(name);
    helper(nullptr);
    helper(bare);  // an object with none of the widgets
    // A helper that created the widget it lacks would leave a component here, and would also spoil
    // the later cases, which share this object.
    EXPECT_EQ(bare->components().size(), 0u);
  }
  EXPECT_EQ(scenekit::text_of(nullptr), "");
  EXPECT_EQ(scenekit::text_of(bare), "");
  scenekit::restart_sound(engine, "buy");  // no "SoundManager" in this scene
}

TEST_F(ObjectsTest, PicturesAndShownFlagsChangeWhenTheWidgetIsThere) {
  auto& image = bare->add_component<engine::ui::Image>();
  scenekit::set_sprite(bare, "flag/KR");
  scenekit::set_fill(bare, 0.25f);
  EXPECT_EQ(image.sprite(), "flag/KR");
  EXPECT_EQ(image.fill_amount(), 0.25f);
  // find returned null for this popup while it was hidden, so finding it below proves that show
  // took effect.
  scenekit::show(hidden);
  EXPECT_EQ(scenekit::find(engine, "popup"), hidden);
  scenekit::set_shown(hidden, false);
  EXPECT_EQ(scenekit::find(engine, "popup"), nullptr);
}

}  // namespace
