// The one hook from reply handlers to the open screen. A handler fills the game state, then
// tells the screen what changed; every component of the scene that is a ScreenListener gets
// the news and draws itself from the state, in its own folder.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {
class Engine;
}

namespace game::net {

// competition_expand_info: variables.fish12_catch_rate holds the new target-fish rates.
struct CompetitionRatesNews {};
// competition_map: the league level of each marked ground ("0" for none), grounds 1 to 9.
struct CompetitionMapNews {
  std::vector<std::string> levels;
};
// hofinfo: variables.hoflist holds the year's hall of fame.
struct HallOfFameNews {};
// update_reward: the entry check's answer. `starts` when the trip may start (`fee_paid` when a
// fee was confirmed and paid); otherwise `refusal_string` is the string that says why (0 for
// an answer the game does not know).
struct EntryAnswerNews {
  bool starts = false;
  bool fee_paid = false;
  int refusal_string = 0;
};

// update_setting: the server's answer to the settings dialog's save. `saved` when it kept the
// name, country and language (variables hold them); `message_string` is the string the
// dialog's message box shows, 0 to leave its text (an answer the game does not know).
struct SettingsAnswerNews {
  bool saved = false;
  int message_string = 0;
};

// assist_info: variables.assist holds the assists' state; `collected` when the reply brought an
// assist's reward (its kind is not "-1").
struct AssistNews {
  bool collected = false;
};

using ReplyNews = std::variant<CompetitionRatesNews, CompetitionMapNews, HallOfFameNews, EntryAnswerNews,
                               SettingsAnswerNews, AssistNews>;

// A screen component that draws replies' news; it also derives from engine::Component.
class ScreenListener {
 public:
  virtual ~ScreenListener() = default;
  virtual void on_reply(const ReplyNews& news) = 0;
};

// Gives `news` to every ScreenListener component of the active scene and of the kept objects.
void notify_screens(engine::Engine& engine, const ReplyNews& news);

}  // namespace game::net
