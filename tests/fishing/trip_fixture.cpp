// The fishing test scene and tables.
#include "trip_fixture.h"

#include <cstdio>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fishing/show_delete_item.h"
#include "platform/headless/headless_platform.h"
#include "rules/competition_rules.h"
#include "state/variables.h"

namespace fishing_test {

namespace {

using game::variables;

// Objects by path; a trailing "*" on a name makes it start hidden; "!" gives it an Image
// instead of a Text.
const char* const kObjects[] = {
    "Ocean Camera",
    "Sphere",
    "reel_dot",
    "2d_map",
    "land!",
    "horizon!",
    "sea_land!",
    "bird!",
    "SoundManager",
    "SoundManager/reel*",
    "SoundManager/draw_rod*",
    "SoundManager/drag*",
    "SoundManager/hit*",
    "SoundManager/catch_fish*",
    "SoundManager/catch_big*",
    "SoundManager/groggy*",
    "SoundManager/down_float*",
    "SoundManager/landing_net*",
    "SoundManager/touch*",
    "SoundManager/casting*",
    "SoundManager/bite_splash*",
    "SoundManager/fish_on*",
    "Canvas",
    "Canvas/status",
    "Canvas/status/wind",
    "Canvas/status/tide",
    "Canvas/status/distance",
    "Canvas/status/speed",
    "Canvas/status/remain_distance",
    "Canvas/status/base_bait",
    "Canvas/status/txt_wind",
    "Canvas/status/txt_tide",
    "Canvas/status/txt_bait",
    "Canvas/status/txt_setting",
    "Canvas/windtide",
    "Canvas/gage",
    "Canvas/gage/angle_gage_top!",
    "Canvas/gage/gauge_back*!",
    "Canvas/gage/line_gage!",
    "Canvas/gage/fish_power_gage!",
    "Canvas/tension*",
    "Canvas/tension/zone_safe",
    "Canvas/tension/zone_safe/lit*!",
    "Canvas/tension/zone_safe/Text",
    "Canvas/tension/zone_breaking",
    "Canvas/tension/zone_breaking/lit*!",
    "Canvas/tension/zone_breaking/Text",
    "Canvas/effect_sizeup*",
    "Canvas/effect_miss*",
    "Canvas/effect_great*",
    "Canvas/effect_hit*",
    "Canvas/fish_on*!",
    "Canvas/fish_on/Text",
    "Canvas/disable_layer*",
    "Canvas/net_button*",
    "Canvas/grandpa_back*",
    "Canvas/grandpa_back/tutorial_text",
    "Canvas/grandpa_back/grandpa!",
    "Canvas/main_button",
    "Canvas/main_button/rod_btn",
    "Canvas/main_button/rod_btn/bite_glow*!",
    "Canvas/main_button/reel_btn*",
    "Canvas/main_button/reel_btn/reel_dot!",
    "Canvas/main_button/reel_btn/key*",
    "Canvas/league_ui*",
    "Canvas/league_ui/Text",
    "Canvas/league_ui/Text2",
    "Canvas/ranking_info*",
    "Canvas/ranking_info/1st",
    "Canvas/ranking_info/flag1!",
    "Canvas/ranking_info/rank1_name",
    "Canvas/ranking_info/2st",
    "Canvas/ranking_info/flag2!",
    "Canvas/ranking_info/rank2_name",
    "Canvas/ranking_info/3st",
    "Canvas/ranking_info/flag3!",
    "Canvas/ranking_info/rank3_name",
    "Canvas/pop_success*",
    "Canvas/pop_success/fish_name",
    "Canvas/pop_success/catch_flash!",
    "Canvas/pop_success/fish_image!",
    "Canvas/pop_success/catch_banner*!",
    "Canvas/pop_success/catch_banner/Text",
    "Canvas/pop_success/length_value",
    "Canvas/pop_success/hook_buff",
    "Canvas/pop_success/star!",
    "Canvas/pop_success/point",
    "Canvas/pop_success/Button",
    "Canvas/pop_success/Button/txt_btn1",
    "Canvas/pop_fail1*",
    "Canvas/pop_fail1/fail_text",
    "Canvas/pop_fail1/Button",
    "Canvas/pop_fail1/Button/txt_btn1",
    "Canvas/pop_fail2*",
    "Canvas/pop_fail2/fail_text",
    "Canvas/pop_fail2/hook!",
    "Canvas/pop_fail2/weight!",
    "Canvas/pop_fail2/float!",
    "Canvas/pop_fail2/hook_x*",
    "Canvas/pop_fail2/weight_x*",
    "Canvas/pop_fail2/float_x*",
    "Canvas/pop_fail2/Button_fail*",
    "Canvas/pop_fail2/Button_ready*",
    "Canvas/pop_fail3*",
    "Canvas/pop_fail3/fail_text",
    "Canvas/pop_nobait*",
    "Canvas/pop_nobait/txt_nobait",
    "Canvas/pop_nobait/point2",
    "Canvas/pop_nobait/Button",
    "Canvas/pop_nobait/Button/txt_btn1",
    "Canvas/result*",
    "Canvas/pop_exit*",
    "Canvas/pop_exit/point",
    "Canvas/pop_exit/txt_exit",
    "Canvas/tutorial_layer*",
    "Canvas/tutorial_layer/Text",
    "Canvas/tutorial_layer2*",
    "Canvas/tutorial_layer2/Text",
    "Canvas/hook_info*",
    "Canvas/hook_info/hook!",
    "Canvas/hook_info/hook_pcs",
    "Canvas/hook_info/hook_pcs_back!",
    "Canvas/hook_info/hook_change_Button*",
};

// Builds the scene tree by walking kObjects from top to bottom. A parent has to stand above its
// children in the table, because it is looked up in the tree built so far; "Canvas/gage" must
// exist before "Canvas/gage/line_gage" can be added.
void build_main(engine::Scene& scene) {
  for (std::string entry : kObjects) {
    bool hidden = false, image = false;
    // Marks are taken off the end in either order until a plain character is left, so
    // "Canvas/fish_on*!" becomes the path "Canvas/fish_on", both hidden and with an Image. This
    // has to come before the path is split, as the children's entries name their parent without
    // marks.
    while (!entry.empty() && (entry.back() == '*' || entry.back() == '!')) {
      (entry.back() == '*' ? hidden : image) = true;
      entry.pop_back();
    }
    // "Canvas/gage/line_gage" splits at its last slash into the parent path "Canvas/gage" and the
    // name "line_gage". An entry without a slash, such as "Sphere", goes directly under the root.
    const auto slash = entry.rfind('/');
    engine::Object* parent = &scene.root();
    if (slash != std::string::npos) parent = scene.root().find_child(entry.substr(0, slash));
    engine::Object& o = parent->add_child(entry.substr(slash == std::string::npos ? 0 : slash + 1));
    if (image)
      o.add_component<engine::ui::Image>();
    else
      o.add_component<engine::ui::Text>();
    // Only the marked object itself is hidden here. Canvas/tension is already hidden when its
    // children are added, so the parent lookup above has to find hidden objects too.
    if (hidden) o.hide();
  }
  // The two game components are added after the loop, so the whole tree is in place for anything
  // they look up.
  scene.root().find_child("Sphere")->add_component<game::fishing::print_buoy_pos>();
  scene.root().find_child("Canvas/pop_fail2")->add_component<game::fishing::show_delete_item>();
}

}  // namespace

// "%g" keeps six significant digits and drops trailing zeros, so 30.0f gives "30" and 0.5f gives
// "0.5". Expected strings in tests must use that form, and values that differ only beyond the
// sixth digit print alike.
std::string RecordedCommands::num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

// Fills the global variables that the game code reads. The reset has to come first: the strings
// are appended and the hook list is resized in place, so entries left by an earlier test would
// otherwise remain.
void TripTest::set_trip_defaults() {
  game::reset_variables();
  auto& v = variables;
  game::RodItem rod;
  rod.rill_power = 150;
  rod.road_height = 120;  // a jerk takes up 1.2 m
  rod.road_power = 1;
  rod.line_gage_max = 150;
  rod.groggy1 = 4;
  rod.groggy2 = 2;
  v.rodlist = {rod};
  game::FloatItem f;
  f.bouy_power = 12;
  f.weight = 11;
  f.sensitive = 1;
  // The copies are identical, so the list's length matters only for keeping my_float_index 3 in
  // range. The three weights do the same for my_weight_index 2.
  v.floatlist = std::vector<game::FloatItem>(4, f);
  game::WeightItem w;
  w.bouy2_weight = 8;
  w.tide_value = 0.5f;
  v.weightlist = std::vector<game::WeightItem>(3, w);
  v.hooklist.resize(13);
  v.hooklist[0].fish_index = -1;
  v.hooklist[0].src = "hook/basic";
  // Hook 0 has fish_index -1, and hooks 1 to 12 each take one competition fish, shifted by one:
  // hook 1 gets entry 0 and hook 12 gets entry 11.
  for (int i = 1; i <= 12; ++i) {
    v.hooklist[static_cast<std::size_t>(i)].fish_index =
        rules::kCompetitionFish[static_cast<std::size_t>(i - 1)];
    v.hooklist[static_cast<std::size_t>(i)].count = 3;
    v.hooklist[static_cast<std::size_t>(i)].src = "hook/special";
  }
  game::MapItem ground;
  ground.water_level = 0.5f;
  ground.sand = true;
  v.maplist = std::vector<game::MapItem>(11, ground);
  game::FishItem fish;
  fish.name = 100;
  fish.src = "fish/test";
  fish.length_min = 20;
  fish.length_max = 60;
  fish.waterlevel = 2;
  fish.distancelevel = 60;
  fish.waterlevel_min = -5;
  fish.waterlevel_max = 50;
  fish.sand = true;
  fish.fish_rank = 20;
  fish.power = 1;
  fish.active_power = 0.5f;
  fish.active_line = 1;
  fish.random_value = 100;
  fish.finish_power_rate = 0.05f;
  v.fishlist = std::vector<game::FishItem>(3, fish);
  // The three fish are copies that differ only in their index, which matches their place in the
  // list.
  for (int i = 0; i < 3; ++i) v.fishlist[static_cast<std::size_t>(i)].index = i;
  // Each string carries its own number, so a label reading "s12" shows that entry 12 was used. The
  // list must stay longer than 447 for the entry replaced below.
  for (int i = 0; i < 470; ++i) v.stringlist.push_back({"s" + std::to_string(i)});
  v.stringlist[447].str = "d1 pcs";  // the hook count
  v.owned_rod = {"1"};
  v.owned_rod_lv = {"1"};
  // The "1" stands at the place my_float_index selects. The weight and hook lists follow the same
  // pattern at 2 and 0, so a changed selection needs its owned entry changed too.
  v.owned_float = {"0", "0", "0", "1"};
  v.owned_weight = {"0", "0", "1"};
  v.owned_hook = std::vector<std::string>(13, "0");
  v.owned_hook[0] = "1";
  v.owned_etc = {"0", "0"};
  v.my_float_index = 3;
  v.my_weight_index = 2;
  v.my_hook_index = 0;
  v.my_waterlevel = 5;
  v.selected_map = 1;
  v.wind_speed = 4;
  v.tide_power = 2;
  v.now_time = 5;
  v.base_bait = 5;
  v.target_fish_index = -1;
  v.is_vibration = 1;
}

// Prepares everything except the scene, which open_scene loads, so a test can still change the
// variables in between.
void TripTest::SetUp() {
  set_trip_defaults();
  commands.sent.clear();
  commands.trip_records.clear();
  commands.trip_seeds_asked = 0;
  game::fishing::set_trip_commands(&commands);
  engine::EngineConfig config;
  // A fixed seed makes the engine's random draws repeat from run to run.
  config.seed = 12345;
  // The device is made from the config's own settings, so this must happen before the config is
  // moved into the engine.
  config.device = platform::headless::make_device(*config.settings, {});
  engine_ = std::make_unique<engine::Engine>(std::move(config));
  engine_->scenes().set_builder([](engine::Scene& scene) {
    if (scene.name() == "Main_scene") build_main(scene);
  });
}

// The engine goes first, while the command recorder and the variables are still in place for
// anything its destruction runs. Clearing the pointer and the variables afterwards keeps them from
// reaching the next test.
void TripTest::TearDown() {
  engine_.reset();
  game::fishing::set_trip_commands(nullptr);
  game::reset_variables();
}

// Sets rig, which place_float, step, bite and hook all use, so a test calls this before any of
// them.
void TripTest::open_scene() {
  engine_->scenes().load("Main_scene");
  rig = sphere().get_component<game::fishing::print_buoy_pos>();
  engine_->frame();  // start() runs before the first update
}

// Throws with the path in the message, so a mistyped or missing object is named in the test's
// failure.
engine::Object& TripTest::at(std::string_view path) {
  engine::Object* o = engine_->scenes().find_path(path);
  if (!o) throw std::runtime_error("no object at " + std::string(path));
  return *o;
}

// The object must have a Text, which build_main gives to entries without "!".
std::string TripTest::text(std::string_view path) {
  return at(path).get_component<engine::ui::Text>()->text();
}

void TripTest::place_float(glm::vec3 p) { rig->set_float_position_for_test(p); }

// Calls the rig's fixed update directly instead of running engine frames, so exactly n fixed steps
// pass.
void TripTest::step(int n) {
  for (int i = 0; i < n; ++i) rig->fixed_update();
}

// Runs the bite check directly instead of waiting for one, at the water level the default fish
// have (2). The float is placed again afterwards, so the caller starts from z = 30 whatever the
// check did to it.
void TripTest::bite() {
  place_float({0, 0, 30});
  rig->set_water_level_for_test(2);
  rig->is_hit_calc();
  // A failed ASSERT_TRUE returns from this helper only; its caller runs on.
  ASSERT_TRUE(rig->pre_hit_now()) << "the bite check found no fish";
  place_float({0, 0, 30});
}

// The number of steps between the bite and the rod press sets when the pull comes. The remain is
// zeroed after those steps, so the press starts from 0 whatever they left, and one more step runs
// before the hit is checked.
void TripTest::hook(int counting_steps) {
  bite();
  step(counting_steps);
  rig->set_remain_for_test(0);
  rig->click_rod_btn(1);
  step();
  ASSERT_TRUE(rig->is_hit_now());
}

}  // namespace fishing_test
