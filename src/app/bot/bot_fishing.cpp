// The bot on the fishing screen. What it reads is what a player sees: the float riding the sea,
// the bite's "+N%" effect, the slack and the tension gauge with its colours, the net button and
// the result popups.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/bot/bot_player.h"
#include "app/bot/taps.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/actions.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fishing/fight_rules.h"

namespace app::bot {
namespace {

constexpr double kStrikeWindowS = 0.6;  // a bite is struck within this long after it shows
constexpr float kFloatUnderY = 1.0f;    // the float is pulled under at this height or below
constexpr float kReelBelow = 0.55f;     // tension ratio under which the reel is held
constexpr float kEaseAbove = 0.72f;     // tension ratio over which the reel is let go
constexpr double kAnswerAfterS = 0.4;   // a player reads a result popup before tapping on
// Bites let pass on one cast before striking anyway: the bait is stolen after 5 to 7.
constexpr int kBitesLetPass = 2;
// A novice taps the rod button this long after the bite cue starts (a human's reaction).
constexpr double kNoviceStrikeAfterS = 0.5;
// The rod button's glow: shown for as long as a bite can be struck.
constexpr const char* kBiteCue = "Canvas/main_button/rod_btn/bite_glow";

float text_alpha(engine::Object* o) {
  auto* text = o ? o->get_component<engine::ui::Text>() : nullptr;
  return text ? text->color().a : 0.0f;
}

// The tension gauge's height is the tension over the breaking tension.
float tension(engine::Engine& engine) {
  engine::Object* gauge = engine.scenes().find_path("Canvas/gage/line_gage");
  return gauge ? gauge->transform().local_scale().y : 0.0f;
}

// The bait depth label is bright (alpha 0.9 against 0.6) in the last metre above the set depth.
bool bait_at_depth(engine::Engine& engine) {
  return text_alpha(engine.scenes().find_path("Canvas/status/speed")) > 0.75f;
}

// The gauge turns black while the fish is stunned: reeling then builds no tension.
bool fish_stunned(engine::Engine& engine) {
  engine::Object* gauge = engine.scenes().find_path("Canvas/gage/line_gage");
  auto* image = gauge ? gauge->get_component<engine::ui::Image>() : nullptr;
  if (!image) return false;
  const auto c = image->color();
  return c.r == 0 && c.g == 0 && c.b == 0;
}

}  // namespace

void FishingHand::reset() {
  passes_ = 0;
  reeling_ = false;
  bite_seen_ = false;
  last_bite_shown_ = false;
  last_bite_alpha_ = 0;
}

bool FishingHand::fight(engine::Engine& engine) {
  engine::Object* reel = shown_at(engine, "Canvas/main_button/reel_btn");
  if (!reel) {
    if (reeling_) {
      if (engine::Object* r = engine.scenes().find_path("Canvas/main_button/reel_btn"))
        engine::ui::let_go(*r);
      reeling_ = false;
    }
    return false;
  }
  // A close fish goes into the net at once.
  if (tap(engine, "Canvas/net_button")) return true;
  const float k = tension(engine);
  const bool want_reel = style_ == BotStyle::Novice
                             ? novice_wants_reel(engine)
                             : fish_stunned(engine) || k < kReelBelow || (reeling_ && k < kEaseAbove);
  if (want_reel && !reeling_) reeling_ = engine::ui::hold(*reel);
  if (!want_reel && reeling_) {
    engine::ui::let_go(*reel);
    reeling_ = false;
  }
  return true;
}

void FishingHand::wait_for_bite(engine::Engine& engine) {
  const double t = engine.clock().time_since_start();
  // The "+N%" effect shows (or starts again, at full opacity) when a fish bites.
  engine::Object* effect = engine.scenes().find_path("Canvas/effect_sizeup");
  const bool shown = effect && effect->shown();
  const float alpha = text_alpha(effect);
  if (shown && (!last_bite_shown_ || alpha > last_bite_alpha_ + 0.01f)) {
    bite_seen_ = true;
    bite_at_s_ = t;
  }
  last_bite_shown_ = shown;
  last_bite_alpha_ = alpha;

  engine::Object* float_body = engine.scenes().find("Sphere");
  const bool under = float_body && float_body->transform().position().y <= kFloatUnderY;
  if (bite_seen_ && t - bite_at_s_ > kStrikeWindowS) bite_seen_ = false;
  if (bite_seen_ && under) {
    bite_seen_ = false;
    // While the bait still sinks towards the set depth, a few bites are let pass: each makes the
    // next fish bigger, and the bait reaches the deeper water where the bigger fish are. The
    // depth label brightens in the last metre above the set depth; there every bite is struck.
    if (!bait_at_depth(engine) && passes_ < kBitesLetPass) {
      ++passes_;
      return;
    }
    tap(engine, "Canvas/main_button/rod_btn");
    last_jerk_s_ = t;
    return;
  }
}

// The tips' words: keep the gauge in its safe zone and reel; in the breaking zone let go of the
// reel. Between the two the novice keeps doing what it did.
bool FishingHand::novice_wants_reel(engine::Engine& engine) const {
  switch (game::fishing::tension_zone(tension(engine))) {
    case game::fishing::TensionZone::Breaking:
      return false;
    case game::fishing::TensionZone::RiskyHigh:
      return reeling_;
    default:
      return true;
  }
}

void FishingHand::novice_wait_for_bite(engine::Engine& engine) {
  const double t = engine.clock().time_since_start();
  const bool cue = shown_at(engine, kBiteCue) != nullptr;
  if (cue && !last_bite_shown_) {
    bite_seen_ = true;
    bite_at_s_ = t;
  }
  last_bite_shown_ = cue;
  if (bite_seen_ && t - bite_at_s_ >= kNoviceStrikeAfterS) {
    bite_seen_ = false;
    tap(engine, "Canvas/main_button/rod_btn");
    last_jerk_s_ = t;
  }
}

std::optional<CastResult> FishingHand::answer_result(engine::Engine& engine, bool& trip_over) {
  struct Popup {
    const char* path;
    CastResult result;
  };
  static const Popup kPopups[] = {{"Canvas/pop_success", CastResult::Caught},
                                  {"Canvas/pop_fail3", CastResult::LineLost},
                                  {"Canvas/pop_fail2", CastResult::Snagged},
                                  {"Canvas/pop_fail1", CastResult::BaitStolen}};
  if (shown_at(engine, "Canvas/pop_nobait")) {
    trip_over = tap(engine, "Canvas/pop_nobait/Button");
    return std::nullopt;
  }
  for (const Popup& p : kPopups) {
    engine::Object* popup = shown_at(engine, p.path);
    if (!popup) continue;
    const std::string base = p.path;
    if (p.result == CastResult::Caught) {
      engine::Object* name = engine.scenes().find_path(base + "/fish_name");
      auto* text = name ? name->get_component<engine::ui::Text>() : nullptr;
      last_fish_ = text ? text->text() : std::string();
    }
    // The rig changed (a lost part was replaced): the rig screen, then back into the trip.
    if (tap(engine, base + "/Button") || tap(engine, base + "/Button_fail") ||
        tap(engine, base + "/Button_ready")) {
      passes_ = 0;  // a new cast
      return p.result;
    }
    return std::nullopt;
  }
  return std::nullopt;
}

std::optional<CastResult> FishingHand::step(engine::Engine& engine, bool& trip_over) {
  // The beginner ground's tutorial pages are read and closed.
  const double now = engine.clock().time_since_start();
  if (shown_at(engine, "Canvas/tutorial_layer") || shown_at(engine, "Canvas/tutorial_layer2")) {
    if (now - last_jerk_s_ > kAnswerAfterS &&
        (tap(engine, "Canvas/tutorial_layer/Button") || tap(engine, "Canvas/tutorial_layer2/Button")))
      last_jerk_s_ = now;
    return std::nullopt;
  }
  // The result popups open two seconds after a result; a player reads them, then taps on.
  if (shown_at(engine, "Canvas/pop_success") || shown_at(engine, "Canvas/pop_fail1") ||
      shown_at(engine, "Canvas/pop_fail2") || shown_at(engine, "Canvas/pop_fail3") ||
      shown_at(engine, "Canvas/pop_nobait")) {
    const double t = engine.clock().time_since_start();
    if (popup_since_s_ < 0) popup_since_s_ = t;
    if (t - popup_since_s_ < kAnswerAfterS) return std::nullopt;
    popup_since_s_ = -1;
    return answer_result(engine, trip_over);
  }
  popup_since_s_ = -1;
  if (fight(engine)) return std::nullopt;
  if (shown_at(engine, "Canvas/main_button/rod_btn")) {
    if (style_ == BotStyle::Novice)
      novice_wait_for_bite(engine);
    else
      wait_for_bite(engine);
  }
  return std::nullopt;
}

}  // namespace app::bot
