// Widget behaviour on its own: input-field editing (UTF-8, limits, keys), drop-down values,
// scroll-bar handle and paging, image fill clamping, property checking.
#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace {

using engine::EditKey;

// Exercises single widgets on objects under the fixture's canvas, through their setters, configure
// and event bindings. Input-field edits come from a table: the text is set, editing starts, the
// caret is placed, then the typed text goes in and the keys follow. Events are bound to the
// fixture's Recorder, whose list of "name:arg" strings shows how many calls were made and in what
// order. Apart from the test that destroys a component, no frame is run, so results must be
// visible as soon as a call returns.
struct EditCase {
  const char* name;
  const char* start;
  // Zero means no limit: "append" grows to four characters with it.
  int limit;
  int caret;  // caret before the edits
  std::string typed;
  std::vector<EditKey> keys;  // applied after the typed text
  const char* text;
  // Counted in characters, not bytes: the three Hangul syllables of "backspace_hangul" take nine
  // UTF-8 bytes, yet the caret at their end is 3.
  int caret_after;
};

class InputEditTest : public ::testing::TestWithParam<EditCase>, public ui_test::UiFixture {};

TEST_P(InputEditTest, EditsAtTheCaret) {
  const EditCase& c = GetParam();
  auto& field = canvas->add_child("f").add_component<engine::ui::InputField>();
  field.set_character_limit(c.limit);
  field.set_text(c.start);
  field.begin_edit();
  // Placed after begin_edit, so that the case's caret decides where the edits land, whatever
  // position editing starts with.
  field.set_caret(c.caret);
  field.insert(c.typed);
  for (EditKey k : c.keys) field.edit_key(k);
  EXPECT_EQ(field.text(), c.text);
  EXPECT_EQ(field.caret(), c.caret_after);
}

// In "limit_counts_characters" two characters are present and the limit is 4, so only the first
// two of the three typed go in and the caret ends at 4. In "left_right_clamped" Left at 0 does
// nothing, and the third Right has no effect because the caret is already at 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputEditTest,
    ::testing::Values(EditCase{"append", "ab", 0, 2, "cd", {}, "abcd", 4},
                      EditCase{"insert_in_middle", "ad", 0, 1, "bc", {}, "abcd", 3},
                      EditCase{"backspace_hangul", "낚시왕", 0, 3, "", {EditKey::Backspace}, "낚시", 2},
                      EditCase{"delete_at_caret", "낚시왕", 0, 0, "", {EditKey::Delete}, "시왕", 0},
                      EditCase{"backspace_at_start", "ab", 0, 0, "", {EditKey::Backspace}, "ab", 0},
                      EditCase{"delete_at_end", "ab", 0, 2, "", {EditKey::Delete}, "ab", 2},
                      EditCase{"home_then_type", "bc", 0, 2, "", {EditKey::Home}, "bc", 0},
                      EditCase{"left_right_clamped",
                               "ab",
                               0,
                               0,
                               "",
                               {EditKey::Left, EditKey::Right, EditKey::Right, EditKey::Right},
                               "ab",
                               2},
                      EditCase{"limit_counts_characters", "낚시", 4, 2, "왕이다", {}, "낚시왕이", 4},
                      EditCase{"limit_reached", "abcd", 4, 4, "e", {}, "abcd", 4},
                      EditCase{"controls_dropped", "", 0, 0, "a\nb\tc\x1b", {}, "abc", 3}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

struct WidgetTest : ::testing::Test, ui_test::UiFixture {};

TEST_F(WidgetTest, InputFieldShowsItsPlaceholderOnlyWhileEmptyAndCutsLongText) {
  engine::Object& o = rect(*canvas, "InputField", {0.5f, 0.5f}, {0, 0}, {300, 60});
  engine::Object& holder = rect(o, "input_word_holder", {0.5f, 0.5f}, {0, 0}, {300, 60});
  auto& field = o.add_component<engine::ui::InputField>();
  // The placeholder is given by object name, here the child made above. The limit of 3 is what
  // later cuts "abcdef" to "abc".
  field.configure({{"placeholder", "input_word_holder"}, {"character_limit", 3}});
  field.set_text("");
  EXPECT_TRUE(holder.shown_self());
  field.set_text("abcdef");
  EXPECT_EQ(field.text(), "abc");
  EXPECT_FALSE(holder.shown_self());
  EXPECT_EQ(field.check_links(), "");
  // configure accepts a name that no object has; the broken link shows up only in check_links,
  // which returns an empty string when there is nothing to report.
  field.configure({{"placeholder", "missing"}});
  EXPECT_NE(field.check_links(), "");
}

TEST_F(WidgetTest, DropdownClampsItsValueAndReportsOnlyChanges) {
  auto& d = canvas->add_child("list_country").add_component<engine::ui::Dropdown>();
  d.on_value_changed().push_back(engine::ui::Binding::to(*recorder, "changed"));
  // Options go in before any value, because the clamp depends on their count: with three options,
  // 7 becomes 2. The second set_value(1) changes nothing and raises no event, and the last call
  // moves the value silently, so two calls are recorded.
  d.set_options({"KR", "JP", "US"});
  d.set_value(1);
  d.set_value(1);
  d.set_value(7);  // clamped to the last option
  d.set_value_without_notify(0);
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"changed:1", "changed:2"}));
  EXPECT_EQ(d.caption_text(), "KR");
  // With no options the value is 0 and the caption is empty, even though there is no option 0 to
  // show.
  d.set_options({});
  EXPECT_EQ(d.value(), 0);
  EXPECT_EQ(d.caption_text(), "");
}

