// Taps through the shop and the rig screen for a gear plan. A tap waits until its object shows
// (a reply may still be on its way); one that never becomes possible ends the visit.
#include "app/bot/shop_hand.h"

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

void ShopHand::choose_row(const GearRow& row) {
  steps_.push_back({Kind::Tap, menu_of(row.kind)});
  steps_.push_back({Kind::Tap, kRows + row.kind + ":" + std::to_string(row.number)});
}

void ShopHand::start_shop(const GearPlan& plan) {
  steps_.clear();
  next_ = 0;
  next_at_s_ = step_since_s_ = -1;
  for (const GearRow& row : plan.buy) {
    choose_row(row);
    steps_.push_back({Kind::Tap, "Canvas/Buy_btn"});
    steps_.push_back({Kind::Tap, "Canvas/buy_popup/btn_ok"});
    steps_.push_back({Kind::WaitGone, "Canvas/buy_popup"});
    steps_.push_back({Kind::TapIfShown, "Canvas/buy_result/btn_ok"});  // refused: not enough coins
  }
  steps_.push_back({Kind::Tap, "Canvas/Back"});
}

void ShopHand::start_rig(const GearPlan& plan) {
  steps_.clear();
  next_ = 0;
  next_at_s_ = step_since_s_ = -1;
  for (const GearRow& row : plan.equip) choose_row(row);  // choosing a row equips it
  if (plan.upgrade_rod >= 0) {
    choose_row({'a', plan.upgrade_rod});
    steps_.push_back({Kind::Tap, "Canvas/combine_btn"});
    steps_.push_back({Kind::WaitShown, "Canvas/result"});
    steps_.push_back({Kind::Tap, "Canvas/result/btn"});
  }
  steps_.push_back({Kind::Tap, "Canvas/Back_btn"});
}

bool ShopHand::step(engine::Engine& engine) {
  const double t = engine.clock().time_since_start();
  if (next_at_s_ < 0) next_at_s_ = t + kThinkS;  // the screen has just opened
  if (next_ >= steps_.size() || t < next_at_s_) return next_ >= steps_.size();
  if (step_since_s_ < 0) step_since_s_ = t;
  const Step& s = steps_[next_];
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
  if (done && (s.kind == Kind::Tap || (s.kind == Kind::TapIfShown && o)) && std::getenv("BOT_TRACE"))
    std::fprintf(stderr, "bot: tap %s\n", s.path.c_str());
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
  next_at_s_ = t + (s.kind == Kind::Tap ? kThinkS : 0.0);
  return next_ >= steps_.size();
}

}  // namespace app::bot
