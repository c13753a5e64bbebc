// Taps through the shop and the rig screen for a gear plan, and through the assist screen. A tap
// waits until its object shows (a reply may still be on its way); one that never becomes
// possible ends the visit.
#include "app/bot/menu_hand.h"

#include <cstdio>
#include <cstdlib>

#include "app/bot/taps.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/actions.h"

namespace app::bot {
namespace {

constexpr double kThinkS = 0.5;    // a player's pause between two taps
constexpr double kGiveUpS = 10.0;  // a step still impossible after this long ends the visit
const std::string kRows = "Canvas/Scroll View/Viewport/Content/";
const std::string kAssistPanel = "Canvas/assist";

// The menu button of a kind of gear.
std::string menu_of(char kind) {
  switch (kind) {
    case 'a':
      return "Canvas/Button0";
    case 'b':
      return "Canvas/Button1";
    case 'c':
      return "Canvas/Button2";
    default:
      return "Canvas/Button5";  // line depths
  }
}

}  // namespace

void MenuHand::restart() {
  steps_.clear();
  next_ = 0;
  next_at_s_ = step_since_s_ = -1;
  collected_ = 0;
}

void MenuHand::choose_row(const GearRow& row) {
  steps_.push_back({Kind::Tap, menu_of(row.kind)});
  steps_.push_back({Kind::Tap, kRows + row.kind + ":" + std::to_string(row.number)});
}

void MenuHand::start_shop(const GearPlan& plan) {
  restart();
  for (const GearRow& row : plan.buy) {
    choose_row(row);
    steps_.push_back({Kind::Tap, "Canvas/Buy_btn"});
    steps_.push_back({Kind::Tap, "Canvas/buy_popup/btn_ok"});
    steps_.push_back({Kind::WaitGone, "Canvas/buy_popup"});
    steps_.push_back({Kind::TapIfShown, "Canvas/buy_result/btn_ok"});  // refused: not enough coins
  }
  steps_.push_back({Kind::Tap, "Canvas/Back"});
}

void MenuHand::start_rig(const GearPlan& plan) {
  restart();
  for (const GearRow& row : plan.equip) choose_row(row);  // choosing a row equips it
  if (plan.upgrade_rod >= 0) {
    choose_row({'a', plan.upgrade_rod});
    steps_.push_back({Kind::Tap, "Canvas/combine_btn"});
    steps_.push_back({Kind::WaitShown, "Canvas/result"});
    steps_.push_back({Kind::Tap, "Canvas/result/btn"});
  }
  steps_.push_back({Kind::Tap, "Canvas/Back_btn"});
}

void MenuHand::start_assists() {
  restart();
  // Only one assist runs at a time: the one whose time is up shows its result button.
  for (int n = 1; n <= 4; ++n)
    steps_.push_back(
        {Kind::TapIfShown, kAssistPanel + std::to_string(n) + "/btn_result", "Canvas/result/btn"});
  steps_.push_back({Kind::TapIfShown, "Canvas/assist4/btn_start"});
  steps_.push_back({Kind::Tap, "Canvas/back_btn"});
}

bool MenuHand::step(engine::Engine& engine) {
  const double t = engine.clock().time_since_start();
  if (next_at_s_ < 0) next_at_s_ = t + kThinkS;  // the screen has just opened
  if (next_ >= steps_.size() || t < next_at_s_) return next_ >= steps_.size();
  if (step_since_s_ < 0) step_since_s_ = t;
  const Step s = steps_[next_];  // a copy: a step's `then` is inserted after it
  engine::Object* o = shown_at(engine, s.path);
  bool done = false;
  switch (s.kind) {
    case Kind::Tap:
      done = o && engine::ui::click(*o);
      break;
    case Kind::TapIfShown:
      done = !o || engine::ui::click(*o);
      break;
    case Kind::WaitShown:
      done = o != nullptr;
      break;
    case Kind::WaitGone:
      done = o == nullptr;
      break;
  }
  const bool tapped = done && (s.kind == Kind::Tap || (s.kind == Kind::TapIfShown && o));
  if (tapped && std::getenv("BOT_TRACE")) std::fprintf(stderr, "bot: tap %s\n", s.path.c_str());
  if (tapped && s.path.ends_with("/btn_result")) ++collected_;
  if (tapped && !s.then.empty())
    steps_.insert(steps_.begin() + static_cast<long>(next_) + 1, {Kind::Tap, s.then});
  if (!done && t - step_since_s_ < kGiveUpS) return false;
  if (!done) {
    std::fprintf(stderr, "bot: %s could not be done on %s; leaving the screen\n", s.path.c_str(),
                 engine.scenes().active_name().c_str());
    // On to the back button; when that is what failed, the player's back key is left.
    next_ = next_ + 1 == steps_.size() ? steps_.size() : steps_.size() - 1;
  } else {
    ++next_;
  }
  step_since_s_ = -1;
  next_at_s_ = t + (tapped ? kThinkS : 0.0);
  return next_ >= steps_.size();
}

}  // namespace app::bot
