// The bite and the hook-up as the player sees them: the size-up mark, the bite cue, "Fish on!"
// and the strike's effect; the trip core decides when they happen.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "fishing/print_buoy_pos.h"
#include "fishing/record_text.h"
#include "fishing/scene_bits.h"
#include "scenekit/objects.h"
#include "state/variables.h"

namespace game::fishing {

namespace {
constexpr int kFishOnText = 448;  // "Fish on!"
constexpr double kFishOnShownS = 1.6;
}  // namespace

void print_buoy_pos::show_bite() {
  const trip::TripState& s = trip_state();
  // The guard keeps the message from being built when logging is off.
  if (engine::Log::enabled())
    engine::Log::debug("입질하는 고기 (biting fish):" + std::to_string(s.bite.fish_index) + "(" +
                       fish_name() + "), 사이즈 (size):" + log_number(s.fish.fish_size) +
                       ", 입질횟수 (bites so far): " + std::to_string(variables.prehit_count));
  // Each earlier bite adds ten points to a base of ten: a prehit_count of 2 shows "+30%".
  scenekit::set_text(view._effect_sizeup, "+" + std::to_string(10 * variables.prehit_count + 10) + "%");
  play(view._effect_sizeup);
  start_bite_cue();
  // The gauge is rescaled only while the water level is above the set level minus 1; otherwise it
  // keeps its last scale. Sensitivity 2 and fish power 10 give a height of 2 * 10 / 5 = 4.
  if (s.line.water_level > s.rig.set_water_level - 1)
    set_scale(view._fish_power_gage, {0.65f, s.rig.bouy_sensitive * s.fish.fish_power / 5, 1});
}

void print_buoy_pos::show_hooked(bool stunned) {
  play(stunned ? view._effect_great : view._effect_hit);
  if (variables.is_vibration == 1) engine().device().vibrate();
  show_fish_on();
}

void print_buoy_pos::show_fish_on() {
  scenekit::show(view._fish_on);
  scenekit::set_text(scenekit::child_of(view._fish_on, "Text"), string_text(kFishOnText));
  play(view._SoundManager_fish_on);
  // Drops a hide still pending from an earlier hook-up, which would otherwise cut this showing
  // short of its 1.6 seconds.
  engine().scheduler().cancel(*this, "end_fish_on");
  // The scheduler finds the method by this string, so it must match the name exposed in the
  // constructor.
  engine().scheduler().invoke(*this, "end_fish_on", kFishOnShownS);
}

void print_buoy_pos::end_fish_on() { scenekit::hide(view._fish_on); }

void print_buoy_pos::start_bite_cue() {
  scenekit::show(view._bite_glow);
  play(view._SoundManager_bite);
  if (variables.is_vibration == 1) engine().device().vibrate();
}

// casting() also calls this, so a glow left from the previous cast does not carry over into the
// next.
void print_buoy_pos::end_bite_cue() { scenekit::hide(view._bite_glow); }

}  // namespace game::fishing
