// The bot's side of the shop and the rig screen: it carries out a gear plan by tapping what a
// player taps (menu buttons, item rows, the buy button and its popup, the upgrade button and its
// result), one tap per pause, and leaves by the screen's back button.
#pragma once

#include <string>
#include <vector>

#include "app/bot/gear_policy.h"

namespace engine {
class Engine;
}

namespace app::bot {

class ShopHand {
 public:
  // The taps of `plan` on the shop ("Shop_scene") or the rig screen ("Ready_scene").
  void start_shop(const GearPlan& plan);
  void start_rig(const GearPlan& plan);
  // One frame on the screen; true once the back button was tapped.
  bool step(engine::Engine& engine);

 private:
  enum class Kind { Tap, TapIfShown, WaitShown, WaitGone };
  struct Step {
    Kind kind;
    std::string path;
  };
  void choose_row(const GearRow& row);

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  double next_at_s_ = -1;
  double step_since_s_ = -1;
};

}  // namespace app::bot
