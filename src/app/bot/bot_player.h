// A bot that plays Saltline as a skilled player would, through the buttons the screens show and
// reading only what they show: it starts from the title, picks the best ground its catches have
// opened, buys, equips and upgrades gear on the shop and the rig screen, keeps an assist running,
// fishes each trip until the baits are gone, and comes back to the lobby. One step per frame; it never
// touches the fishing controller's hidden state.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/bot/bot_report.h"
#include "app/bot/menu_hand.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace app::bot {

// How the bot plays: as a skilled player (it times strikes by the float, lets early bites pass,
// shops and rigs between trips) or as a novice who only does what the tutorial's words say.
enum class BotStyle { Skilled, Novice };

// The fishing screen's side of the bot: strikes, the fight and the result popups.
class FishingHand {
 public:
  explicit FishingHand(BotStyle style = BotStyle::Skilled) : style_(style) {}
  // One frame on "Main_scene". Returns the result of a cast when its popup has just been
  // answered, and sets `trip_over` when the no-bait popup sent the player back to the lobby.
  std::optional<CastResult> step(engine::Engine& engine, bool& trip_over);
  // A new scene: forget what was seen on the last one.
  void reset();
  // The name on the last success popup answered.
  const std::string& last_fish() const { return last_fish_; }

 private:
  bool fight(engine::Engine& engine);
  void wait_for_bite(engine::Engine& engine);
  // The novice's side: a strike a human delay after the bite cue, the reel by the gauge's zone.
  void novice_wait_for_bite(engine::Engine& engine);
  bool novice_wants_reel(engine::Engine& engine) const;

  BotStyle style_;
  std::optional<CastResult> answer_result(engine::Engine& engine, bool& trip_over);

  bool reeling_ = false;
  int passes_ = 0;  // bites let pass on this cast
  bool bite_seen_ = false;
  double bite_at_s_ = 0;
  double last_jerk_s_ = -10;
  float last_bite_alpha_ = 0;
  bool last_bite_shown_ = false;
  double popup_since_s_ = -1;
  std::string last_fish_;
};

class BotPlayer {
 public:
  // `trips`: trips to play; `log_line` receives one line per trip; `ground`: the ground to fish
  // whenever it is open and can be paid, instead of the best one opened; `style`: a novice
  // neither shops nor rigs nor sends assists out.
  BotPlayer(int trips, std::function<void(const std::string&)> log_line,
            std::optional<int> ground = std::nullopt, BotStyle style = BotStyle::Skilled);

  // One frame's decisions; call after each frame.
  void step(engine::Engine& engine);
  bool done() const { return phase_ == Phase::Done; }
  const BotReport& report() const { return report_; }

 private:
  enum class Phase { Title, Lobby, Menus, Fishing, Finishing, Done };

  void title(engine::Engine& engine);
  void lobby(engine::Engine& engine);
  // Between trips: the assist screen when no assist runs or one is finished. True when it left
  // the lobby for it.
  bool visit_assists(engine::Engine& engine);
  // Between choosing a ground and starting the trip: the shop, then the rig screen, when the
  // gear plan has something to do there. True when it left the lobby for one of them.
  bool visit_gear_screens(engine::Engine& engine);
  // On a menu screen (the shop, the rig screen, the assists) until it is back in the lobby.
  void on_menus(engine::Engine& engine);
  enum class Menu { Shop, Rig, Assists };
  // Leaves the lobby for `menu`, noting what its visit may change.
  void open_menu(Menu menu);
  static std::vector<std::pair<std::string, long long>> counts_on(Menu menu);
  // The next ground to try in the lobby, from the farthest down, past the ones refused.
  void next_probe();
  void fishing(engine::Engine& engine);
  void finish(engine::Engine& engine);
  int trips_wanted_;
  std::optional<int> only_ground_;
  BotStyle style_;
  std::function<void(const std::string&)> log_line_;
  Phase phase_ = Phase::Title;
  BotReport report_;
  FishingHand hand_;
  std::string last_scene_;
  int ground_ = 0;
  int probe_ground_ = -1;  // the ground being tried in the lobby
  bool probing_ = false;   // it was chosen; the start button tells whether it is open
  std::set<int> refused_;  // grounds whose entry was refused or cannot be paid on this visit
  // On the way to the next trip.
  bool assists_visited_ = false, shop_visited_ = false, rig_visited_ = false;
  Menu menu_ = Menu::Shop;       // the screen being visited
  bool on_menu_screen_ = false;  // it has opened
  MenuHand menu_hand_;
  std::vector<std::pair<std::string, long long>> gear_before_;  // counts or levels before a menu screen
  long long trip_start_coins_ = 0;                              // before the trip's entry
  std::vector<long long> trip_gains_;  // coins each trip brought in (after its fee, with prizes)
  int trip_casts_ = 0;
  int trip_caught_before_ = 0;  // the server's count of catches when the trip began
  bool coins_known_ = false;
  bool trip_line_pending_ = false;
  double phase_since_s_ = 0;
  double next_action_s_ = 0;
};

}  // namespace app::bot
