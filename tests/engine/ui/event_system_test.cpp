// The event system: top-most hit rules, press/release/click order, drags on scroll views,
// clipping, selection and text entry, drop-down lists, letterboxed viewports, scripted clicks.
#include <gtest/gtest.h>

#include <functional>

#include "ui_fixture.h"

namespace {

using engine::PointerEvent;
using Strings = std::vector<std::string>;

// Feeds queued pointer events, text and keys into the frame's input (added before the event
// system, as a platform backend is).
struct Feeder : engine::FrameSystem {
  std::vector<PointerEvent> pointer;
  std::string text;
  std::vector<engine::EditKey> keys;
  void on_input(engine::Input& input) override {
    for (auto& e : pointer) input.push_pointer(e);
    if (!text.empty()) input.push_text(text);
    for (auto k : keys) input.push_edit_key(k);
    pointer.clear();
    text.clear();
    keys.clear();
  }
};

struct EventTest : ::testing::Test, ui_test::UiFixture {
  Feeder feeder;
  std::unique_ptr<engine::ui::EventSystem> events;

  EventTest() {
    engine.add_system(feeder);
    events = std::make_unique<engine::ui::EventSystem>(engine);
  }
  ~EventTest() override { engine.remove_system(feeder); }

  // Canvas units to window pixels on the default 720 x 1280 screen.
  static glm::vec2 px(float x, float y) { return {x, 1280 - y}; }
  void down(float x, float y) { feeder.pointer.push_back({PointerEvent::Kind::Down, px(x, y)}); }
  void move(float x, float y) { feeder.pointer.push_back({PointerEvent::Kind::Move, px(x, y)}); }
  void up(float x, float y) { feeder.pointer.push_back({PointerEvent::Kind::Up, px(x, y)}); }
  void tap(float x, float y) {
    down(x, y);
    up(x, y);
    engine.frame();
  }
  Strings& calls() { return recorder->calls; }
};

// --- Which control a press reaches -------------------------------------------------------

struct HitCase {
  const char* name;
  std::function<void(EventTest&, engine::Object& back, engine::Object& front)> arrange;
  Strings clicks;
};

class HitRules : public EventTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitRules, PressReachesTheTopMostShownControl) {
  engine::Object& back = rect(*canvas, "back", {0.5f, 0.5f}, {0, 0}, {200, 200});
  button(back, "back");
  engine::Object& front = rect(*canvas, "front", {0.5f, 0.5f}, {0, 0}, {200, 200});
  button(front, "front");
  GetParam().arrange(*this, back, front);
  tap(360, 640);
  Strings clicks;
  for (auto& c : calls())
    if (c.starts_with("hit:")) clicks.push_back(c);
  EXPECT_EQ(clicks, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HitRules,
    ::testing::Values(
        HitCase{"later_sibling_on_top", [](EventTest&, engine::Object&, engine::Object&) {}, {"hit:front"}},
        HitCase{"hidden_front_lets_back_through",
                [](EventTest&, engine::Object&, engine::Object& f) { f.hide(); },
                {"hit:back"}},
        HitCase{"hidden_parent_hides_the_control",
                [](EventTest& fx, engine::Object&, engine::Object& f) {
                  engine::Object& holder = fx.canvas->add_child("holder");
                  holder.adopt(f.detach());
                  holder.hide();
                },
                {"hit:back"}},
        HitCase{"disabled_front_swallows_the_press",
                [](EventTest&, engine::Object&, engine::Object& f) {
                  f.get_component<engine::ui::Button>()->set_interactable(false);
                },
                {}},
        HitCase{"popup_background_blocks",
                [](EventTest& fx, engine::Object&, engine::Object&) {
                  engine::Object& popup =
                      ui_test::UiFixture::rect(*fx.canvas, "popup", {0.5f, 0.5f}, {0, 0}, {720, 1280});
                  popup.add_component<engine::ui::Image>().set_color({0, 0, 0, 0});
                },
                {}},
        HitCase{"image_without_raycast_lets_through",
                [](EventTest& fx, engine::Object&, engine::Object&) {
                  engine::Object& deco =
                      ui_test::UiFixture::rect(*fx.canvas, "deco", {0.5f, 0.5f}, {0, 0}, {720, 1280});
                  deco.add_component<engine::ui::Image>().set_raycast_target(false);
                },
                {"hit:front"}},
        HitCase{
            "label_child_clicks_its_button",
            [](EventTest&, engine::Object&, engine::Object& f) {
              engine::Object& label = ui_test::UiFixture::rect(f, "Text", {0.5f, 0.5f}, {0, 0}, {180, 60});
              label.add_component<engine::ui::Text>().set_text("Start");
            },
            {"hit:front"}},
        HitCase{"press_outside_every_control",
                [](EventTest&, engine::Object& b, engine::Object& f) {
                  b.get_component<engine::ui::RectTransform>()->set_anchored_position({300, 0});
                  f.get_component<engine::ui::RectTransform>()->set_anchored_position({-300, 0});
                },
                {}}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

TEST_F(EventTest, HigherSortOrderCanvasIsOnTop) {
  engine::Object& overlay = engine.scenes().active()->create("Overlay");
  overlay.add_component<engine::ui::Canvas>().set_sort_order(5);
  engine::Object& top = rect(overlay, "top", {0.5f, 0.5f}, {0, 0}, {100, 100});
  button(top, "top");
  engine::Object& below = rect(*canvas, "below", {0.5f, 0.5f}, {0, 0}, {100, 100});
  button(below, "below");
  // The overlay canvas comes first in the hierarchy but sorts above.
  overlay.set_sibling_index(0);
  tap(360, 640);
  EXPECT_EQ(calls(), (Strings{"press:top", "release:top", "hit:top"}));
}

// --- Press, release and click ---------------------------------------------------------------

TEST_F(EventTest, PressAndReleaseAreReportedInOrderAndClickOnlyOnReleaseInside) {
  engine::Object& reel = rect(*canvas, "reel", {0.5f, 0.5f}, {0, 0}, {100, 100});
  auto& b = button(reel, "reel");

  down(360, 640);
  engine.frame();
  EXPECT_EQ(calls(), Strings{"press:reel"});
  EXPECT_EQ(b.state(), engine::ui::Button::State::Pressed);
  EXPECT_TRUE(events->pointer_pressed_this_frame());

  engine.frame();  // held across frames: nothing more is reported
  EXPECT_EQ(calls(), Strings{"press:reel"});
  EXPECT_FALSE(events->pointer_pressed_this_frame());

  up(362, 641);
  engine.frame();
  EXPECT_EQ(calls(), (Strings{"press:reel", "release:reel", "hit:reel"}));
  EXPECT_EQ(b.state(), engine::ui::Button::State::Normal);

  calls().clear();
  down(360, 640);
  up(600, 100);  // released elsewhere: the release is reported, the click is not
  engine.frame();
  EXPECT_EQ(calls(), (Strings{"press:reel", "release:reel"}));
}

TEST_F(EventTest, ReleaseFollowsAPressEvenWhenTheButtonWasDisabledMeanwhile) {
  engine::Object& reel = rect(*canvas, "reel", {0.5f, 0.5f}, {0, 0}, {100, 100});
  auto& b = button(reel, "reel");
  down(360, 640);
  engine.frame();
  b.set_interactable(false);
  up(360, 640);
  engine.frame();
  EXPECT_EQ(calls(), (Strings{"press:reel", "release:reel"}));
  EXPECT_EQ(b.state(), engine::ui::Button::State::Disabled);
}

// --- Scroll views ------------------------------------------------------------------------------

struct ScrollTest : EventTest {
  engine::Object* view = nullptr;
  engine::Object* content = nullptr;
  engine::ui::ScrollRect* scroll = nullptr;
  engine::ui::Scrollbar* bar = nullptr;

  // A 300 x 300 view in the middle of the canvas (x 210..510, y 490..790) over 300 x 900
  // content with a button row at its top and one at its bottom.
  ScrollTest() {
    view = &rect(*canvas, "view", {0.5f, 0.5f}, {0, 0}, {300, 300});
    view->add_component<engine::ui::Image>();
    content = &rect(*view, "Content", {0.5f, 1}, {0, 0}, {300, 900}, {0.5f, 1});
    button(rect(*content, "a:1", {0.5f, 1}, {0, 0}, {300, 90}, {0.5f, 1}), "row_top");
    button(rect(*content, "a:9", {0.5f, 0}, {0, 0}, {300, 90}, {0.5f, 0}), "row_bottom");
    engine::Object& bar_object = rect(*view, "Scrollbar Vertical", {1, 0.5f}, {0, 0}, {20, 300}, {1, 0.5f});
    bar = &bar_object.add_component<engine::ui::Scrollbar>();
    bar->configure({{"direction", "bottom_to_top"}});
    scroll = &view->add_component<engine::ui::ScrollRect>();
    scroll->configure(
        {{"content", "Content"}, {"horizontal", false}, {"vertical_scrollbar", "Scrollbar Vertical"}});
    engine.frame();
  }
};

TEST_F(ScrollTest, DraggingMovesTheContentCancelsTheRowPressAndClamps) {
  EXPECT_FLOAT_EQ(scroll->normalized_position().y, 1.0f);
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);

  down(300, 750);  // on the top row
  move(300, 800);  // 50 units up: beyond the drag threshold
  engine.frame();
  EXPECT_EQ(calls(), (Strings{"press:row_top", "release:row_top"}));
  EXPECT_FLOAT_EQ(scroll->normalized_position().y, 1.0f - 50.0f / 600.0f);
  EXPECT_FLOAT_EQ(bar->value(), scroll->normalized_position().y);

  move(300, 2000);  // far beyond the bottom of the content: clamped
  up(300, 2000);
  engine.frame();
  EXPECT_FLOAT_EQ(scroll->normalized_position().y, 0.0f);
  EXPECT_EQ(engine::ui::world_rect(*content).y, 490.0f);
  EXPECT_EQ(calls().size(), 2u);  // no click after the drag

  down(300, 700);
  move(300, -5000);
  up(300, -5000);
  engine.frame();
  EXPECT_FLOAT_EQ(scroll->normalized_position().y, 1.0f);
}

TEST_F(ScrollTest, ContentOutsideTheViewportIsClippedForThePointer) {
  // A row 400 units below the content's top lies under the view (y 300..390), still on the
  // canvas: a press there reaches nothing.
  engine::Object& middle = rect(*content, "a:5", {0.5f, 1}, {0, -400}, {300, 90}, {0.5f, 1});
  button(middle, "row_middle");
  ASSERT_EQ(engine::ui::world_rect(middle).top(), 390.0f);
  tap(300, 350);
  EXPECT_TRUE(calls().empty());

  scroll->set_vertical_normalized_position(1.0f - 200.0f / 600.0f);  // content 200 up: row at 500..590
  tap(300, 550);
  EXPECT_EQ(calls(), (Strings{"press:row_middle", "release:row_middle", "hit:row_middle"}));

  calls().clear();
  scroll->set_vertical_normalized_position(0.0f);  // the bottom row comes into the view
  tap(300, 500);
  EXPECT_EQ(calls(), (Strings{"press:row_bottom", "release:row_bottom", "hit:row_bottom"}));
}

TEST_F(ScrollTest, ScrollbarAndScrollViewFollowEachOther) {
  bar->set_value(0.25f);
  EXPECT_FLOAT_EQ(scroll->normalized_position().y, 0.25f);
  scroll->set_normalized_position({0, 2.0f});  // clamped
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
  feeder.pointer.push_back({PointerEvent::Kind::Scroll, px(300, 600), 0, -2.0f});  // wheel down
  engine.frame();
  EXPECT_FLOAT_EQ(scroll->normalized_position().y, 1.0f - 80.0f / 600.0f);
}

TEST_F(ScrollTest, TheHandleIsTheShownShareOfTheContent) {
  EXPECT_FLOAT_EQ(bar->size(), 300.0f / 900.0f);
  // A list shorter than the view (a few rows) fills the whole track, wherever it is scrolled.
  content->get_component<engine::ui::RectTransform>()->set_size_delta({300, 200});
  engine.frame();
  EXPECT_FLOAT_EQ(bar->size(), 1.0f);
  const engine::ui::Rect track = engine::ui::world_rect(bar->object());
  EXPECT_FLOAT_EQ(bar->handle_rect().height, track.height);
}

TEST_F(ScrollTest, RowsOutsideTheViewAreLeftOutOfTheDrawList) {
  // A row with a label on it, 400 units down (y 300..390): under the view, so neither the row
  // nor its label is drawn; scrolled into the view both are.
  engine::Object& middle = rect(*content, "a:5", {0.5f, 1}, {0, -400}, {300, 90}, {0.5f, 1});
  engine::Object& label = rect(middle, "text", {0.5f, 0.5f}, {0, 0}, {200, 40});
  label.add_component<engine::ui::Text>();
  auto listed = [&](const engine::Object& o) {
    for (const engine::ui::DrawItem& item : engine::ui::draw_list(engine.scenes()))
      if (item.object == &o) return true;
    return false;
  };
  EXPECT_TRUE(listed(*content->find_child("a:1")));  // in view at the top
  EXPECT_FALSE(listed(middle));
  EXPECT_FALSE(listed(label));
  EXPECT_FALSE(listed(*content->find_child("a:9")));

  scroll->set_vertical_normalized_position(1.0f - 200.0f / 600.0f);  // the row at 500..590
  EXPECT_TRUE(listed(middle));
  EXPECT_TRUE(listed(label));
  EXPECT_FALSE(listed(*content->find_child("a:1")));  // now above the view (y 690..780 + 200)
  EXPECT_TRUE(listed(*view));                         // the view itself is always drawn
}

// --- Selection and text entry ------------------------------------------------------------------

TEST_F(EventTest, PressedInputFieldIsSelectedAndTakesTypedText) {
  engine::Object& field_object = rect(*canvas, "input_nickname", {0.5f, 0.5f}, {0, 0}, {300, 60});
  auto& field = field_object.add_component<engine::ui::InputField>();
  field.set_character_limit(12);
  field.on_end_edit().push_back(engine::ui::Binding::to(*recorder, "edit"));

  tap(360, 640);
  EXPECT_EQ(events->selected(), &field_object);
  EXPECT_TRUE(field.editing());

  feeder.text = "abc";
  feeder.keys = {engine::EditKey::Backspace, engine::EditKey::Enter};
  engine.frame();
  EXPECT_EQ(field.text(), "ab");
  EXPECT_FALSE(field.editing());
  EXPECT_EQ(calls(), Strings{"edit:ab"});

  feeder.text = "ignored";  // no longer editing
  engine.frame();
  EXPECT_EQ(field.text(), "ab");

  tap(360, 640);  // pressed again: editing resumes
  feeder.text = "d";
  engine.frame();
  tap(10, 10);  // a press on nothing clears the selection and ends the edit
  EXPECT_EQ(events->selected(), nullptr);
  EXPECT_EQ(calls(), (Strings{"edit:ab", "edit:abd"}));
}

TEST_F(EventTest, SelectedControlIsTheLastPressedRowAndSurvivesItsDestruction) {
  engine::Object& row = rect(*canvas, "b:3", {0.5f, 0.5f}, {0, 0}, {300, 60});
  button(row, "row");
  tap(360, 640);
  ASSERT_EQ(events->selected(), &row);
  row.destroy();
  engine.frame();
  EXPECT_EQ(events->selected(), nullptr);
}

// --- Drop-downs -------------------------------------------------------------------------------

TEST_F(EventTest, DropdownOpensAListAndChoosingAnOptionReportsIt) {
  engine::Object& list = rect(*canvas, "list_language", {0.5f, 0.5f}, {0, 0}, {200, 40});
  engine::Object& label = rect(list, "Label", {0.5f, 0.5f}, {0, 0}, {200, 40});
  auto& caption = label.add_component<engine::ui::Text>();
  auto& dropdown = list.add_component<engine::ui::Dropdown>();
  dropdown.set_options({"English", "Korean", "Japanese"});
  dropdown.on_value_changed().push_back(engine::ui::Binding::to(*recorder, "changed"));
  engine.frame();
  EXPECT_EQ(caption.text(), "English");

  tap(360, 640);
  ASSERT_TRUE(dropdown.expanded());
  ASSERT_EQ(events->open_dropdown(), &dropdown);
  const engine::ui::Rect option = dropdown.option_rect(2);
  tap(option.center().x, option.center().y);
  EXPECT_FALSE(dropdown.expanded());
  EXPECT_EQ(dropdown.value(), 2);
  EXPECT_EQ(caption.text(), "Japanese");
  EXPECT_EQ(calls(), Strings{"changed:2"});

  tap(360, 640);  // open, then press outside: closed, nothing chosen
  tap(10, 10);
  EXPECT_FALSE(dropdown.expanded());
  EXPECT_EQ(calls(), Strings{"changed:2"});
}

// --- Letterboxed viewport -----------------------------------------------------------------------

TEST_F(EventTest, PressesInTheBarsOfALetterboxedViewportReachNothing) {
  // A 3:4 window with a centred 9:16 viewport: 1536 x 2048, viewport x 192..1344.
  events->set_screen({{1536, 2048}, {0.125f, 0, 0.75f, 1}});
  engine::Object& left = rect(*canvas, "left", {0, 0.5f}, {0, 0}, {100, 100}, {0, 0.5f});
  button(left, "left");
  auto press_window = [&](float x, float y) {
    feeder.pointer.push_back({PointerEvent::Kind::Down, {x, y}});
    feeder.pointer.push_back({PointerEvent::Kind::Up, {x, y}});
    engine.frame();
  };
  press_window(150, 1024);  // in the left bar
  EXPECT_TRUE(calls().empty());
  press_window(192 + 50, 1024);  // 50 px into the viewport = 31.25 canvas units
  EXPECT_EQ(calls(), (Strings{"press:left", "release:left", "hit:left"}));
}

// --- Scripted clicks ------------------------------------------------------------------------------

TEST_F(EventTest, ScriptedClickActsOnlyOnShownInteractableButtons) {
  engine::Object& start = rect(*canvas, "start_btn", {0.5f, 0.5f}, {0, 0}, {100, 100});
  auto& b = button(start, "start");
  engine::Object& label = rect(start, "start_string", {0.5f, 0.5f}, {0, 0}, {100, 100});

  start.hide();
  EXPECT_FALSE(engine::ui::click(start));
  start.show();
  b.set_interactable(false);
  EXPECT_FALSE(engine::ui::click(start));
  EXPECT_FALSE(engine::ui::click(label));  // not a button
  EXPECT_TRUE(calls().empty());

  b.set_interactable(true);
  EXPECT_TRUE(engine::ui::click(start));
  EXPECT_EQ(calls(), (Strings{"press:start", "release:start", "hit:start"}));
  EXPECT_EQ(events->selected(), &start);
  engine.frame();  // the scripted press counts as the next frame's pointer press
  EXPECT_TRUE(events->pointer_pressed_this_frame());
  engine.frame();
  EXPECT_FALSE(events->pointer_pressed_this_frame());
}

}  // namespace
