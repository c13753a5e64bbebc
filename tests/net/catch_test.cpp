// Catch and trip commands: hook counts after a catch, the fish-book list and its "new" flag,
// catch notices in the fishing scene and the lobby chat, the beginner guide, the boat window
// and the recent records.
#include "net/dbreq.h"
#include "net_fixture.h"
#include "state/variables.h"

namespace nettest {
namespace {

using game::dbreq;
using Strings = std::vector<std::string>;

// Runs catch, notice and boat commands against canned replies and checks the stored values, the
// texts on the canvas and the news sent to the screens. A notice reply has seven comma-separated
// fields: name, fish row, size, points, notice number, ground row and picture. What it does
// depends on the active scene, so the fixture can open either the fishing scene or the lobby.
// Calls on the fishing controller go to a recorder, and news is compared by its type.
constexpr const char* kNotice = "Mina,7,45,120,77,3,0";  // fish row 7 "Sea bream", ground 3 "Rocky Cape"
// Starts with a line break because the notice is appended to the chat text already shown.
constexpr const char* kLobbyLine =
    "\n<size=25><color=#45CFD4>Mina</color> <color=#5F9EA0>Sea bream 45 cm! "
    "</color><color=#FFC600>120</color>"
    "<color=#5F9EA0> caught! [Rocky Cape]</color></size>";

// The index is taken from a constructed value, so adding or reordering the kinds of news does not
// break the comparisons with heard.
const std::size_t kCatchListNews = game::net::ReplyNews(game::net::CatchListNews{}).index();
const std::size_t kRecentRecordsNews = game::net::ReplyNews(game::net::RecentRecordsNews{}).index();

class Catch : public NetTest {
 protected:
  void open_fishing() {
    open_scene("Main_scene", [this](engine::Scene& s) {
      engine::Object& canvas = *s.root().find_child("Canvas");
      // Created hidden, so finding it shown later proves that the notice opened it.
      engine::Object& back = add(canvas, "grandpa_back", false);
      add_image(back, "grandpa");
      add_text(back, "tutorial_text");
      // Stands in for the fishing controller and writes each close_tutorial call into calls.
      add_recorder(s.create("Sphere"), "print_buoy_pos", {"close_tutorial"});
    });
    add_sounds({"buy", "notice"});
  }
  // Hides any function of the same name in the base class, so tests in this fixture get the scene
  // with the "earlier" chat line.
  void open_lobby() {
    open_scene("Lobby_scene", [](engine::Scene& s) {
      add_text(*s.root().find_child("Canvas"), "chat_text").set_text("earlier");
    });
  }
};

TEST_F(Catch, UpdateCatchedFishStoresTheHookCounts) {
  send("3,0,2", dbreq::update_catched_fish(107, 31.5f));
  EXPECT_EQ(game::variables.owned_hook, (Strings{"3", "0", "2"}));
}

// The current list moves to the old one and the reply takes its place, cut to the length of the
// current list: of 12,35,0,9 the 9 is dropped. The count takes each entry other than "0", so an
// empty one counts too.
TEST_F(Catch, CatchedFish) {
  struct Case {
    const char* name;
    const char* reply;
    Strings current, old;
    bool is_new;
    int count;
  };
  const Case cases[] = {
      {"a new record", "0,40,0", {"0", "40", "0"}, {"0", "35", "0"}, true, 1},
      {"same list", "0,35,0", {"0", "35", "0"}, {"0", "35", "0"}, false, 1},
      {"longer reply", "12,35,0,9", {"12", "35", "0"}, {"0", "35", "0"}, true, 2},
      {"empty entry counts as caught", "0,35,", {"0", "35", ""}, {"0", "35", "0"}, true, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& v = game::variables;
    v.catched_fish = {"0", "35", "0"};
    // Nines that no row expects back, so a row passes only if the old list was really replaced.
    v.old_catched_fish = {"9", "9", "9"};
    v.is_new_fish = false;
    heard.clear();
    open_lobby();
    send(c.reply, dbreq::catched_fish());
    EXPECT_EQ(v.catched_fish, c.current);
    EXPECT_EQ(v.old_catched_fish, c.old);
    EXPECT_EQ(v.is_new_fish, c.is_new);
    EXPECT_EQ(v.catched_fish_count, c.count);
    EXPECT_EQ(heard, std::vector<std::size_t>{kCatchListNews});  // the lobby's share buttons
  }
}

// The reply equals the current list, so nothing is new, yet a flag raised earlier has to survive.
TEST_F(Catch, CatchedFishNeverClearsTheNewFlag) {
  game::variables.catched_fish = {"5"};
  game::variables.old_catched_fish = {"0"};
  game::variables.is_new_fish = true;
  send("5", dbreq::catched_fish());
  EXPECT_TRUE(game::variables.is_new_fish);
  EXPECT_EQ(game::variables.old_catched_fish, (Strings{"5"}));
}

// Picture 0 selects the general notice sprite; another number becomes part of the sprite's path,
// as 12 does in announcer/12.
TEST_F(Catch, NoticeInTheFishingScene) {
  struct Case {
    const char* picture;
    const char* sprite;
  };
  for (const Case c : {Case{"0", "ui/notice"}, Case{"12", "announcer/12"}}) {
    SCOPED_TRACE(c.picture);
    calls.clear();
    open_fishing();
    send(std::string("Mina,7,45,120,77,3,") + c.picture, dbreq::select_notice());
    auto& v = game::variables;
    EXPECT_EQ(v.catching_info, (Strings{"Mina", "7", "45", "120", "77", "3", c.picture}));
    EXPECT_TRUE(shown("Canvas/grandpa_back"));
    EXPECT_EQ(object("Canvas/grandpa_back/grandpa")->get_component<engine::ui::Image>()->sprite(), c.sprite);
    EXPECT_EQ(text("Canvas/grandpa_back/tutorial_text"),
              "<color=#00ff00>Mina</color>\nSea bream 45 cm! <color=#FFC600>120</color> caught!");
    EXPECT_EQ(v.notice_no, 77);
    EXPECT_EQ(sound_restarts("notice"), 1);
  }
  // The fishing controller closes the notice 4.5 s later.
  for (int i = 0; i < 120; ++i) engine.frame();  // 4 s
  EXPECT_TRUE(calls.empty());
  // These 30 frames go from 4 s to 5 s and so pass the 4.5 s mark. One call is expected, so the
  // notice of the first row must not add a second.
  for (int i = 0; i < 30; ++i) engine.frame();
  EXPECT_EQ(calls, (Strings{"print_buoy_pos.close_tutorial()"}));
}

// The saved history separates entries with $ and fields with #. A notice is saved with -1 in front
// and with the ground's row number, while the chat line shows the ground's name. An empty history
// gets no entry, but the line is still shown.
TEST_F(Catch, NoticeInTheLobby) {
  struct Case {
    const char* name;
    const char* history;
    const char* history_after;
  };
  const Case cases[] = {
      {"empty history stays empty", "", ""},
      {"history grows by the notice", "Sora#hi", "Sora#hi$-1#Mina#Sea bream#45#120#3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    game::variables.chat_saved = c.history;
    open_lobby();
    send(kNotice, dbreq::select_notice());
    EXPECT_EQ(game::variables.notice_no, 77);
    EXPECT_EQ(game::variables.chat_saved, c.history_after);
    EXPECT_EQ(text("Canvas/chat_text"), std::string("earlier") + kLobbyLine);
  }
}

// An empty name means there is no notice. The last two rows show the order of work: the notice
// number is taken over first, then a fish or ground row outside its table stops the chat line.
TEST_F(Catch, NoticeThatChangesOnlyTheStoredReply) {
  struct Case {
    const char* name;
    const char* scene;
    const char* reply;
    int notice_no;
    const char* chat;
  };
  const Case cases[] = {
      {"no new notice", "Lobby_scene", ",0,0,0,0,0,0", -1, "earlier"},
      {"another scene", "Shop_scene", kNotice, -1, "earlier"},
      {"fish row outside the table", "Lobby_scene", "Mina,99,45,120,77,3,0", 77, "earlier"},
      {"ground outside the table", "Lobby_scene", "Mina,7,45,120,78,30,0", 78, "earlier"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set back for each row, so that -1 afterwards means the number was left alone.
    game::variables.notice_no = -1;
    game::variables.chat_saved = "";
    open_scene(c.scene, [](engine::Scene& s) {
      add_text(*s.root().find_child("Canvas"), "chat_text").set_text("earlier");
    });
    send(c.reply, dbreq::select_notice());
    EXPECT_EQ(game::variables.catching_info.size(), 7u);
    EXPECT_EQ(game::variables.notice_no, c.notice_no);
    EXPECT_EQ(text("Canvas/chat_text"), c.chat);
  }
}

TEST_F(Catch, SmallReplies) {
  auto& v = game::variables;
  // The stored "1" does not come from the reply, which is "ok".
  send("ok", dbreq::update_finish());
  EXPECT_EQ(v.beginner_check, "1");

  send("2:5:1500", dbreq::boat_remain_time());
  EXPECT_EQ(v.boat_remain_day, "2");
  EXPECT_EQ(v.boat_remain_time, "5");
  EXPECT_EQ(v.boat_fee, "1500");
  send("0:45", dbreq::boat_remain_time());  // stops at the missing fee
  EXPECT_EQ(v.boat_remain_day, "0");
  EXPECT_EQ(v.boat_remain_time, "45");
  EXPECT_EQ(v.boat_fee, "1500");
}

TEST_F(Catch, RecentRecords) {
  open_scene("Record_scene");
  // The closing semicolon yields an empty last entry, which is kept, so code that reads the list
  // has to expect it.
  send("r1;r2;", dbreq::recently_record());
  EXPECT_EQ(game::variables.recently_record, (Strings{"r1", "r2", ""}));
  EXPECT_EQ(heard, std::vector<std::size_t>{kRecentRecordsNews});  // the records screen's rows
}

}  // namespace
}  // namespace nettest
