// The bot's run: a headless session whose input step is the bot's.
#include "app/game/bot_run.h"

#include <iostream>

#include "app/bot/bot_player.h"
#include "app/game/first_scene.h"
#include "app/game/server_link.h"
#include "app/game/session.h"
#include "platform/headless/headless_platform.h"

namespace app::game {
namespace {

// Game time one trip may take at most before the run is called stuck (a trip of five casts
// takes a few minutes of game time).
constexpr double kStuckAfterS = 1800;

class BotInput : public engine::FrameSystem {
 public:
  BotInput(engine::Engine& engine, bot::BotPlayer& player) : engine_(engine), player_(player) {}
  void on_input(engine::Input&) override { player_.step(engine_); }

 private:
  engine::Engine& engine_;
  bot::BotPlayer& player_;
};

}  // namespace

int run_bot(const GameOptions& options) {
  GameSession session(options, [](engine::Settings& settings) {
    return platform::headless::make_device(settings, platform::headless::HeadlessOptions{});
  });
  const ServerLink server(session, options);
  if (options.server)
    std::cerr << "saltline: the bot plays " << *options.server
              << " on the real clock, as that server counts time by its own: each trip takes minutes\n";
  bot::BotPlayer player(
      *options.bot_trips, [](const std::string& line) { std::cout << line << std::endl; }, options.bot_ground,
      options.bot_novice ? bot::BotStyle::Novice : bot::BotStyle::Skilled);
  BotInput input(session.engine(), player);
  session.engine().add_system(input);
  open_first_scene(session, std::nullopt);
  const double limit_s = kStuckAfterS * (*options.bot_trips + 1);
  while (!player.done() && !session.quit_requested()) {
    session.frame();
    if (session.engine().clock().time_since_start() > limit_s) {
      session.engine().remove_system(input);
      std::cerr << "saltline: the bot got stuck (more than " << limit_s
                << " s of game time); its summary so far:\n";
      std::cout << player.report().summary_json() << std::endl;
      return 1;
    }
  }
  session.engine().remove_system(input);
  std::cout << player.report().summary_json() << std::endl;
  return 0;
}

}  // namespace app::game
