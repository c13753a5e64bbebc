// Bite checks and the bite window: the fish choice, the biting fish's size and power, the
// bite that pulls the float under, snags on the bottom, strikes, missed bites and stolen bait.
#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "fishing/bite_rules.h"
#include "fishing/fish_choice.h"
#include "fishing/print_buoy_pos.h"
#include "fishing/record_text.h"
#include "fishing/scene_bits.h"
#include "fishing/trip_commands.h"
#include "scenekit/objects.h"
#include "state/variables.h"

namespace game::fishing {

namespace {
constexpr int kVipBigFishPerk = 1;     // vip_info element: only fish of rank 28 and up
constexpr int kVipBigFishCharm = 2;    // vip_info element: the big-fish charm
constexpr int kVipTargetPerk = 6;      // vip_info element: larger target bonus
constexpr int kCompetitionGroup = 15;  // competition_info element: the size group
constexpr float kSnagReach = 0.1f;     // m above the bottom where a rig can snag
constexpr float kStunWindow = 0.4f;    // s left in the window from which a strike stuns
constexpr int kFishOnText = 448;       // "Fish on!"
constexpr double kFishOnShownS = 1.6;

const HookItem& equipped_hook() {
  static const HookItem none{};
  const int i = variables.my_hook_index;
  return i >= 0 && static_cast<std::size_t>(i) < variables.hooklist.size()
             ? variables.hooklist[static_cast<std::size_t>(i)]
             : none;
}

const MapItem& current_ground() {
  static const MapItem none{};
  const int i = variables.selected_map;
  return i >= 0 && static_cast<std::size_t>(i) < variables.maplist.size()
             ? variables.maplist[static_cast<std::size_t>(i)]
             : none;
}

std::string fish_name_of(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= variables.fishlist.size()) return {};
  return string_text(variables.fishlist[static_cast<std::size_t>(row)].name);
}
}  // namespace

void print_buoy_pos::is_hit_calc() {
  if (exit_popup_open()) return;  // no bite behind the exit popup
  if (!choose_fish()) return;
  size_the_fish();
  if (pre_hit || variables.is_result) return;
  start_bite();
}

bool print_buoy_pos::choose_fish() {
  WeighingInputs in;
  in.ground = variables.selected_map;
  in.water_level = water_level;
  in.bottom_depth = bottom_depth();
  in.distance = distance();
  in.tide_power = tide_power;
  in.target_fish_index = variables.target_fish_index;
  in.target_fish_count = variables.target_fish_count;
  in.target_perk = element_int(variables.vip_info, kVipTargetPerk) >= 1;
  in.big_fish_perk = element_int(variables.vip_info, kVipBigFishPerk) >= 1;
  in.now_time = variables.now_time;
  in.base_bait = variables.base_bait;
  in.rod_lv = rod_lv;
  in.fish12_catch_rate = variables.fish12_catch_rate;
  Weighing w = weigh_candidates(variables.fishlist, current_ground(), in);
  water_level_type = w.water_level_type;
  if (!w.candidates.empty()) same_rate = w.same_rate;

  if (engine::Log::enabled()) {
    engine::Log::debug("====================================");
    engine::Log::debug("variables.target_fish_index" + std::to_string(variables.target_fish_index));
    if (variables.target_fish_index != -1)
      engine::Log::debug("대상어 (target fish): " + fish_name_of(variables.target_fish_index) + "(" +
                         std::to_string(variables.target_fish_index) + ")");
    engine::Log::debug("현재수심 (depth class): " + std::to_string(water_level_type));
    for (std::size_t k = 0; k < w.candidates.size(); ++k)
      engine::Log::debug(string_text(w.candidates[k].name) + " : " + log_number(w.buffs[k]) + " : " +
                         std::to_string(w.candidates[k].random_value) + " : " +
                         std::to_string(w.rod_bonus[k]));
  }
  if (!w.buffs.empty()) fish_buff = w.buffs.back();
  variables.fishlist_now = std::move(w.candidates);
  if (variables.fishlist_now.empty()) return false;

  prev_fish_index = fish_index;
  const Draw d = draw_candidate(variables.fishlist_now, engine().random());
  fish_random_value = d.value;
  fish_index = d.index;
  const FishItem& c = variables.fishlist_now[static_cast<std::size_t>(fish_index)];
  catched_fish_index = c.index;
  fish_name = string_text(c.name);
  fish_src = c.src;
  return true;
}

