// The fishing controller's scene objects as one table of {member, lookup, path}: bind_objects
// resolves it at scene start, and a test checks every path against the scene files, so a
// renamed or moved object fails a test instead of silently doing nothing.
#include "engine/core/engine.h"
#include "fishing/print_buoy_pos.h"

namespace game::fishing {

const std::vector<print_buoy_pos::ObjectBinding>& print_buoy_pos::object_bindings() {
  using enum ObjectLookup;
  static const std::vector<ObjectBinding> table = {
      {&print_buoy_pos::camera_main, Shown, "Ocean Camera"},
      {&print_buoy_pos::_reel_dot, Path, "Canvas/main_button/reel_btn/reel_dot"},
      {&print_buoy_pos::_SoundManager, Shown, "SoundManager"},
      {&print_buoy_pos::_2d_map, Shown, "Canvas/horizon_view/2d_map"},
      {&print_buoy_pos::_land, Shown, "Canvas/horizon_view/2d_map/land"},
      {&print_buoy_pos::_wind, Shown, "Canvas/windtide/wind"},
      {&print_buoy_pos::_tide, Shown, "Canvas/windtide/tide"},
      {&print_buoy_pos::_distance, Shown, "Canvas/status/distance"},
      {&print_buoy_pos::_angle_gage_top, Shown, "Canvas/gage/angle_gage_top"},
      {&print_buoy_pos::_speed, Shown, "Canvas/status/speed"},
      {&print_buoy_pos::_remain_distance, Shown, "Canvas/status/remain_distance"},
      {&print_buoy_pos::_base_bait, Shown, "Canvas/status/base_bait"},
      {&print_buoy_pos::_line_gage, Path, "Canvas/gage/line_gage"},
      {&print_buoy_pos::_fish_power_gage, Path, "Canvas/gage/fish_power_gage"},
      {&print_buoy_pos::_gauge_back, Path, "Canvas/gage/gauge_back"},
      {&print_buoy_pos::_tension, Path, "Canvas/tension"},
      {&print_buoy_pos::_SoundManager_reel, Path, "SoundManager/reel"},
      {&print_buoy_pos::_SoundManager_draw_rod, Path, "SoundManager/draw_rod"},
      {&print_buoy_pos::_SoundManager_drag, Path, "SoundManager/drag"},
      {&print_buoy_pos::_SoundManager_hit, Path, "SoundManager/hit"},
      {&print_buoy_pos::_SoundManager_catch_fish, Path, "SoundManager/catch_fish"},
      {&print_buoy_pos::_SoundManager_catch_big, Path, "SoundManager/catch_big"},
      {&print_buoy_pos::_SoundManager_groggy, Path, "SoundManager/groggy"},
      {&print_buoy_pos::_SoundManager_down_float, Path, "SoundManager/down_float"},
      {&print_buoy_pos::_SoundManager_landing_net, Path, "SoundManager/landing_net"},
      {&print_buoy_pos::_SoundManager_touch, Path, "SoundManager/touch"},
      {&print_buoy_pos::_SoundManager_bite, Path, "SoundManager/bite_splash"},
      {&print_buoy_pos::_SoundManager_fish_on, Path, "SoundManager/fish_on"},
      {&print_buoy_pos::_fish_on, Path, "Canvas/fish_on"},
      {&print_buoy_pos::_effect_sizeup, Path, "Canvas/effect_sizeup"},
      {&print_buoy_pos::_effect_miss, Path, "Canvas/effect_miss"},
      {&print_buoy_pos::_effect_great, Path, "Canvas/effect_great"},
      {&print_buoy_pos::_effect_hit, Path, "Canvas/effect_hit"},
      {&print_buoy_pos::_disable_layer, Path, "Canvas/disable_layer"},
      {&print_buoy_pos::_net_button, Path, "Canvas/net_button"},
      {&print_buoy_pos::_grandpa_back, Path, "Canvas/grandpa_back"},
      {&print_buoy_pos::_main_button, Path, "Canvas/main_button"},
      {&print_buoy_pos::_status, Path, "Canvas/status"},
      {&print_buoy_pos::_windtide, Path, "Canvas/windtide"},
      {&print_buoy_pos::_gage, Path, "Canvas/gage"},
      {&print_buoy_pos::_league_ui, Path, "Canvas/league_ui"},
      {&print_buoy_pos::_ranking_info, Path, "Canvas/ranking_info"},
      {&print_buoy_pos::_pop_success, Path, "Canvas/pop_success"},
      {&print_buoy_pos::_pop_fail3, Path, "Canvas/pop_fail3"},
      {&print_buoy_pos::_pop_fail2, Path, "Canvas/pop_fail2"},
      {&print_buoy_pos::_pop_fail1, Path, "Canvas/pop_fail1"},
      {&print_buoy_pos::_pop_nobait, Path, "Canvas/pop_nobait"},
      {&print_buoy_pos::_result, Path, "Canvas/result"},
      {&print_buoy_pos::_pop_exit, Path, "Canvas/pop_exit"},
      {&print_buoy_pos::_tutorial_layer, Path, "Canvas/tutorial_layer"},
      {&print_buoy_pos::_tutorial_layer2, Path, "Canvas/tutorial_layer2"},
      {&print_buoy_pos::_hook_info, Path, "Canvas/hook_info"},
      {&print_buoy_pos::_rod_btn, Path, "Canvas/main_button/rod_btn"},
      {&print_buoy_pos::_reel_btn, Path, "Canvas/main_button/reel_btn"},
      {&print_buoy_pos::_bite_glow, Path, "Canvas/main_button/rod_btn/bite_glow"},
      {&print_buoy_pos::_pop_fail3_text, Path, "Canvas/pop_fail3/fail_text"},
      {&print_buoy_pos::_pop_exit_point, Path, "Canvas/pop_exit/point"},
      {&print_buoy_pos::_tutorial_text, Path, "Canvas/grandpa_back/tutorial_text"},
      {&print_buoy_pos::_grandpa, Path, "Canvas/grandpa_back/grandpa"},
      {&print_buoy_pos::_league_ui_Text, Path, "Canvas/league_ui/Text"},
      {&print_buoy_pos::_league_ui_Text2, Path, "Canvas/league_ui/Text2"},
      {&print_buoy_pos::_1st, Path, "Canvas/ranking_info/1st"},
      {&print_buoy_pos::_flag1, Path, "Canvas/ranking_info/flag1"},
      {&print_buoy_pos::_rank1_name, Path, "Canvas/ranking_info/rank1_name"},
      {&print_buoy_pos::_2st, Path, "Canvas/ranking_info/2st"},
      {&print_buoy_pos::_flag2, Path, "Canvas/ranking_info/flag2"},
      {&print_buoy_pos::_rank2_name, Path, "Canvas/ranking_info/rank2_name"},
      {&print_buoy_pos::_3st, Path, "Canvas/ranking_info/3st"},
      {&print_buoy_pos::_flag3, Path, "Canvas/ranking_info/flag3"},
      {&print_buoy_pos::_rank3_name, Path, "Canvas/ranking_info/rank3_name"},
      {&print_buoy_pos::_fish_name, Path, "Canvas/pop_success/fish_name"},
      {&print_buoy_pos::_fish_image, Path, "Canvas/pop_success/fish_image"},
      {&print_buoy_pos::_catch_flash, Path, "Canvas/pop_success/catch_flash"},
      {&print_buoy_pos::_catch_banner, Path, "Canvas/pop_success/catch_banner"},
      {&print_buoy_pos::_length_value, Path, "Canvas/pop_success/length_value"},
      {&print_buoy_pos::_hook_buff, Path, "Canvas/pop_success/hook_buff"},
      {&print_buoy_pos::_star, Path, "Canvas/pop_success/star"},
      {&print_buoy_pos::_point, Path, "Canvas/pop_success/point"},
      {&print_buoy_pos::_hook_img, Path, "Canvas/hook_info/hook"},
      {&print_buoy_pos::_hook_pcs, Path, "Canvas/hook_info/hook_pcs"},
      {&print_buoy_pos::_hook_pcs_back, Path, "Canvas/hook_info/hook_pcs_back"},
      {&print_buoy_pos::_dedicated_hook_button, Path, "Canvas/hook_info/hook_change_Button"},
  };
  return table;
}

void print_buoy_pos::bind_objects() {
  auto& scenes = engine().scenes();
  for (const ObjectBinding& b : object_bindings()) {
    const std::string_view path = b.path;
    const std::size_t slash = path.find('/');
    engine::Object* found = nullptr;
    if (b.lookup == ObjectLookup::Shown) {
      found = scenes.find(path.substr(path.rfind('/') + 1));
    } else if (engine::Object* root = scenes.find(path.substr(0, slash))) {
      found = slash == std::string_view::npos ? root : root->find_child(path.substr(slash + 1));
    }
    this->*b.member = found;
  }
}

}  // namespace game::fishing
