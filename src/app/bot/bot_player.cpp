// The bot's way through the title and the lobby, its visits to the shop and the rig screen
// between trips, the trips it counts and its summary.
#include "app/bot/bot_player.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/bot/taps.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/session.h"
#include "rules/competition_rules.h"
#include "state/variables.h"

namespace app::bot {
namespace {

using rules::kBoatGround;
constexpr double kThinkS = 0.5;        // a player's pause between two taps in the menus
constexpr double kLobbySettleS = 3.0;  // the lobby's requests answer before the first choice
constexpr double kCoinRefreshS = 2.0;  // time for the closing coin refresh to answer

double now_s(engine::Engine& engine) { return engine.clock().time_since_start(); }

// The moving cost the lobby shows for the chosen ground; 0 when none shows (a free trip).
long long moving_cost(engine::Engine& engine) {
  if (!shown_at(engine, "Canvas/moving_cost")) return 0;
  long long coins = 0;
  for (char c : text_at(engine, "Canvas/moving_cost"))
    if (c >= '0' && c <= '9') coins = coins * 10 + (c - '0');
  return coins;
}

// Owned counts by item row name ("a:1" rod 1, "b:" floats, "c:" sinkers, "d:" hooks), or the rod
// levels by rod row name.
using Counts = std::vector<std::pair<std::string, long long>>;
Counts counts_of(const std::vector<std::pair<char, const std::vector<std::string>*>>& lists) {
  Counts all;
  for (const auto& [kind, list] : lists)
    for (std::size_t i = 0; i < list->size(); ++i)
      all.emplace_back(std::string(1, kind) + ":" + std::to_string(i), std::atoll((*list)[i].c_str()));
  return all;
}
Counts owned_gear() {
  const auto& v = game::variables;
  return counts_of(
      {{'a', &v.owned_rod}, {'b', &v.owned_float}, {'c', &v.owned_weight}, {'d', &v.owned_hook}});
}
Counts rod_levels() { return counts_of({{'a', &game::variables.owned_rod_lv}}); }

// The rows whose count in `after` is above the one in `before`.
std::vector<std::string> rose(const Counts& before, const Counts& after) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
    if (before[i].first == after[i].first && after[i].second > before[i].second)
      names.push_back(after[i].first);
  return names;
}

}  // namespace

BotPlayer::BotPlayer(int trips, std::function<void(const std::string&)> log_line, std::optional<int> ground,
                     BotStyle style)
    : trips_wanted_(trips),
      only_ground_(ground),
      style_(style),
      log_line_(std::move(log_line)),
      hand_(style) {}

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
  if (const ::game::net::Session* session = ::game::net::Session::of(engine))
    report_.take_verdicts(session->catch_verdicts());
  switch (phase_) {
    case Phase::Title:
      title(engine);
      break;
    case Phase::Lobby:
      lobby(engine);
      break;
    case Phase::Menus:
      on_menus(engine);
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
    refused_.clear();
    assists_visited_ = shop_visited_ = rig_visited_ = false;
    ++report_.trips;
    ++report_.grounds[ground_].trips;
    trip_casts_ = 0;
    trip_caught_before_ = report_.caught;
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
    trip_gains_.push_back(game::variables.my_coin - trip_start_coins_);
    char line[200];
    std::snprintf(line, sizeof line, "trip %d: ground %d, %d casts, %d caught, %lld coins", report_.trips,
                  ground_, trip_casts_, report_.caught - trip_caught_before_,
                  static_cast<long long>(game::variables.my_coin));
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
        "Canvas/setting/result/Button", "Canvas/setting/btn_close"})
    if (tap(engine, close)) return;
  // An entry refused (coins short, a re-entry bar, the competition over): another ground.
  if (tap(engine, "Canvas/buy_result/btn_ok")) {
    refused_.insert(probe_ground_);
    next_probe();
    return;
  }
  // The entry popup of a competition ground: pay when the coins allow, else choose another.
  if (shown_at(engine, "Canvas/buy_popup")) {
    if (!tap(engine, "Canvas/buy_popup/btn_ok")) tap(engine, "Canvas/buy_popup/btn_cancel");
    return;
  }
  if (visit_assists(engine)) return;
  // The best ground the catches have opened: choosing a locked one leaves the start button off,
  // so the bot tries the grounds from the farthest down until one starts.
  if (probe_ground_ < 0) {
    probe_ground_ = kBoatGround;
    if (only_ground_ && !refused_.count(*only_ground_))
      probe_ground_ = *only_ground_;
    else
      next_probe();
  }
  if (probing_) {
    engine::Object* start = shown_at(engine, "Canvas/go_main_btn");
    auto* button = start ? start->get_component<engine::ui::Button>() : nullptr;
    probing_ = false;
    if (button && button->interactable()) {
      // A competition's moving cost is paid once per competition, so the bot asks even when its
      // coins are short: the server refuses an entry it cannot pay, and a lower ground follows.
      if (visit_gear_screens(engine)) return;
      ground_ = probe_ground_;
      trip_start_coins_ = game::variables.my_coin;
      tap(engine, "Canvas/go_main_btn");
      return;
    }
    next_probe();
  }
  probing_ = tap(engine, "Canvas/map/Viewport/Content/" + std::to_string(probe_ground_));
}

