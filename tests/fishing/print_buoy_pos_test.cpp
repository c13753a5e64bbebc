// The fishing controller in a scene: trip set-up, the controls, the bite window and strikes,
// the fight's end, results with their popups and the commands sent, and the exit popup.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rules/trip_record.h"
#include "state/variables.h"
#include "trip_fixture.h"

namespace fishing_test {
namespace {

using game::variables;

// The operation is looked up by its name as text, so a misspelt name reads as not scheduled and
// would let an EXPECT_FALSE pass for nothing.
bool scheduled(engine::Engine& e, engine::Component& c, std::string_view op) {
  return e.scheduler().is_invoking(c, op);
}

// The cast works out as (11 + 2.4) x 0.96 x 3 = 38.592 and the buoyancy weight as 2 + 2.4 = 4.4.
// The starting slack is checked by its range, 2 to 4, instead of one value.
TEST_F(TripTest, SceneStartSetsUpTheTrip) {
  // Set beforehand so that the last check can tell a flag left alone from one that was cleared.
  variables.is_popup = true;
  variables.target_fish_index = 39;
  open_scene();
  EXPECT_NEAR(rig->buoy_default_now().z, (11 + 120 * 0.02f) * 0.96f * 3, 1e-4)
      << "cast distance from float, rod, wind";
  EXPECT_NEAR(sphere().transform().position().z, rig->buoy_default_now().z, 1e-4);
  EXPECT_FLOAT_EQ(rig->buoyancy_weight_now(), 2 + 12 * 0.2f);
  EXPECT_GE(rig->remain_now(), 2.0f);
  EXPECT_LE(rig->remain_now(), 4.0f);
  EXPECT_FLOAT_EQ(rig->hit_time_max_now(), 10) << "a five-element vip_info has no element 6";
  EXPECT_EQ(rig->dedicated_hook_index_now(), 3);
  EXPECT_TRUE(bite_checks_due());
  EXPECT_FALSE(scheduled(*engine_, *rig, "competition_info"));
  EXPECT_EQ(text("Canvas/status/txt_wind"), "s285");
  EXPECT_EQ(text("Canvas/pop_fail1/fail_text"), "s31");
  EXPECT_EQ(text("Canvas/pop_nobait/Button/txt_btn1"), "s36");
  EXPECT_FALSE(shown("Canvas/tutorial_layer")) << "only the beginner ground shows the instructions";
  EXPECT_TRUE(variables.is_popup) << "left as it was off the beginner ground";
}

// Element 6 of the VIP list shortens the longest wait for a bite from 10 to 7, and the running
// competition starts the two repeating requests. Here the popup flag, set before the scene opens,
// must end up cleared, unlike on the other grounds.
TEST_F(TripTest, BeginnerGroundVipAndCompetitionAtStart) {
  variables.selected_map = 0;
  variables.is_popup = true;
  variables.vip_info = {"0", "0", "0", "0", "0", "0", "1"};
  variables.competition_info[0] = "600";
  variables.competition_info[1] = "1";
  variables.target_fish_index = 40;
  open_scene();
  EXPECT_TRUE(shown("Canvas/tutorial_layer"));
  EXPECT_EQ(text("Canvas/tutorial_layer/Text"), "s342");
  EXPECT_FALSE(variables.is_popup);
  EXPECT_FLOAT_EQ(rig->hit_time_max_now(), 7);
  EXPECT_EQ(rig->dedicated_hook_index_now(), 0) << "fish 40 has no dedicated hook";
  EXPECT_TRUE(scheduled(*engine_, *rig, "competition_info"));
  EXPECT_TRUE(scheduled(*engine_, *rig, "now_notice"));
}

// What the player sees before the seed arrives has to be what the core then starts from, or the
// float and the line's limit would jump when the trip begins. The values are therefore read once
// before the core exists and compared again after it does.
TEST_F(TripTest, UntilTheSeedComesTheSceneShowsTheRigTheCoreStartsFrom) {
  commands.answers_seed = false;
  variables.vip_info = {"0", "0", "0", "0", "0", "0", "1"};
  open_scene();
  ASSERT_EQ(rig->trip_core(), nullptr);
  const glm::vec3 cast = rig->buoy_default_now();
  EXPECT_NEAR(cast.z, (11 + 120 * 0.02f) * 0.96f * 3, 1e-4) << "cast distance from float, rod, wind";
  EXPECT_NEAR(sphere().transform().position().z, cast.z, 1e-4);
  EXPECT_FLOAT_EQ(rig->rod_lift_now(), 1.2f);
  EXPECT_FLOAT_EQ(rig->hit_time_max_now(), 7) << "the VIP perk, before the core too";
  const float breaking = rig->line_gage_max_now();
  EXPECT_GT(breaking, 0);

  // 140 steps are 2.8 s, still inside the wait; the 10 steps after them bring it to 3.0 s.
  step(140);
  EXPECT_EQ(rig->trip_core(), nullptr) << "the trip waits for its seed";
  EXPECT_FALSE(variables.is_result);
  step(10);
  // 3 s without an answer: the trip goes on with a local seed, from the rig shown.
  ASSERT_NE(rig->trip_core(), nullptr);
  EXPECT_EQ(rig->buoy_default_now(), cast);
  EXPECT_FLOAT_EQ(rig->line_gage_max_now(), breaking);
  EXPECT_FLOAT_EQ(rig->hit_time_max_now(), 7);
  EXPECT_TRUE(bite_checks_due());
  // Waiting must not repeat the request: one is sent, however long the answer takes.
  EXPECT_EQ(commands.trip_seeds_asked, 1);
}

// The text is the string id s34 with the points appended, so 120 reads "s34120". The two totals
// differ on purpose, 120 against 300, to tell which of them each path shows.
TEST_F(TripTest, NoBaitShowsItsPopupWithTheTripPoints) {
  variables.base_bait = 0;
  variables.get_point = 120;
  variables.total_point = 300;
  open_scene();
  EXPECT_TRUE(variables.is_result);
  EXPECT_TRUE(shown("Canvas/pop_nobait"));
  EXPECT_EQ(text("Canvas/pop_nobait/point2"), "s34120") << "scene start shows the competition score";
  EXPECT_FALSE(bite_checks_due());
  // 101 steps are 2.02 s, just past the two seconds a result waits before its popup opens.
  step(101);
  EXPECT_TRUE(variables.is_popup);
  EXPECT_TRUE(variables.is_result_open);
  for (const char* popup : {"Canvas/pop_success", "Canvas/pop_fail1", "Canvas/pop_fail2", "Canvas/pop_fail3"})
    EXPECT_FALSE(shown(popup)) << popup;
  // Casting with no bait left leads back to the same popup and must not start the bite checks.
  rig->casting();
  EXPECT_EQ(text("Canvas/pop_nobait/point2"), "s34300") << "a cast shows the trip's total";
  EXPECT_FALSE(bite_checks_due());
}

// Presses are gathered until the next step, so two of them before it count as one. The jerk sets
// the rod to 60 degrees, and the following step lowers it by 1.8 to 58.2; a second jerk held over
// would have kept it at 60.
TEST_F(TripTest, RodPressedTwiceBetweenStepsGivesOneJerk) {
  open_scene();
  rig->set_remain_for_test(0.5f);
  rig->click_rod_btn(1);
  rig->click_rod_btn(1);
  step();
  EXPECT_NEAR(rig->remain_now(), 1.2f, 1e-5) << "one jerk leaves the rod lift as slack";
  EXPECT_FLOAT_EQ(rig->rod_angle_now(), 60);
  step();
  EXPECT_NEAR(rig->remain_now(), 1.2f, 1e-5);
  EXPECT_NEAR(rig->rod_angle_now(), 60 - 90 * 0.02f, 1e-4) << "the rod rests: no second jerk";
}

// The window starts at 0.8 s, and ten steps take 0.2 s from it, which leaves 0.6 with the float
// lifted to y 3. The count must depend on time alone, or a swell could stretch the window.
TEST_F(TripTest, BiteWindowCountsOnTheClockWhereverTheSwellCarriesTheFloat) {
  open_scene();
  bite();
  EXPECT_TRUE(shown("Canvas/main_button/rod_btn/bite_glow")) << "the cue shows with the bite";
  EXPECT_TRUE(shown("SoundManager/bite_splash"));
  EXPECT_EQ(dynamic_cast<engine::HeadlessDevice&>(engine_->device()).vibrations(), 1);
  place_float({0, 3, 30});
  step(10);
  EXPECT_NEAR(rig->hit_count_now(), 0.6f, 1e-5) << "counting with the float above y 1";
  rig->set_remain_for_test(0);
  rig->click_rod_btn(1);
  step();
  EXPECT_TRUE(rig->is_hit_now()) << "a strike counts wherever the float is";
  EXPECT_FALSE(shown("Canvas/main_button/rod_btn/bite_glow")) << "the cue ends with the strike";
}

// 39 steps are 0.78 s and two more make 0.82 s. Stopping a step short and then going a step past
// 0.8 s keeps the check clear of rounding at the limit itself.
TEST_F(TripTest, BiteCueLastsTheWholeWindowAndEndsWithAMiss) {
  open_scene();
  bite();
  step(39);
  EXPECT_TRUE(rig->pre_hit_now());
  EXPECT_TRUE(shown("Canvas/main_button/rod_btn/bite_glow")) << "still showing 0.78 s in";
  step(2);
  EXPECT_FALSE(rig->pre_hit_now()) << "0.8 s of game time, then the bite is missed";
  EXPECT_FALSE(shown("Canvas/main_button/rod_btn/bite_glow"));
  EXPECT_EQ(variables.prehit_count, 1);
}

// In the biting case the strike comes in the first step of the window, where a wrong order of
// checks could still take it for a jerk without a bite.
TEST_F(TripTest, MissShowsOnlyForAJerkWithoutABite) {
  struct Case {
    bool biting;
    bool miss;
  } cases[] = {{false, true}, {true, false}};
  for (const auto& c : cases) {
    SetUp();
    open_scene();
    if (c.biting) {
      hook(0);
      EXPECT_TRUE(shown("Canvas/effect_great"));
    } else {
      rig->click_rod_btn(1);
      step();
    }
    EXPECT_EQ(shown("Canvas/effect_miss"), c.miss) << "a strike in the window's first step is not a miss";
    TearDown();
  }
}

// 19 steps are 0.38 s and 22 are 0.44 s, one on either side of the 0.4 s limit and clear of
// rounding. The line's limit is 150, so the tension starts at 75; without a stun, one step of
// relief takes 10 x 0.02 = 0.2 from it, which leaves 74.8.
TEST_F(TripTest, StrikeStunsWithinTheFirstFourTenths) {
  struct Case {
    int counting_steps;
    bool stunned;
  } cases[] = {{0, true}, {19, true}, {22, false}};
  for (const auto& c : cases) {
    SetUp();
    open_scene();
    hook(c.counting_steps);
    EXPECT_EQ(rig->is_groggy_now(), c.stunned) << c.counting_steps;
    EXPECT_EQ(shown("Canvas/effect_great"), c.stunned);
    EXPECT_EQ(shown("Canvas/effect_hit"), !c.stunned);
    // Half the line's limit, less the rod's relief in the same step unless the fish is stunned.
    EXPECT_NEAR(rig->line_gage_now(), c.stunned ? 75 : 75 - 10 * 0.02f, 1e-4);
    EXPECT_TRUE(fish_pulls_due());
    EXPECT_EQ(dynamic_cast<engine::HeadlessDevice&>(engine_->device()).vibrations(), 2)
        << "the bite, the strike";
    TearDown();
  }
}

// The strike's limit is 0.7 x 1.2 = 0.84 m, so 1.0 m of slack is too much. The failed jerk leaves
// the window open and the slack as it was, and the player can still reel in and strike again.
TEST_F(TripTest, JerkOnASlackLineMissesTheStrikeAndKeepsTheSlack) {
  open_scene();
  bite();
  rig->set_remain_for_test(1.0f);  // more than 0.7 x the rod lift of 1.2 m
  rig->click_rod_btn(1);
  step();
  EXPECT_FALSE(rig->is_hit_now());
  EXPECT_TRUE(rig->pre_hit_now());
  // Outside a window the jerk would have left the rod lift, 1.2 m; here only the sinking
  // bait took a little slack.
  EXPECT_LT(rig->remain_now(), 1.0f);
  EXPECT_GT(rig->remain_now(), 0.9f);
}

TEST_F(TripTest, TargetFishOnTheBasicHookHooksItself) {
  // Cut to one fish so that the draw can pick nothing but the target.
  variables.fishlist.resize(1);
  variables.fishlist[0].index = 0;
  variables.fishlist[0].waterlevel = 3;  // a bottom fish
  variables.target_fish_index = 0;
  variables.maplist[1].rock = true;  // a snaggy bottom: the self-hooking fish never snags
  open_scene();
  place_float({0, 0, 30});
  // 4.95 is within 1 m of the bottom at 5, which puts the bait in layer 3, where this fish bites.
  rig->set_water_level_for_test(4.95f);  // at the bottom (B = 5)
  rig->is_hit_calc();
  ASSERT_TRUE(rig->pre_hit_now());
  place_float({0, 0, 30});
  step();
  EXPECT_TRUE(rig->is_hit_now()) << "hooked at the first counting step without a jerk";
  // A result type of 0 means that the cast has not ended, so the rocky bottom did not cost the
  // rig.
  EXPECT_EQ(rig->result_type_now(), 0);
}

// The number of misses the bait lasts varies within a range, so the test counts them and checks
// the range. The cap of 10 ends the loop if the bait were never stolen. The whole run of misses
// costs one bait, not one for each miss.
TEST_F(TripTest, BaitIsStolenAfterFiveToSevenMisses) {
  open_scene();
  int misses = 0;
  while (rig->result_type_now() == 0 && misses < 10) {
    bite();
    // 41 steps are 0.82 s, enough to let the 0.8 s window run out without a strike.
    step(41);
    ASSERT_FALSE(rig->pre_hit_now());
    ++misses;
  }
  EXPECT_EQ(rig->result_type_now(), 4);
  EXPECT_GE(misses, 5);
  EXPECT_LE(misses, 7);
  EXPECT_EQ(variables.base_bait, 4);
  EXPECT_EQ(variables.prehit_count, 0) << "the result sets the count back";
  step(100);
  EXPECT_TRUE(shown("Canvas/pop_fail1"));
}

// The second half hooks another fish after a lost one, because a flag left over from the first
// hook-up would keep the words hidden.
TEST_F(TripTest, FishOnShowsAtTheHookUpForAMoment) {
  open_scene();
  hook();
  EXPECT_TRUE(shown("Canvas/fish_on"));
  EXPECT_EQ(text("Canvas/fish_on/Text"), "s448");
  EXPECT_TRUE(shown("SoundManager/fish_on"));
  EXPECT_TRUE(scheduled(*engine_, *rig, "end_fish_on"));
  // Called directly in place of waiting for the scheduled end.
  rig->end_fish_on();
  EXPECT_FALSE(shown("Canvas/fish_on"));
  // A tension of 0 counts as a lost line, the quickest way to end this fight and cast again.
  rig->set_line_gage_for_test(0);
  step(102);  // the line goes slack, the result shows
  rig->casting();
  hook();
  EXPECT_TRUE(shown("Canvas/fish_on")) << "every hook-up";
}

// Both ends of the tension give result type 2 and open the same popup; only the words differ. 150
// is the line's limit and reads as snapped, 0 as gone slack.
TEST_F(TripTest, TheLostLinePopupSaysWhetherItSnappedOrWentSlack) {
  struct Case {
    float tension;
    const char* words;
  } cases[] = {{150, "s32"}, {0, "s449"}};
  for (const auto& c : cases) {
    SetUp();
    open_scene();
    hook();
    rig->set_line_gage_for_test(c.tension);
    step(110);
    EXPECT_EQ(rig->result_type_now(), 2);
    EXPECT_TRUE(shown("Canvas/pop_fail3"));
    EXPECT_EQ(text("Canvas/pop_fail3/fail_text"), c.words) << "tension " << c.tension;
    TearDown();
  }
}

// A share of 0.5 lies in the safe zone and 0.9 in the breaking one. Both directions are checked,
// so that lighting one zone also puts out the other.
TEST_F(TripTest, TheTensionGaugeShowsOnlyWhileAFishIsOnWithItsZoneLit) {
  open_scene();
  step();
  EXPECT_FALSE(shown("Canvas/tension"));
  EXPECT_FALSE(shown("Canvas/gage/gauge_back"));
  // 22 steps are 0.44 s, past the 0.4 s that would stun the fish and blacken the gauge.
  hook(22);  // a strike late in the window: no stun
  rig->set_line_gage_for_test(0.5f * rig->line_gage_max_now());
  step();
  EXPECT_TRUE(shown("Canvas/tension"));
  EXPECT_TRUE(shown("Canvas/gage/gauge_back"));
  EXPECT_TRUE(shown("Canvas/tension/zone_safe/lit"));
  EXPECT_FALSE(shown("Canvas/tension/zone_breaking/lit"));
  rig->set_line_gage_for_test(0.9f * rig->line_gage_max_now());
  step();
  EXPECT_TRUE(shown("Canvas/tension/zone_breaking/lit"));
  EXPECT_FALSE(shown("Canvas/tension/zone_safe/lit"));
  const float before = at("Canvas/main_button/reel_btn/reel_dot").transform().local_euler_angles().z;
  // The tension goes back to the middle before reeling, so that the step cannot break the line and
  // hide the gauge too early.
  rig->set_line_gage_for_test(0.5f * rig->line_gage_max_now());
  rig->click_reel_btn(1);
  step();
  EXPECT_NE(at("Canvas/main_button/reel_btn/reel_dot").transform().local_euler_angles().z, before)
      << "the reel's handle turns while reeling";
  // 15 is inside the landing distance of 20, so the next step ends the fight.
  place_float({0, 0, 15});
  step();
  EXPECT_FALSE(shown("Canvas/tension")) << "gone with the result";
}

// A best of "0" means not caught yet and gives the new species words. A caught fish is longer than
// "1" and gives the new best, while "999" is beyond reach and shows no banner.
TEST_F(TripTest, TheCatchNamesANewSpeciesOrANewBest) {
  struct Case {
    const char* best;  // the fish book's size before the catch ("0": never caught)
    bool banner;
    const char* words;
  } cases[] = {{"0", true, "s454"}, {"1", true, "s455"}, {"999", false, ""}};
  for (const auto& c : cases) {
    SetUp();
    // The same best is given to all three entries, so the outcome does not depend on which fish
    // bites.
    variables.catched_fish = {c.best, c.best, c.best};
    open_scene();
    hook();
    place_float({0, 0, 15});
    // One step lands the fish, 100 make the two seconds before the popup, and one is to spare.
    step(102);
    ASSERT_TRUE(shown("Canvas/pop_success"));
    EXPECT_EQ(shown("Canvas/pop_success/catch_banner"), c.banner) << "best " << c.best;
    if (c.banner) {
      EXPECT_EQ(text("Canvas/pop_success/catch_banner/Text"), c.words);
    }
    // Shown large and springing up: at least 0.55 of its box, above full size a moment later.
    const float opened = at("Canvas/pop_success/fish_image").transform().local_scale().x;
    step(10);
    const float popped = at("Canvas/pop_success/fish_image").transform().local_scale().x;
    EXPECT_GT(popped, opened);
    EXPECT_GE(popped, 0.55f);
    TearDown();
  }
}

// The one action key does two jobs: it strikes while the rod button shows and reels once the reel
// button has taken its place. A key's state is read by the update, so each change needs one before
// its effect can be checked.
TEST_F(TripTest, DesktopKeysStrikeReelAndNet) {
  variables.owned_etc = {"1", "0"};
  open_scene();
  bite();
  rig->set_remain_for_test(0);
  auto& input = engine_->input();
  input.set_game_key(engine::GameKey::Action, true);
  rig->update();
  step();
  ASSERT_TRUE(rig->is_hit_now()) << "space strikes";
  EXPECT_TRUE(shown("Canvas/main_button/reel_btn/key")) << "a desktop shows the buttons' keys";
  rig->update();  // still held, the reel showing: space reels
  step();
  EXPECT_LT(rig->rod_angle_now(), 90) << "reeling lowers the rod";
  input.set_game_key(engine::GameKey::Action, false);
  rig->update();
  // Read before the net key goes down, because the net moves the float during the update itself,
  // with no step between.
  const float z = sphere().transform().position().z;
  input.set_game_key(engine::GameKey::Net, true);
  rig->update();
  EXPECT_TRUE(shown("Canvas/net_button"));
  EXPECT_LT(sphere().transform().position().z, z) << "N nets the fish";
}

// The closing bite check uses the same rig as the refused one, which shows that the popup was the
// reason for the refusal and not the depth.
TEST_F(TripTest, TheTripWaitsBehindTheExitPopup) {
  open_scene();
  rig->set_water_level_for_test(2.4f);
  rig->try_exit();
  step(50);
  EXPECT_FLOAT_EQ(rig->water_level_now(), 2.4f) << "the rig does not sink behind the popup";
  rig->is_hit_calc();
  EXPECT_FALSE(rig->pre_hit_now()) << "no bite behind the popup";
  engine_->input().press_back();
  rig->update();
  EXPECT_TRUE(shown("Canvas/pop_exit")) << "the Esc that opened it does not close it";
  // The press is still held from the frame before. The popup ignores Esc on its first update and
  // acts on it in this one, so a single press cannot open and close it in the same frame.
  rig->update();  // the next frame, Esc still down
  EXPECT_FALSE(shown("Canvas/pop_exit")) << "Esc closes it as its cancel button does";
  rig->is_hit_calc();
  EXPECT_TRUE(rig->pre_hit_now()) << "and the trip goes on";
}

// Distance 15 would land the fish and tension 150 breaks the line, both in one step; the loss must
// win here as it does in the fight's rules.
TEST_F(TripTest, LandingAndLineLossInOneStepIsALostLine) {
  open_scene();
  hook();
  // Built while the fish is still on, since the command carries that fish's power.
  const std::string lose = "lose_item(" + RecordedCommands::num(rig->fish_power_now()) + ")";
  place_float({0, 0, 15});
  rig->set_line_gage_for_test(150);
  step();
  EXPECT_EQ(rig->result_type_now(), 2);
  EXPECT_TRUE(variables.is_result);
  step(110);
  // The list is compared whole, so a catch reported beside the loss would fail here too.
  EXPECT_EQ(commands.sent, std::vector<std::string>{lose}) << "the tackle loss is asked for once";
  EXPECT_TRUE(shown("Canvas/pop_fail3"));
  EXPECT_FALSE(shown("Canvas/pop_success"));
  EXPECT_EQ(variables.base_bait, 4) << "the hook-up used one bait";
}

// Runs the whole way from hook-up to the sent catch, once outside a competition and once inside.
// With element 14 at "0" the 100 points from before are added to; in the other round the score
// starts at 0, so the new fish is the best.
TEST_F(TripTest, LandedFishIsScoredShownAndSent) {
  struct Case {
    bool competition;
    int points_before;
  } cases[] = {{false, 0}, {true, 100}};
  for (const auto& c : cases) {
    SetUp();
    if (c.competition) {
      variables.competition_info[0] = "600";
      variables.competition_info[1] = "1";
      variables.competition_info[11] = "1200";  // 600 of 1200 s left
      variables.competition_info[14] = "0";
    }
    variables.get_point = c.points_before;
    variables.prehit_count = 2;
    open_scene();
    EXPECT_EQ(commands.trip_seeds_asked, 1) << "the scene asks for the trip's seed when it starts";
    hook();
    // The fish and its size come from the draw, so they are read here and the expected texts,
    // points and commands are worked out from them.
    const float size = rig->fish_size_now();
    const int fish = rig->catched_fish_index_now();
    place_float({0, 0, 15});
    step();
    EXPECT_EQ(rig->result_type_now(), 1);
    EXPECT_EQ(variables.prehit_count, 0);
    // With the landing step these make 100 steps, the full two seconds; the popup must still be
    // closed here and open two steps later.
    step(99);
    EXPECT_FALSE(variables.is_result_open) << "the popup waits two seconds";
    step(2);
    ASSERT_TRUE(variables.is_result_open);
    // Follows the points rule, 0.7 x 20 x size with a hook multiplier of 1, with halves rounded to
    // even. A size of 50 would give 700.
    const int points = static_cast<int>(std::nearbyint(0.7f * (20 * size * 1)));
    EXPECT_EQ(variables.fish_point, points);
    EXPECT_EQ(variables.total_point, points);
    EXPECT_EQ(variables.get_point, c.points_before + points)
        << "element 14 \"-1\" keeps the best, \"0\" sums";
    EXPECT_TRUE(shown("Canvas/pop_success"));
    EXPECT_TRUE(shown("Canvas/hook_info"));
    EXPECT_EQ(text("Canvas/pop_success/fish_name"), "s100");
    EXPECT_EQ(text("Canvas/pop_success/length_value"), std::to_string(static_cast<int>(size)) + " cm");
    EXPECT_EQ(text("Canvas/pop_success/hook_buff"), "");
    EXPECT_EQ(text("Canvas/pop_success/point"), std::to_string(points));
    EXPECT_EQ(text("Canvas/hook_info/hook_pcs"), "∞ pcs");
    EXPECT_FALSE(shown("Canvas/hook_info/hook_change_Button"));
    EXPECT_FALSE(shown("Canvas/main_button"));
    std::vector<std::string> sent = {
        "update_catched_fish(" + std::to_string(fish) + "," + RecordedCommands::num(size) + ")",
        "update_coin()"};
    if (c.competition)
      sent.push_back("insert_notice(" + std::to_string(fish) + "," + RecordedCommands::num(size) + "," +
                     std::to_string(points) + ")");
    // The repeating requests depend on how many steps have passed, so they are dropped before the
    // order of the remaining commands is compared.
    std::erase_if(commands.sent, [](const std::string& s) { return s.starts_with("select_"); });
    EXPECT_EQ(commands.sent, sent);

    // The catch carries the trip's record: the seed, the cast with its depth and gear, the
    // strike, and the landing two seconds (100 steps) after the fish came in.
    ASSERT_EQ(commands.trip_records.size(), 1u);
    const auto record = rules::decode_trip_record(commands.trip_records[0]);
    ASSERT_TRUE(record) << commands.trip_records[0];
    EXPECT_EQ(record->seed, 12345u);
    ASSERT_GE(record->inputs.size(), 3u) << commands.trip_records[0];
    const rules::TripInput& cast = record->inputs.front();
    EXPECT_EQ(cast.kind, rules::TripInputKind::Cast);
    EXPECT_EQ(cast.step, 0);
    EXPECT_EQ(cast.gear, (rules::CastGear{variables.my_waterlevel, variables.my_rod_index, 3, 2, 0}));
    // The landing closes the record and the strike comes right before it, so both are found from
    // the end, whatever inputs came earlier.
    const rules::TripInput& strike = record->inputs[record->inputs.size() - 2];
    const rules::TripInput& landed = record->inputs.back();
    EXPECT_EQ(strike.kind, rules::TripInputKind::Strike);
    EXPECT_EQ(landed.kind, rules::TripInputKind::Landed);
    EXPECT_NEAR(landed.step - strike.step, 1 + 100, 1)
        << "the strike, the step the fish comes in, two seconds";
    TearDown();
  }
}

// Hook 1 is in use, and the cast takes one of its four, which leaves "3 pcs". The button appears
// because the landed fish is the target, its own hook 3 is owned and another one is equipped;
// equipping it hides the button again.
TEST_F(TripTest, TargetFishOnAnotherHookOffersTheDedicatedHook) {
  variables.fishlist.resize(1);
  variables.fishlist[0].index = 39;
  variables.target_fish_index = 39;
  variables.my_hook_index = 1;  // the hook of fish 58
  variables.owned_hook[1] = "4";
  variables.owned_hook[3] = "1";  // the hook of fish 39
  open_scene();
  hook();
  place_float({0, 0, 15});
  step(102);
  ASSERT_TRUE(shown("Canvas/pop_success"));
  EXPECT_EQ(text("Canvas/hook_info/hook_pcs"), "3 pcs");
  EXPECT_TRUE(shown("Canvas/hook_info/hook_change_Button"));
  EXPECT_EQ(variables.target_fish_count, 1);
  rig->equip_hook();
  EXPECT_EQ(variables.my_hook_index, 3);
  EXPECT_FALSE(shown("Canvas/hook_info/hook_change_Button"));
  EXPECT_EQ(commands.sent.back(), "equip()");
}

// 40 is out of the net's reach and 33 within it. The net does not land the fish itself: it uses
// one net, moves the float inside the landing distance of 20 and leaves the result to the next
// step.
TEST_F(TripTest, NetBringsANearFishIn) {
  variables.owned_etc = {"2", "0"};
  open_scene();
  hook();
  place_float({0, 0, 40});
  step();
  EXPECT_FALSE(shown("Canvas/net_button")) << "too far for the net";
  place_float({0, 0, 33});
  step();
  ASSERT_TRUE(shown("Canvas/net_button"));
  rig->click_net_btn();
  EXPECT_LT(sphere().transform().position().z, 20);
  EXPECT_EQ(variables.owned_etc[0], "1");
  EXPECT_EQ(commands.sent.back(), "use_item(0)");
  step();
  EXPECT_EQ(rig->result_type_now(), 1);
}

TEST_F(TripTest, TensionReliefAndTheStun) {
  open_scene();
  hook(22);  // late strike: not stunned
  // Keeps the fish from changing the tension, so that the differences below come from the relief
  // alone.
  hold_the_fish_still();
  ASSERT_FALSE(rig->is_groggy_now());
  step(10);  // the fish raises the rod to 90
  ASSERT_FLOAT_EQ(rig->rod_angle_now(), 90);
  float before = rig->line_gage_now();
  step();
  EXPECT_NEAR(before - rig->line_gage_now(), 30 * 1 * 0.02f, 1e-4) << "rod at 90, no reeling";
  // The relief is 0.6 a step, or 120 over the 200 steps, which leaves 29 of 149. From the 75 after
  // the strike the line would go slack after 125 steps, before the stun.
  rig->set_line_gage_for_test(149);  // enough to last the 4 s below
  step(200);                         // 4 s at 90 stun the fish
  ASSERT_TRUE(rig->is_groggy_now());
  before = rig->line_gage_now();
  step();
  EXPECT_FLOAT_EQ(rig->line_gage_now(), before) << "no relief while stunned";
  EXPECT_EQ(at("Canvas/gage/line_gage").get_component<engine::ui::Image>()->color(),
            glm::vec4(0, 0, 0, 0.95f))
      << "black while stunned, opaque over the track";
  EXPECT_EQ(at("Canvas/gage/fish_power_gage").transform().local_scale().y, 0);
  // 101 steps are 2.02 s, just past the length of the stun.
  step(101);
  EXPECT_FALSE(rig->is_groggy_now()) << "a stun lasts groggy2 seconds";
}

// The last hook 4 is gone by the next cast, so the cast gives way to a change of scene with hook 0
// equipped. The new scene becomes active during a frame, which is why one is run before its name
// is checked.
TEST_F(TripTest, RunOutSpecialHookSendsThePlayerToTheRigScreen) {
  variables.my_hook_index = 4;
  variables.owned_hook[4] = "1";
  open_scene();
  variables.owned_hook[4] = "0";
  rig->casting();
  EXPECT_EQ(variables.my_hook_index, 0);
  engine_->frame();
  EXPECT_EQ(engine_->scenes().active_name(), "Ready_scene");
  EXPECT_TRUE(commands.sent.empty()) << "nothing is sent to the server";
}

// Starts from an open result popup, the state with the most to undo: the flags, the popup, the
// buttons, the rod, the float and the bite checks that the result had stopped.
TEST_F(TripTest, CastingAgainResetsTheRig) {
  open_scene();
  hook();
  place_float({0, 0, 15});
  step(102);
  ASSERT_TRUE(shown("Canvas/pop_success"));
  rig->casting();
  EXPECT_FALSE(variables.is_result);
  EXPECT_FALSE(variables.is_popup);
  EXPECT_FALSE(shown("Canvas/pop_success"));
  EXPECT_TRUE(shown("Canvas/main_button/rod_btn"));
  EXPECT_FALSE(shown("Canvas/main_button/reel_btn"));
  EXPECT_FLOAT_EQ(rig->rod_angle_now(), 90);
  EXPECT_NEAR(sphere().transform().position().z, rig->buoy_default_now().z, 1e-4);
  EXPECT_TRUE(bite_checks_due());
}

// The first row meets all the conditions, and the other three break one each: no bait, no time
// left in element 0, or element 1 not "1".
TEST_F(TripTest, ExitPopupSavesTheRestrictTimeOnlyInARunningCompetitionWithBait) {
  struct Case {
    const char* element0;
    const char* element1;
    int bait;
    bool saves;
  } cases[] = {{"600", "1", 3, true}, {"600", "1", 0, false}, {"-1", "1", 3, false}, {"600", "0", 3, false}};
  for (const auto& c : cases) {
    SetUp();
    variables.competition_info[0] = c.element0;
    variables.competition_info[1] = c.element1;
    variables.total_point = 42;
    open_scene();
    // Set after the scene opens, because a scene that starts without bait goes to the no-bait
    // popup instead of a normal trip.
    variables.base_bait = c.bait;
    rig->try_exit();
    EXPECT_TRUE(variables.is_popup);
    EXPECT_TRUE(shown("Canvas/pop_exit"));
    EXPECT_EQ(text("Canvas/pop_exit/point"), "s3442");
    rig->pop_exit_ok();
    std::erase_if(commands.sent, [](const std::string& s) { return s.starts_with("select_"); });
    EXPECT_EQ(commands.sent,
              c.saves ? std::vector<std::string>{"save_restrict_time()"} : std::vector<std::string>{})
        << c.element0 << "," << c.element1 << " bait " << c.bait;
    // The lobby becomes active during a frame, not inside the button's call.
    engine_->frame();
    EXPECT_EQ(engine_->scenes().active_name(), "Lobby_scene");
    EXPECT_FALSE(variables.is_popup);
    TearDown();
  }
}

// The Back key opens the popup through the normal step. Cancelling must also clear the popup flag,
// or the trip would stay paused with nothing on the screen.
TEST_F(TripTest, ExitPopupCancelAndTheBackKey) {
  open_scene();
  engine_->input().press_back();
  step();
  EXPECT_TRUE(shown("Canvas/pop_exit"));
  rig->pop_exit_cancel();
  EXPECT_FALSE(shown("Canvas/pop_exit"));
  EXPECT_FALSE(variables.is_popup);
}

}  // namespace

// The land rises 20 units in 5 s, or 0.08 a step, so the tolerance of 0.1 allows for one step
// either way. Three seconds back down take off 12 and leave 8. Ground 9 runs through the same
// steps and must not move at all.
TEST_F(TripTest, BoatSwaysOnTheBoatGroundUntilAResultPutsItBack) {
  struct Case {
    int ground;
    float after_first_leg, after_second_leg;   // land's rise, canvas units, after 5 s and 3 s more
  } cases[] = {{10, 20.0f, 8.0f}, {9, 0, 0}};  // the rules' 1 and 0.4, drawn 20 times larger
  for (const Case& c : cases) {
    SetUp();
    variables.selected_map = c.ground;
    // Without this no fish would be a candidate on ground 10, and the hook-up further down could
    // not happen.
    for (auto& fish : variables.fishlist) fish.type = 1;  // the boat ground's kind
    open_scene();
    engine_->scheduler().cancel(*rig, "is_hit_calc");  // no bites while it sways
    engine::Object& land = at("land");
    const float start = land.transform().local_position().y;
    step(250);
    EXPECT_NEAR(land.transform().local_position().y - start, c.after_first_leg, 0.1f) << c.ground;
    step(151);  // the turn, then three seconds back down
    EXPECT_NEAR(land.transform().local_position().y - start, c.after_second_leg, 0.1f) << c.ground;

    // A result puts the land back; the next cast sways up again from the start.
    hook();
    place_float({0, 0, 15});
    // At distance 15 the line's limit of 150 still gives a lost line, so the result is the same on
    // both grounds.
    rig->set_line_gage_for_test(150);
    step();
    ASSERT_EQ(rig->result_type_now(), 2);
    EXPECT_FLOAT_EQ(land.transform().local_position().y, start) << c.ground;
    step(110);
    ASSERT_TRUE(shown("Canvas/pop_fail3"));
    EXPECT_FLOAT_EQ(land.transform().local_position().y, start) << "it stays while the popup is up";
    rig->casting();
    // The cast schedules the bite checks again, so they have to be cancelled a second time.
    engine_->scheduler().cancel(*rig, "is_hit_calc");
    step(50);
    // 50 steps are one second, a fifth of the first leg: 4 units on the boat ground. A sway that
    // went on from its old phase would miss this height.
    EXPECT_NEAR(land.transform().local_position().y - start, c.after_first_leg / 5, 0.1f) << c.ground;
    TearDown();
  }
}

}  // namespace fishing_test
