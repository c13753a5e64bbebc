// The overlays and the lost-part display in the fishing scene: the league panel's podium, the
// old fisherman's tips, the instruction layers, and which fallback parts a loss equips.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "state/variables.h"
#include "trip_fixture.h"

namespace fishing_test {
namespace {

using game::variables;

// The places lie in the list as flag, name and size or points, three elements each from element 2
// on, so place n starts at 3n - 1. Place 2 starts at element 5, and its empty flag must blank the
// whole row while place 3 still shows.
TEST_F(TripTest, LeaguePanelShowsTheScoreAndTheFilledPlaces) {
  auto& info = variables.competition_info;
  info[0] = "25";
  info[1] = "1";
  info[2] = "KR";
  info[3] = "Angler1";
  info[4] = "120cm";  // a size written with its unit
  info[5] = "";       // an empty flag hides its place even with a name
  info[6] = "Angler2";
  info[7] = "980";
  info[8] = "JP";
  info[9] = "Angler3";
  info[10] = "1240";  // points
  variables.get_point = 1234;
  open_scene();
  // Called directly, so the panel is filled without waiting for the scheduler.
  rig->competition_info();
  EXPECT_TRUE(shown("Canvas/league_ui"));
  EXPECT_EQ(text("Canvas/league_ui/Text"), "25s273");
  EXPECT_EQ(text("Canvas/league_ui/Text2"), "1,234");
  EXPECT_TRUE(shown("Canvas/ranking_info/1st"));
  EXPECT_EQ(text("Canvas/ranking_info/rank1_name"), "Angler1  [120 cm]");
  EXPECT_EQ(at("Canvas/ranking_info/flag1").get_component<engine::ui::Image>()->sprite(), "flag/KR");
  EXPECT_FALSE(shown("Canvas/ranking_info/2st"));
  EXPECT_EQ(text("Canvas/ranking_info/rank2_name"), "");
  // An empty place keeps its flag object in the scene and hides it by an alpha of 0.
  EXPECT_EQ(at("Canvas/ranking_info/flag2").get_component<engine::ui::Image>()->color().a, 0);
  EXPECT_TRUE(shown("Canvas/ranking_info/3st"));
  EXPECT_EQ(text("Canvas/ranking_info/rank3_name"), "Angler3  [1,240]");
  rig->now_notice();
  EXPECT_EQ(commands.sent, (std::vector<std::string>{"select_notice()", "select_competition()"}));

  variables.is_result = true;  // a result showing freezes the panel
  variables.get_point = 1;
  rig->competition_info();
  EXPECT_EQ(text("Canvas/league_ui/Text2"), "1,234");
}

// The first two calls follow the order of the group 2 rows in the list, and a picture of "none"
// falls back to the default portrait.
TEST_F(TripTest, WaitingLessonsTakeTurnsOnceATrip) {
  variables.selected_map = 0;
  variables.tutorial_list = {{1, 10, "none"}, {2, 351, "none"}, {2, 348, "tutorial/grandpa_point"}};
  variables.tutorial_1_max = 1;
  variables.tutorial_2_max = 3;
  open_scene();
  rig->close_tutorial_layer(2);  // without the first layer: the tips still start
  EXPECT_FALSE(variables.is_popup);
  EXPECT_TRUE(engine_->scheduler().is_invoking(*rig, "select_tutorial"));
  rig->select_tutorial();
  EXPECT_TRUE(shown("Canvas/grandpa_back"));
  EXPECT_EQ(text("Canvas/grandpa_back/tutorial_text"), "s351");
  EXPECT_EQ(at("Canvas/grandpa_back/grandpa").get_component<engine::ui::Image>()->sprite(), "ui/grandpa");
  rig->select_tutorial();
  EXPECT_EQ(text("Canvas/grandpa_back/tutorial_text"), "s348");
  EXPECT_EQ(at("Canvas/grandpa_back/grandpa").get_component<engine::ui::Image>()->sprite(),
            "tutorial/grandpa_point")
      << "the lesson's row gives the picture";
  rig->close_tutorial();
  EXPECT_FALSE(shown("Canvas/grandpa_back"));
  // Two lessons came before and three come here, which makes five. Closing the panel afterwards
  // matters: only then does a hidden panel prove that the sixth call opened nothing.
  for (int i = 0; i < 3; ++i) rig->select_tutorial();
  rig->close_tutorial();
  rig->select_tutorial();  // all five given: nothing more
  EXPECT_FALSE(shown("Canvas/grandpa_back"));
  rig->try_exit();
  EXPECT_FALSE(engine_->scheduler().is_invoking(*rig, "select_tutorial")) << "the exit popup pauses the tips";
  rig->pop_exit_cancel();
  EXPECT_TRUE(engine_->scheduler().is_invoking(*rig, "select_tutorial"));
}

// Goes through one trip in order, each stage building on the one before. A lesson changes on the
// step after its cause, so a step follows each change before the text is read.
TEST_F(TripTest, TheLessonFollowsTheBiteAndTheFight) {
  variables.selected_map = 0;
  variables.owned_etc = {"1", "0"};
  open_scene();
  rig->close_tutorial_layer(1);
  rig->close_tutorial_layer(2);
  rig->select_tutorial();
  EXPECT_EQ(text("Canvas/grandpa_back/tutorial_text"), "s351");
  bite();
  step();
  EXPECT_TRUE(shown("Canvas/grandpa_back"));
  EXPECT_EQ(text("Canvas/grandpa_back/tutorial_text"), "s352") << "the bite's lesson at once";
  rig->select_tutorial();
  EXPECT_EQ(text("Canvas/grandpa_back/tutorial_text"), "s352") << "no waiting lesson over a bite";
  // Takes up the slack first, because a jerk on a line with too much slack would miss the strike.
  rig->set_remain_for_test(0);
  rig->click_rod_btn(1);
  step();
  ASSERT_TRUE(rig->is_hit_now());
  EXPECT_EQ(text("Canvas/grandpa_back/tutorial_text"), "s389") << "the fish is within the net's reach";
  // Cancelled so that the stages below follow from the distance and tension the test sets.
  engine_->scheduler().cancel(*rig, "fish_random_calc");
  // 60 m is out of the net's reach, which lets the lessons of the fight show again; the move to 30
  // m further down brings the net lesson back.
  place_float({0, 0, 60});
  step();
  EXPECT_EQ(text("Canvas/grandpa_back/tutorial_text"), "s377") << "a quick strike stunned the fish";
  rig->set_line_gage_for_test(0.9f * rig->line_gage_max_now());
  // 110 steps of 0.02 s are 2.2 s, longer than the stun. The tension is set again afterwards
  // because the steps without a stun can move it, and 0.9 must be in the breaking zone when the
  // lesson is chosen.
  step(110);  // the stun wears off
  rig->set_line_gage_for_test(0.9f * rig->line_gage_max_now());
  step();
  EXPECT_EQ(text("Canvas/grandpa_back/tutorial_text"), "s381") << "breaking: let go";
  rig->set_line_gage_for_test(0.5f * rig->line_gage_max_now());
  rig->click_reel_btn(1);
  step();
  EXPECT_EQ(text("Canvas/grandpa_back/tutorial_text"), "s380");
  EXPECT_NE(text("Canvas/grandpa_back/tutorial_text"), "s350") << "never the rod button's slack lesson";
  place_float({0, 0, 30});
  step();
  EXPECT_TRUE(shown("Canvas/net_button"));
  EXPECT_EQ(text("Canvas/grandpa_back/tutorial_text"), "s389");
  rig->try_exit();
  EXPECT_FALSE(shown("Canvas/grandpa_back")) << "not left behind the exit popup";
}

// The counterpart of the next test: on the same beginner ground, one fish already landed skips
// both layers and goes straight to the lessons.
TEST_F(TripTest, InstructionLayersOnlyUntilTheFirstFishIsLanded) {
  variables.selected_map = 0;
  variables.catched_fish_count = 1;
  open_scene();
  EXPECT_FALSE(shown("Canvas/tutorial_layer"));
  EXPECT_TRUE(engine_->scheduler().is_invoking(*rig, "select_tutorial")) << "the lessons start at once";
}

TEST_F(TripTest, InstructionLayersInTurn) {
  variables.selected_map = 0;
  open_scene();
  rig->close_tutorial_layer(1);
  EXPECT_FALSE(shown("Canvas/tutorial_layer"));
  EXPECT_TRUE(shown("Canvas/tutorial_layer2"));
  EXPECT_EQ(text("Canvas/tutorial_layer2/Text"), "s343");
  rig->close_tutorial_layer(7);  // other values do nothing
  EXPECT_TRUE(shown("Canvas/tutorial_layer2"));
}

// Losing the last sinker 4 falls back to sinker 2 and offers the button for a changed rig. With
// two left, sinker 4 stays equipped and the ordinary button shows.
TEST_F(TripTest, LostPartsEquipTheFreeFallbackOnlyWhenTheLastOneIsGone) {
  struct Case {
    int weight;         // equipped sinker
    const char* owned;  // its count after the loss
    int equipped_after;
    bool ready;  // "Button_ready" (the rig changed) instead of "Button_fail"
  } cases[] = {{4, "0", 2, true}, {4, "2", 4, false}, {2, "0", 2, false}};
  for (const auto& c : cases) {
    // The framework has already run SetUp once and runs TearDown once more after the body, so both
    // must stand being called twice in a row for these loops to work.
    SetUp();
    variables.weightlist.resize(5);
    variables.owned_weight = {"0", "0", "1", "0", c.owned};
    variables.my_weight_index = c.weight;
    open_scene();
    // Has to be set before the popup is shown, since showing it is what reads the loss. The
    // display then puts the index back to -1, so the same loss is not handled twice.
    variables.delete_weight_index = c.weight;
    at("Canvas/pop_fail2").show();  // shown by the result sequence: the display runs
    EXPECT_EQ(variables.my_weight_index, c.equipped_after) << c.weight << " owned " << c.owned;
    EXPECT_TRUE(shown("Canvas/pop_fail2/weight_x"));
    EXPECT_FALSE(shown("Canvas/pop_fail2/hook_x"));
    EXPECT_EQ(shown("Canvas/pop_fail2/Button_ready"), c.ready);
    EXPECT_EQ(shown("Canvas/pop_fail2/Button_fail"), !c.ready);
    EXPECT_EQ(variables.delete_weight_index, -1);
    EXPECT_FALSE(variables.is_del_weight);
    TearDown();
  }
}

}  // namespace
}  // namespace fishing_test