void BotPlayer::next_probe() {
  do {
    probe_ground_ = probe_ground_ > 0 ? probe_ground_ - 1 : kBoatGround - 1;
  } while (probe_ground_ > 0 && refused_.count(probe_ground_));
}

bool BotPlayer::visit_assists(engine::Engine& engine) {
  if (assists_visited_ || style_ == BotStyle::Novice) return false;
  assists_visited_ = true;
  // What the lobby's assist request brought: the running assist ("0" none) and its time left,
  // below 1 once it is over (the assist button's "new" mark).
  const auto& assist = game::variables.assist;
  const bool idle = !assist.empty() && assist[0] == "0";
  const bool finished = assist.size() > 1 && !idle && std::atof(assist[1].c_str()) < 1;
  if (!(idle || finished) || !tap(engine, "Canvas/btn_help")) return false;
  menu_hand_.start_assists();
  open_menu(Menu::Assists);
  return true;
}

void BotPlayer::open_menu(Menu menu) {
  menu_ = menu;
  gear_before_ = counts_on(menu);
  phase_ = Phase::Menus;
}

// What a menu screen's visit is judged by: rod levels on the rig screen, owned counts elsewhere.
std::vector<std::pair<std::string, long long>> BotPlayer::counts_on(Menu menu) {
  return menu == Menu::Rig ? rod_levels() : owned_gear();
}

bool BotPlayer::visit_gear_screens(engine::Engine& engine) {
  if (style_ == BotStyle::Novice) return false;
  const long long reserve = moving_cost(engine);
  GearView gear = current_gear(probe_ground_);
  // The median trip: a competition prize now and then says little about the next trip.
  if (!trip_gains_.empty()) {
    std::vector<long long> gains = trip_gains_;
    std::nth_element(gains.begin(), gains.begin() + static_cast<long>(gains.size() / 2), gains.end());
    gear.earned_per_trip = std::max<long long>(0, gains[gains.size() / 2]);
  }
  if (!shop_visited_) {
    shop_visited_ = true;
    const GearPlan plan = plan_purchases(gear, reserve);
    if (plan.shop() && tap(engine, "Canvas/btn_shop")) {
      menu_hand_.start_shop(plan);
      open_menu(Menu::Shop);
      return true;
    }
  }
  if (!rig_visited_) {
    rig_visited_ = true;
    const GearPlan plan = plan_rig(gear, reserve);
    if (plan.rig() && tap(engine, "Canvas/btn_ready")) {
      menu_hand_.start_rig(plan);
      open_menu(Menu::Rig);
      return true;
    }
  }
  return false;
}

void BotPlayer::on_menus(engine::Engine& engine) {
  if (last_scene_ == "Lobby_scene" && !on_menu_screen_) {
    if (now_s(engine) > phase_since_s_ + 60) phase_ = Phase::Lobby;  // the button led nowhere
    return;
  }
  if (last_scene_ == "Lobby_scene") {
    on_menu_screen_ = false;
    // Back in the lobby: what the server's replies really changed counts.
    const Counts now = counts_on(menu_);
    auto& rows = menu_ == Menu::Shop  ? report_.bought
                 : menu_ == Menu::Rig ? report_.upgraded
                                      : report_.assist_gear;
    for (const std::string& row : rose(gear_before_, now)) rows.emplace_back(report_.trips, row);
    if (menu_ == Menu::Assists) report_.assists_collected += menu_hand_.collected();
    if (!report_.first_upgrade_trip && !report_.upgraded.empty()) report_.first_upgrade_trip = report_.trips;
    if (!report_.first_purchase_trip && !report_.bought.empty()) report_.first_purchase_trip = report_.trips;
    phase_ = Phase::Lobby;
    probing_ = false;  // the chosen ground is tried again
    return;
  }
  if (last_scene_ != "Shop_scene" && last_scene_ != "Ready_scene" && last_scene_ != "Help_scene") return;
  on_menu_screen_ = true;
  if (menu_hand_.step(engine) && now_s(engine) >= next_action_s_) {
    // The back button did not lead out: the back key.
    if (now_s(engine) > phase_since_s_ + 60) engine.input().press_back();
  }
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
    if (*result == CastResult::Caught) report_.species.insert(hand_.last_fish());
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
