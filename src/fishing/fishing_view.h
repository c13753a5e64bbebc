// The fishing scene's objects the controller shows and moves, bound at scene start from
// print_buoy_pos::object_bindings (null when absent). Members keep the scene's names.
#pragma once

namespace engine {
// Declared only, since the struct holds nothing but pointers to it.
class Object;
}

namespace game::fishing {

// Raw pointers with no destructor: the struct neither creates nor frees the objects it points to.
struct FishingView {
  engine::Object* camera_main = nullptr;  // "Ocean Camera"
  engine::Object* ocean = nullptr;        // the sea the float rides on
  engine::Object* _reel_dot = nullptr;
  engine::Object* _SoundManager = nullptr;
  engine::Object* _SoundManager_reel = nullptr;
  engine::Object* _SoundManager_draw_rod = nullptr;
  // While a fish is hooked, update_hud sets its volume and pitch from the tension; the reel's
  // sound gets the volume alone.
  engine::Object* _SoundManager_drag = nullptr;
  engine::Object* _SoundManager_hit = nullptr;
  engine::Object* _SoundManager_catch_fish = nullptr;
  engine::Object* _SoundManager_catch_big = nullptr;
  // Shown for as long as the fish is stunned, set again at each HUD refresh.
  engine::Object* _SoundManager_groggy = nullptr;
  engine::Object* _SoundManager_down_float = nullptr;
  engine::Object* _SoundManager_landing_net = nullptr;
  engine::Object* _SoundManager_touch = nullptr;
  engine::Object* _SoundManager_bite = nullptr;
  engine::Object* _bite_glow = nullptr;
  engine::Object* _SoundManager_fish_on = nullptr;
  engine::Object* _fish_on = nullptr;
  engine::Object* _pop_fail3_text = nullptr;
  // Shown and hidden together with _tension, _line_gage and _fish_power_gage, by whether a fish is
  // hooked.
  engine::Object* _gauge_back = nullptr;
  // Parent of the five zone labels, which are found by child name and have a "lit" and a "Text"
  // child.
  engine::Object* _tension = nullptr;
  engine::Object* _catch_flash = nullptr;
  engine::Object* _catch_banner = nullptr;
  engine::Object* _effect_sizeup = nullptr;
  engine::Object* _effect_miss = nullptr;
  engine::Object* _effect_great = nullptr;
  engine::Object* _effect_hit = nullptr;
  engine::Object* _disable_layer = nullptr;
  engine::Object* _rod_btn = nullptr;
  engine::Object* _reel_btn = nullptr;
  // Its shown state is also read: update_lesson picks the netting lesson from it.
  engine::Object* _net_button = nullptr;
  engine::Object* _2d_map = nullptr;
  engine::Object* _grandpa_back = nullptr;
  engine::Object* _main_button = nullptr;
  engine::Object* _status = nullptr;
  engine::Object* _gage = nullptr;
  engine::Object* _windtide = nullptr;
  engine::Object* _league_ui = nullptr;
  engine::Object* _ranking_info = nullptr;
  engine::Object* _land = nullptr;
  engine::Object* _pop_success = nullptr;
  engine::Object* _pop_fail3 = nullptr;
  engine::Object* _pop_fail2 = nullptr;
  engine::Object* _pop_fail1 = nullptr;
  engine::Object* _wind = nullptr;
  engine::Object* _tide = nullptr;
  engine::Object* _distance = nullptr;
  engine::Object* _angle_gage_top = nullptr;
  // Shows the rig's depth in metres, not a speed.
  engine::Object* _speed = nullptr;
  engine::Object* _remain_distance = nullptr;
  engine::Object* _base_bait = nullptr;
  // Its height is the tension ratio, and its present colour is read back as the one to keep when
  // the ratio leaves 0..1.
  engine::Object* _line_gage = nullptr;
  engine::Object* _fish_power_gage = nullptr;
  engine::Object* _pop_nobait = nullptr;
  engine::Object* _result = nullptr;
  engine::Object* _pop_exit = nullptr;
  engine::Object* _pop_exit_point = nullptr;
  engine::Object* _tutorial_text = nullptr;
  engine::Object* _grandpa = nullptr;
  // While this or _tutorial_layer2 is shown, update_lesson changes nothing; closing the second
  // clears is_popup and starts the waiting lessons.
  engine::Object* _tutorial_layer = nullptr;
  engine::Object* _tutorial_layer2 = nullptr;
  engine::Object* _league_ui_Text = nullptr;
  engine::Object* _league_ui_Text2 = nullptr;
  // Podium rows of place, flag and name. For a row without a flag code, competition_info hides the
  // place, makes the flag transparent and empties the name.
  engine::Object* _1st = nullptr;
  engine::Object* _flag1 = nullptr;
  engine::Object* _rank1_name = nullptr;
  engine::Object* _2st = nullptr;
  engine::Object* _flag2 = nullptr;
  engine::Object* _rank2_name = nullptr;
  engine::Object* _3st = nullptr;
  engine::Object* _flag3 = nullptr;
  engine::Object* _rank3_name = nullptr;
  engine::Object* _fish_name = nullptr;
  engine::Object* _fish_image = nullptr;
  engine::Object* _length_value = nullptr;
  engine::Object* _hook_buff = nullptr;
  engine::Object* _star = nullptr;
  engine::Object* _point = nullptr;
  engine::Object* _hook_info = nullptr;
  engine::Object* _hook_img = nullptr;
  engine::Object* _hook_pcs = nullptr;
  engine::Object* _hook_pcs_back = nullptr;
  engine::Object* _dedicated_hook_button = nullptr;
};

}  // namespace game::fishing
