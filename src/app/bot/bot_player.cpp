// The bot's way through the title and the lobby, the trips it counts and its summary.
#include "app/bot/bot_player.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/actions.h"
#include "engine/ui/button.h"
#include "state/variables.h"

namespace app::bot {
namespace {

constexpr int kBoatGround = 10;
constexpr double kThinkS = 0.5;        // a player's pause between two taps in the menus
constexpr double kLobbySettleS = 3.0;  // the lobby's requests answer before the first choice
constexpr double kCoinRefreshS = 2.0;  // time for the closing coin refresh to answer

engine::Object* shown_at(engine::Engine& engine, const std::string& path) {
  engine::Object* o = engine.scenes().find_path(path);
  return o && o->shown() ? o : nullptr;
}

bool tap(engine::Engine& engine, const std::string& path) {
  engine::Object* o = shown_at(engine, path);
  const bool ok = o && engine::ui::click(*o);
  if (ok && std::getenv("BOT_TRACE")) std::fprintf(stderr, "bot: tap %s\n", path.c_str());
  return ok;
}

double now_s(engine::Engine& engine) { return engine.clock().time_since_start(); }

}  // namespace

BotPlayer::BotPlayer(int trips, std::function<void(const std::string&)> log_line)
    : trips_wanted_(trips), log_line_(std::move(log_line)) {}

void BotPlayer::step(engine::Engine& engine) {
  const std::string scene = engine.scenes().active_name();
  if (scene != last_scene_) {
    last_scene_ = scene;
    if (std::getenv("BOT_TRACE"))
      std::fprintf(stderr, "bot: scene %s at %.1f\n", scene.c_str(), now_s(engine));
    phase_since_s_ = now_s(engine);
    next_action_s_ = phase_since_s_ + kThinkS;
    hand_.reset();
  }
  report_.game_seconds = now_s(engine);
  switch (phase_) {
    case Phase::Title:
      title(engine);
      break;
    case Phase::Lobby:
      lobby(engine);
      break;
    case Phase::Fishing:
      fishing(engine);
      break;
    case Phase::Finishing:
      finish(engine);
      break;
    case Phase::Done:
      break;
  }
}

void BotPlayer::title(engine::Engine& engine) {
  if (last_scene_ == "Lobby_scene") {
    phase_ = Phase::Lobby;
    return;
  }
  if (now_s(engine) >= next_action_s_ && tap(engine, "Canvas/start_btn"))
    next_action_s_ = now_s(engine) + kThinkS;
}

void BotPlayer::lobby(engine::Engine& engine) {
  if (last_scene_ == "Main_scene") {
    phase_ = Phase::Fishing;
    probe_ground_ = -1;
    probing_ = false;
    ++report_.trips;
    ++report_.grounds[ground_].trips;
    trip_casts_ = trip_caught_ = 0;
    return;
  }
  if (last_scene_ != "Lobby_scene") {
    // Any other screen (the rig screen after a lost part): back to where the trip goes on.
    if (now_s(engine) >= next_action_s_) {
      engine.input().press_back();
      next_action_s_ = now_s(engine) + kThinkS;
    }
    return;
  }
  const double t = now_s(engine);
  if (t < phase_since_s_ + kLobbySettleS || t < next_action_s_) return;
  next_action_s_ = t + kThinkS;
  if (trip_line_pending_) {
    trip_line_pending_ = false;
    char line[200];
    std::snprintf(line, sizeof line, "trip %d: ground %d, %d casts, %d caught, %lld coins", report_.trips,
                  ground_, trip_casts_, trip_caught_, static_cast<long long>(game::variables.my_coin));
    log_line_(line);
  }
  if (!coins_known_) {
    report_.coins_start = game::variables.my_coin;
    coins_known_ = true;
  }
  if (report_.trips >= trips_wanted_) {
    phase_ = Phase::Finishing;
    phase_since_s_ = t;
    return;
  }
  // A new player's popups first, as a player closes them: the tips, then the settings dialog.
  for (const char* close :
       {"Canvas/beginner_tip3/Button", "Canvas/beginner_tip2/Button", "Canvas/beginner_tip1/Button",
        "Canvas/setting/result/Button", "Canvas/setting/btn_close", "Canvas/buy_result/btn_ok"})
    if (tap(engine, close)) return;
  // The entry popup of a competition ground: pay when the coins allow, else choose another.
  if (shown_at(engine, "Canvas/buy_popup")) {
    if (!tap(engine, "Canvas/buy_popup/btn_ok")) tap(engine, "Canvas/buy_popup/btn_cancel");
    return;
  }
  // The best ground the catches have opened: choosing a locked one leaves the start button off,
  // so the bot tries the grounds from the farthest down until one starts.
  if (probe_ground_ < 0) probe_ground_ = kBoatGround - 1;
  if (probing_) {
    engine::Object* start = shown_at(engine, "Canvas/go_main_btn");
    auto* button = start ? start->get_component<engine::ui::Button>() : nullptr;
    if (button && button->interactable()) {
      ground_ = probe_ground_;
      probing_ = false;
      tap(engine, "Canvas/go_main_btn");
      return;
    }
    probing_ = false;
    probe_ground_ = probe_ground_ > 0 ? probe_ground_ - 1 : kBoatGround - 1;
  }
  probing_ = tap(engine, "Canvas/map/Viewport/Content/" + std::to_string(probe_ground_));
}

void BotPlayer::fishing(engine::Engine& engine) {
  if (last_scene_ == "Lobby_scene") {
    trip_line_pending_ = true;  // told once the lobby's coin refresh has answered
    phase_ = Phase::Lobby;
    return;
  }
  if (last_scene_ != "Main_scene") {
    // The rig screen after a lost part: the back key returns into the trip.
    if (now_s(engine) >= next_action_s_) {
      engine.input().press_back();
      next_action_s_ = now_s(engine) + kThinkS;
    }
    return;
  }
  bool trip_over = false;
  if (auto result = hand_.step(engine, trip_over)) {
    report_.count(ground_, *result);
    ++trip_casts_;
    if (*result == CastResult::Caught) {
      ++trip_caught_;
      report_.species.insert(hand_.last_fish());
    }
  }
  (void)trip_over;
}

void BotPlayer::finish(engine::Engine& engine) {
  // The lobby's coin refresh tells the account's coins as the server keeps them.
  const double t = now_s(engine);
  if (t < phase_since_s_ + kCoinRefreshS) {
    if (engine::Object* camera = engine.scenes().find("Main Camera"))
      if (engine::Component* lobby = camera->get_component("now_location"); lobby && t == phase_since_s_)
        lobby->call("now_coin");
    return;
  }
  report_.coins_end = game::variables.my_coin;
  phase_ = Phase::Done;
}

}  // namespace app::bot
