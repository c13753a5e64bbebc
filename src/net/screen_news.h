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

// buy, when the transfer has ended whatever its outcome: the purchase popup closes.
struct PurchaseEndedNews {};
// buy: the server's answer. `refused` when it refused the purchase (nothing changed);
// otherwise variables hold the new counts and coins, and `kind` ("a" rod, "b" float, "c"
// sinker, "d" hooks) with `item_no` names what was bought.
struct PurchaseNews {
  bool refused = false;
  std::string kind;
  int item_no = -1;
};
// rod_upgrade for a named rod: variables hold the new rod levels, rods and coins.
struct RodUpgradeNews {};

// catched_fish: variables.catched_fish holds the fish-book catch list.
struct CatchListNews {};
// select_notice, in the fishing scene or the lobby: another player's catch (variables hold the
// notice's number and, in the lobby, the chat history with it). The pieces as the server sent
// them, the fish named; the fishing scene's notice has the announcer picture ("0" for none),
// the lobby's the ground's name.
struct CatchNoticeNews {
  std::string nickname;
  std::string fish;
  std::string size;
  std::string points;
  std::string picture;
  std::string ground;
};
// recently_record: variables.recently_record holds the recent records.
struct RecentRecordsNews {};

// chat_info: variables.chat_saved holds the chat history with the new records.
struct ChatNews {};
// vipinfo: variables.vip_info holds the VIP state.
struct VipNews {};
// vpcode_check: the friend's code was the player's own, found (`nickname` is the friend's
// name), or belongs to nobody.
struct VpCodeNews {
  enum class Result { Own, Found, Unknown };
  Result result = Result::Unknown;
  std::string nickname;
};
// share: the server noted the share.
struct ShareNews {};

using ReplyNews =
    std::variant<CompetitionRatesNews, CompetitionMapNews, HallOfFameNews, EntryAnswerNews,
                 SettingsAnswerNews, AssistNews, PurchaseEndedNews, PurchaseNews, RodUpgradeNews,
                 CatchListNews, CatchNoticeNews, RecentRecordsNews, ChatNews, VipNews, VpCodeNews, ShareNews>;

// A screen component that draws replies' news; it also derives from engine::Component.
class ScreenListener {
 public:
  virtual ~ScreenListener() = default;
  virtual void on_reply(const ReplyNews& news) = 0;
};

// Gives `news` to every ScreenListener component of the active scene and of the kept objects.
void notify_screens(engine::Engine& engine, const ReplyNews& news);

}  // namespace game::net
