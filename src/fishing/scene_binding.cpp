// The fishing controller's view, its scene objects, as one table of {member, lookup, path}:
// bind_objects resolves it at scene start, and a test checks every path against the scene
// files, so a renamed or moved object fails a test instead of silently doing nothing.
#include "engine/core/engine.h"
#include "fishing/print_buoy_pos.h"

namespace game::fishing {

// Fills the controller's `view` with pointers into the scene, from rows that pair a FishingView
// member with a path and one of two ways to look it up. bind_objects walks the rows and stores
// what each lookup returns, null included. The rest of the controller then works through those
// members: show_fight, for example, turns `camera_main` and moves `_2d_map` without searching the
// scene again. A new member therefore needs a row here, since bind_objects touches no member that
// the table leaves out.
const std::vector<print_buoy_pos::ObjectBinding>& print_buoy_pos::object_bindings() {
  using enum ObjectLookup;
  // Built on the first call and kept until the program ends, so callers can hold the returned
  // reference. The lookup kind matters when a row is added: a Shown row is searched by its last
  // name alone, while a Path row is followed down from its root. Two rows end in "point", under
  // pop_exit and under pop_success; only their full paths tell them apart, so both have to be Path
  // rows.
  static const std::vector<ObjectBinding> table = {
      {&FishingView::camera_main, Shown, "Ocean Camera"},
      {&FishingView::ocean, Shown, "Ocean"},
      {&FishingView::_reel_dot, Path, "Canvas/main_button/reel_btn/reel_dot"},
      {&FishingView::_SoundManager, Shown, "SoundManager"},
      {&FishingView::_2d_map, Shown, "Canvas/horizon_view/2d_map"},
      {&FishingView::_land, Shown, "Canvas/horizon_view/2d_map/land"},
      {&FishingView::_wind, Shown, "Canvas/windtide/wind"},
      {&FishingView::_tide, Shown, "Canvas/windtide/tide"},
      {&FishingView::_distance, Shown, "Canvas/status/distance"},
      {&FishingView::_angle_gage_top, Shown, "Canvas/gage/angle_gage_top"},
      {&FishingView::_speed, Shown, "Canvas/status/speed"},
      {&FishingView::_remain_distance, Shown, "Canvas/status/remain_distance"},
      {&FishingView::_base_bait, Shown, "Canvas/status/base_bait"},
      {&FishingView::_line_gage, Path, "Canvas/gage/line_gage"},
      {&FishingView::_fish_power_gage, Path, "Canvas/gage/fish_power_gage"},
      {&FishingView::_gauge_back, Path, "Canvas/gage/gauge_back"},
      {&FishingView::_tension, Path, "Canvas/tension"},
      {&FishingView::_SoundManager_reel, Path, "SoundManager/reel"},
      {&FishingView::_SoundManager_draw_rod, Path, "SoundManager/draw_rod"},
      {&FishingView::_SoundManager_drag, Path, "SoundManager/drag"},
      {&FishingView::_SoundManager_hit, Path, "SoundManager/hit"},
      {&FishingView::_SoundManager_catch_fish, Path, "SoundManager/catch_fish"},
      {&FishingView::_SoundManager_catch_big, Path, "SoundManager/catch_big"},
      {&FishingView::_SoundManager_groggy, Path, "SoundManager/groggy"},
      {&FishingView::_SoundManager_down_float, Path, "SoundManager/down_float"},
      {&FishingView::_SoundManager_landing_net, Path, "SoundManager/landing_net"},
      {&FishingView::_SoundManager_touch, Path, "SoundManager/touch"},
      {&FishingView::_SoundManager_bite, Path, "SoundManager/bite_splash"},
      {&FishingView::_SoundManager_fish_on, Path, "SoundManager/fish_on"},
      {&FishingView::_fish_on, Path, "Canvas/fish_on"},
      {&FishingView::_effect_sizeup, Path, "Canvas/effect_sizeup"},
      {&FishingView::_effect_miss, Path, "Canvas/effect_miss"},
      {&FishingView::_effect_great, Path, "Canvas/effect_great"},
      {&FishingView::_effect_hit, Path, "Canvas/effect_hit"},
      {&FishingView::_disable_layer, Path, "Canvas/disable_layer"},
      {&FishingView::_net_button, Path, "Canvas/net_button"},
      {&FishingView::_grandpa_back, Path, "Canvas/grandpa_back"},
      {&FishingView::_main_button, Path, "Canvas/main_button"},
      {&FishingView::_status, Path, "Canvas/status"},
      {&FishingView::_windtide, Path, "Canvas/windtide"},
      {&FishingView::_gage, Path, "Canvas/gage"},
      {&FishingView::_league_ui, Path, "Canvas/league_ui"},
      {&FishingView::_ranking_info, Path, "Canvas/ranking_info"},
      {&FishingView::_pop_success, Path, "Canvas/pop_success"},
      {&FishingView::_pop_fail3, Path, "Canvas/pop_fail3"},
      {&FishingView::_pop_fail2, Path, "Canvas/pop_fail2"},
      {&FishingView::_pop_fail1, Path, "Canvas/pop_fail1"},
      {&FishingView::_pop_nobait, Path, "Canvas/pop_nobait"},
      {&FishingView::_result, Path, "Canvas/result"},
      {&FishingView::_pop_exit, Path, "Canvas/pop_exit"},
      {&FishingView::_tutorial_layer, Path, "Canvas/tutorial_layer"},
      {&FishingView::_tutorial_layer2, Path, "Canvas/tutorial_layer2"},
      {&FishingView::_hook_info, Path, "Canvas/hook_info"},
      {&FishingView::_rod_btn, Path, "Canvas/main_button/rod_btn"},
      {&FishingView::_reel_btn, Path, "Canvas/main_button/reel_btn"},
      {&FishingView::_bite_glow, Path, "Canvas/main_button/rod_btn/bite_glow"},
      {&FishingView::_pop_fail3_text, Path, "Canvas/pop_fail3/fail_text"},
      {&FishingView::_pop_exit_point, Path, "Canvas/pop_exit/point"},
      {&FishingView::_tutorial_text, Path, "Canvas/grandpa_back/tutorial_text"},
      {&FishingView::_grandpa, Path, "Canvas/grandpa_back/grandpa"},
      {&FishingView::_league_ui_Text, Path, "Canvas/league_ui/Text"},
      {&FishingView::_league_ui_Text2, Path, "Canvas/league_ui/Text2"},
      {&FishingView::_1st, Path, "Canvas/ranking_info/1st"},
      {&FishingView::_flag1, Path, "Canvas/ranking_info/flag1"},
      {&FishingView::_rank1_name, Path, "Canvas/ranking_info/rank1_name"},
      {&FishingView::_2st, Path, "Canvas/ranking_info/2st"},
      {&FishingView::_flag2, Path, "Canvas/ranking_info/flag2"},
      {&FishingView::_rank2_name, Path, "Canvas/ranking_info/rank2_name"},
      {&FishingView::_3st, Path, "Canvas/ranking_info/3st"},
      {&FishingView::_flag3, Path, "Canvas/ranking_info/flag3"},
      {&FishingView::_rank3_name, Path, "Canvas/ranking_info/rank3_name"},
      {&FishingView::_fish_name, Path, "Canvas/pop_success/fish_name"},
      {&FishingView::_fish_image, Path, "Canvas/pop_success/fish_image"},
      {&FishingView::_catch_flash, Path, "Canvas/pop_success/catch_flash"},
      {&FishingView::_catch_banner, Path, "Canvas/pop_success/catch_banner"},
      {&FishingView::_length_value, Path, "Canvas/pop_success/length_value"},
      {&FishingView::_hook_buff, Path, "Canvas/pop_success/hook_buff"},
      {&FishingView::_star, Path, "Canvas/pop_success/star"},
      {&FishingView::_point, Path, "Canvas/pop_success/point"},
      {&FishingView::_hook_img, Path, "Canvas/hook_info/hook"},
      {&FishingView::_hook_pcs, Path, "Canvas/hook_info/hook_pcs"},
      {&FishingView::_hook_pcs_back, Path, "Canvas/hook_info/hook_pcs_back"},
      {&FishingView::_dedicated_hook_button, Path, "Canvas/hook_info/hook_change_Button"},
  };
  return table;
}

// Fills `view` in one pass, and a row that finds nothing does not stop the rows after it. The
// objects have to be in the scene before this runs, because the pointers are not looked up again
// here later.
void print_buoy_pos::bind_objects() {
  auto& scenes = engine().scenes();
  for (const ObjectBinding& b : object_bindings()) {
    // A view, so the pieces cut from it below copy no text; they point into the table's own
    // strings, which outlive the loop.
    const std::string_view path = b.path;
    const std::size_t slash = path.find('/');
    // Stays null when the root of a Path row is not found, since neither branch then assigns it.
    engine::Object* found = nullptr;
    if (b.lookup == ObjectLookup::Shown) {
      // Passes just the part after the last slash: "Canvas/gage/angle_gage_top" is searched as
      // "angle_gage_top". For a path with no slash, such as "Ocean", rfind gives npos, and npos +
      // 1 wraps to 0, so the whole name is used.
      found = scenes.find(path.substr(path.rfind('/') + 1));
    } else if (engine::Object* root = scenes.find(path.substr(0, slash))) {
      // For "Canvas/gage/line_gage" the first slash is at 6, so the root is "Canvas" and the child
      // path is "gage/line_gage". A path of one name stands for the root itself; without that case
      // npos + 1 would wrap to 0 and the root would be asked for a child with its own name.
      found = slash == std::string_view::npos ? root : root->find_child(path.substr(slash + 1));
    }
    // Stored even when null, so a failed lookup clears whatever the member held before instead of
    // leaving an old pointer. Code that uses the view has to allow for null, as show_idle does by
    // testing `camera_main` first.
    view.*b.member = found;
  }
}

}  // namespace game::fishing