TEST_F(WidgetTest, BindingWithAFixedArgumentIgnoresTheEventValue) {
  auto& d = canvas->add_child("d").add_component<engine::ui::Dropdown>();
  // The third argument fixes what the target receives. The test above leaves it out, and its
  // recorder gets the new value instead.
  d.on_value_changed().push_back(engine::ui::Binding::to(*recorder, "changed", std::string("fixed")));
  d.set_options({"a", "b"});
  d.set_value(1);
  EXPECT_EQ(recorder->calls, std::vector<std::string>{"changed:fixed"});
}

TEST_F(WidgetTest, BindingToADestroyedComponentDoesNothing) {
  engine::Object& target = canvas->add_child("target");
  auto& r = target.add_component<ui_test::Recorder>();
  // The binding outlives its target here, so invoke has to notice that the component is gone and
  // return false instead of calling it. The second check comes after a frame has run past
  // destroy().
  const engine::ui::Binding b = engine::ui::Binding::to(r, "hit", 1);
  EXPECT_TRUE(b.invoke());
  target.destroy();
  engine.frame();
  EXPECT_FALSE(b.invoke());
}

TEST_F(WidgetTest, ScrollbarHandleFollowsValueDirectionAndPages) {
  engine::Object& o = rect(*canvas, "Scrollbar Horizontal", {0, 0}, {0, 0}, {400, 20}, {0, 0});
  auto& bar = o.add_component<engine::ui::Scrollbar>();
  bar.set_size(0.25f);
  bar.set_value(0.5f);
  // The handle is 0.25 x 400 = 100 long, which leaves 300 free units, and a value of 0.5 puts its
  // left edge at 150.
  EXPECT_EQ(bar.handle_rect(), (engine::ui::Rect{150, 0, 100, 20}));
  bar.drag_by({150, 0});  // 150 of 300 free units
  EXPECT_FLOAT_EQ(bar.value(), 1.0f);
  bar.drag_by({1000, 0});
  EXPECT_FLOAT_EQ(bar.value(), 1.0f);
  // At value 1 the handle covers 300 to 400, so x = 10 is on the track before it. The page equals
  // the bar's size of 0.25, which takes the value from 1.0 to 0.75.
  bar.press_at({10, 10});  // on the track before the handle: one page back
  EXPECT_FLOAT_EQ(bar.value(), 0.75f);

  // From right to left, value 0 sits at the right end, so the handle starts at 400 - 100 = 300.
  bar.configure({{"direction", "right_to_left"}, {"size", 0.25}, {"value", 0.0}});
  EXPECT_EQ(bar.handle_rect().x, 300.0f);
}

TEST_F(WidgetTest, ImageFillIsClampedAndPropertiesAreChecked) {
  auto& image = canvas->add_child("gage").add_component<engine::ui::Image>();
  image.set_fill_amount(1.5f);
  EXPECT_EQ(image.fill_amount(), 1.0f);
  image.set_fill_amount(-0.5f);
  EXPECT_EQ(image.fill_amount(), 0.0f);

  // The setter above clamps, but configure must throw std::invalid_argument for a bad setting, and
  // the message has to contain `mentions` so that the faulty property can be found.
  struct Bad {
    nlohmann::json settings;
    const char* mentions;
  };
  for (const Bad& bad :
       {Bad{{{"fill_amount", 2}}, "fill_amount"}, Bad{{{"color", {1, 0}}}, "color"},
        Bad{{{"color", "#12345"}}, "color"}, Bad{{{"fill_mode", "spiral"}}, "fill_mode"},
        Bad{{{"colour", {1, 1, 1, 1}}}, "unknown property \"colour\""},
        Bad{{{"fill_mode", "radial"}, {"fill_origin", 4}}, "fill_origin"}, Bad{{{"sprite", 3}}, "sprite"}}) {
    try {
      image.configure(bad.settings);
      // Reached only when configure did not throw. ADD_FAILURE records the failure without leaving
      // the test, so the remaining settings are still tried.
      ADD_FAILURE() << "accepted " << bad.settings.dump();
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(bad.mentions), std::string::npos) << e.what();
    }
  }
  // The accepted counterpart of the rejected settings: a radial fill takes origin 2 where 4 was
  // refused, and a six-digit hex colour is converted, with C6 giving 198 / 255 for green.
  image.configure({{"color", "#FFC600"}, {"fill_mode", "radial"}, {"fill_origin", 2}, {"fill_amount", 0.5}});
  EXPECT_EQ(image.fill_mode(), engine::ui::FillMode::Radial);
  EXPECT_FLOAT_EQ(image.color().g, 198.0f / 255.0f);
}

}  // namespace
