// The bot's side of the menu screens: on the shop and the rig screen it carries out a gear plan
// by tapping what a player taps (menu buttons, item rows, the buy button and its popup, the
// upgrade button and its result); on the assist screen it collects a finished assist and sends
// the longest one out. One tap per pause; it leaves by the screen's back button.
#pragma once

#include <string>
#include <vector>

#include "app/bot/gear_policy.h"

namespace engine {
class Engine;
}

namespace app::bot {

class MenuHand {
 public:
  // The taps of `plan` on the shop ("Shop_scene") or the rig screen ("Ready_scene").
  void start_shop(const GearPlan& plan);
  void start_rig(const GearPlan& plan);
  // The taps on the assist screen ("Help_scene"): collect a reward whose time is up, start
  // assist 4 (the most coins an hour, and the only one that brings a spare rod for an upgrade).
  void start_assists();
  // One frame on the screen; true once the back button was tapped.
  bool step(engine::Engine& engine);
  // Rewards collected on the assist screen since start_assists.
  int collected() const { return collected_; }

 private:
  enum class Kind { Tap, TapIfShown, WaitShown, WaitGone };
  struct Step {
    Kind kind;
    std::string path;
    std::string then = {};  // tapped next when this step tapped (a panel its tap opens)
  };
  void choose_row(const GearRow& row);
  void restart();

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  double next_at_s_ = -1;
  double step_since_s_ = -1;
  int collected_ = 0;
};

}  // namespace app::bot