void print_buoy_pos::size_the_fish() {
  const FishItem& c = variables.fishlist_now[static_cast<std::size_t>(fish_index)];
  const HookItem& h = equipped_hook();
  auto& random = engine().random();
  const bool last_metre = set_water_level - 1 <= water_level && water_level < set_water_level;
  const bool dedicated = h.fish_index == c.index;
  hook_count = catch_multiplier(h, c.index, last_metre, random);

  SizeInputs in;
  in.distance = distance();
  in.competition_factor =
      competition_size_factor(element_text(variables.competition_info, kCompetitionGroup), c.index);
  in.bonus = size_bonus(dedicated, variables.prehit_count, variables.rank_bonus, last_metre);
  in.time_ratio = competition_time_ratio(variables.competition_info);
  in.big_fish_charm = element_int(variables.vip_info, kVipBigFishCharm) >= 1;
  engine::Log::debug("사이즈 버프 (size bonus): " + log_number(in.bonus));
  const SizeResult size = fish_size_of(c, in, random);
  if (in.big_fish_charm)
    engine::Log::debug("대어기원부적, 원래 사이즈 (big-fish charm, size before it): " +
                       log_number(size.before_charm));
  fish_size = size.size;

  const bool self_hooking = c.index == variables.target_fish_index &&
                            (h.fish_index == variables.target_fish_index || variables.my_hook_index == 0);
  const FightParams p = fight_params(c, fish_size, hook_count, self_hooking);
  fish_finish_power_rate = p.finish_power_rate;
  fish_rank = p.fish_rank;
  fish_power = p.fish_power;
  fish_active_power = p.active_power;
  fish_active_line = p.active_line;
  fish_active_rate = p.active_rate;
  fish_maxpower_rate = p.maxpower_rate;
  if (engine::Log::enabled())
    engine::Log::debug("입질하는 고기 (biting fish):" + std::to_string(fish_index) + "(" + fish_name +
                       "), 사이즈 (size):" + log_number(fish_size) +
                       ", 입질횟수 (bites so far): " + std::to_string(variables.prehit_count));
}

void print_buoy_pos::start_bite() {
  pre_hit = true;
  engine().scheduler().cancel(*this, "is_hit_calc");
  face_origin();
  const float dip = engine().random().U(0, fish_power * bouy_sensitive);
  move_float({0, -dip, 0});

  const float bottom = bottom_depth();
  if (water_level < set_water_level - 1) {
    water_level = std::min(water_level + std::min(dip, 1.5f), set_water_level - 1);
    water_level = std::min(water_level, bottom);
  }
  if (water_level >= set_water_level) water_level = std::max(water_level - dip, set_water_level - 1);

  scenekit::set_text(_effect_sizeup, "+" + std::to_string(10 * variables.prehit_count + 10) + "%");
  play(_effect_sizeup);
  start_bite_cue();
  if (water_level > set_water_level - 1)
    set_scale(_fish_power_gage, {0.65f, bouy_sensitive * fish_power / 5, 1});

  const MapItem& ground = current_ground();
  const bool snaggy_bottom = ground.rock || ground.coral || ground.grass;
  if (bottom - water_level < kSnagReach && snaggy_bottom && engine().random().RandInt(0, 10) <= 2 &&
      !is_hit && fish_active_rate == 0) {
    is_rod_btn = false;
    variables.is_result = true;
    result_type = 3;
    pre_hit = is_hit = false;
    end_bite_cue();
    variables.base_bait -= 1;
    if (!is_dbreq) {
      lose_tackle(-1);
      engine::Log::debug("밑걸림으로 인한 채비손실 (rig lost: snagged on the bottom)");
    }
  }
}

void print_buoy_pos::step_bite_window(float dt) {
  // The window counts on the clock from the bite, wherever the swell carries the float: the
  // player sees the cue for exactly the time a strike can be made.
  if (!(hit_count > 0)) return;
  hit_count -= dt;
  if (hit_count < 0) {
    pre_hit = false;
    end_bite_cue();
    hit_count = hit_count_default;
    restart_bite_checks_after_miss();
    variables.prehit_count += 1;
    if (variables.prehit_count >= engine().random().RandInt(5, 8)) {
      is_rod_btn = false;
      variables.is_result = true;
      result_type = 4;
      is_hit = false;
      variables.base_bait -= 1;
    }
    return;
  }
  const bool jerk_on_taut_line = is_rod_btn && remain <= 0.7f * rod_lift();
  if (!(jerk_on_taut_line || fish_active_rate == 1)) return;
  pre_hit = false;
  end_bite_cue();
  is_hit = true;
  if (hit_count >= kStunWindow) {
    is_groggy = true;
    play(_effect_great);
  } else {
    play(_effect_hit);
  }
  groggy_time = groggy_resettime = 0;
  if (variables.is_vibration == 1) engine().device().vibrate();
  line_gage = 0.5f * line_gage_max;
  engine().scheduler().invoke_repeating(*this, "fish_random_calc", 0, 0.2);
  show_fish_on();
}

void print_buoy_pos::show_fish_on() {
  scenekit::show(_fish_on);
  scenekit::set_text(scenekit::child_of(_fish_on, "Text"), string_text(kFishOnText));
  play(_SoundManager_fish_on);
  engine().scheduler().cancel(*this, "end_fish_on");
  engine().scheduler().invoke(*this, "end_fish_on", kFishOnShownS);
}

void print_buoy_pos::end_fish_on() { scenekit::hide(_fish_on); }

void print_buoy_pos::start_bite_cue() {
  scenekit::show(_bite_glow);
  play(_SoundManager_bite);
  if (variables.is_vibration == 1) engine().device().vibrate();
}

void print_buoy_pos::end_bite_cue() { scenekit::hide(_bite_glow); }

void print_buoy_pos::restart_bite_checks_after_miss() {
  auto& random = engine().random();
  const float first = random.U(2, hit_time_max);
  const float every = random.U(2, hit_time_max);
  engine().scheduler().invoke_repeating(*this, "is_hit_calc", first, every);
}

}  // namespace game::fishing
