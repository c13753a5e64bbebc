// Mail, chat, assist and VIP commands: the inbox list and mail number, the unread mark, the
// chat history and its rendering, assist rewards and the help screen, the VIP state and the
// VIP screen reload, and friends' VP codes.
#include "net/dbreq.h"
#include "net/reply.h"
#include "net_fixture.h"
#include "state/variables.h"

namespace nettest {
namespace {

using game::dbreq;
using Strings = std::vector<std::string>;

// Feeds mail, chat, assist and VIP replies to their commands and checks the stored state next to
// what the screen shows. Lists arrive as text with a separator for records and another for fields,
// and many cases cut or spoil such text to pin how much of it is still applied. Tests that depend
// on the open scene build it first, with marker texts or objects that reveal whether it was drawn
// on or loaded again.
class Social : public NetTest {};

// New mails go after the old ones. The first field is the mail number, which is not stored in the
// mail but moves mail_index, here from 4 to 7.
TEST_F(Social, InboxAppendsMails) {
  auto& v = game::variables;
  v.maillist = {game::Mail{"Old", "2024", 1, 0, "", "", 1}};
  v.mail_index = 4;
  send("5,Ann,2025-01-01,1,3,2,500,0;7,Bob,2025-01-02,2,4,1,0,1;", dbreq::inboxinfo());
  ASSERT_EQ(v.maillist.size(), 3u);
  EXPECT_EQ(v.maillist[1], (game::Mail{"Ann", "2025-01-01", 1, 3, "2", "500", 0}));
  EXPECT_EQ(v.maillist[2].send_user, "Bob");
  EXPECT_EQ(v.mail_index, 7);

  struct Case {
    const char* name;
    const char* reply;
    std::size_t added;
    int mail_index;
  };
  // The number is taken before the rest of an entry is read. Mail 9 with type x is not added, yet
  // the index becomes 9, and reading stops there, so mail 10 is lost too. In the same way "12,Dan"
  // moves the index to 12 without adding a mail. A number below the current index, such as 6
  // against 7, adds its mail but does not move the index back.
  const Case cases[] = {
      {"lower number keeps the index", "6,Cid,d,1,1,1,1,0;", 1, 7},
      {"non-number type", "9,Cid,d,x,1,1,1,0;10,Dan,d,1,1,1,1,0;", 0, 9},
      {"short entry", "11,Eve,d,1,1,1,1,0;12,Dan;", 1, 12},
      {"empty reply", "", 0, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    v.mail_index = 7;
    // The list keeps growing from case to case, so only the difference is compared.
    const std::size_t before = v.maillist.size();
    send(c.reply, dbreq::inboxinfo());
    EXPECT_EQ(v.maillist.size() - before, c.added);
    EXPECT_EQ(v.mail_index, c.mail_index);
  }
}

// Only the exact text 1 sets the mark: a count of 2, an empty reply and a 1 with a space after it
// all clear it.
TEST_F(Social, UnreadMarkOnlyForOne) {
  for (auto [reply, mark] :
       {std::pair{"1", true}, std::pair{"2", false}, std::pair{"", false}, std::pair{"1 ", false}}) {
    // Starts from the opposite value, so a reply that left the flag alone would fail.
    game::variables.new_mail = !mark;
    send(reply, dbreq::not_read_count());
    EXPECT_EQ(game::variables.new_mail, mark) << '"' << reply << '"';
  }
}

// The reply is a new chat index, an ampersand, then records split by a dollar sign with fields
// split by a hash. A record is a message of name and text, or a catch notice that starts with -1.
TEST_F(Social, Chat) {
  struct Case {
    const char* name;
    const char* scene;
    const char* history;
    const char* reply;
    int chat_index;
    const char* history_after;
    const char* text;
  };
  // The notice's last field, 3, is a row in the map list and comes out as Rocky Cape. The words
  // after the coins come from string entry 295.
  const char* kNoticeLine =
      "\n<size=25><color=#45CFD4>Mina</color> <color=#5F9EA0>Sea bream 45 cm! "
      "</color><color=#FFC600>120</color>"
      "<color=#5F9EA0> caught! [Rocky Cape]</color></size>";
  // Stays alive as a local because the table below keeps pointers into it.
  const std::string two_lines = std::string("\n<color=#9ACD32>Sora : </color>hi") + kNoticeLine;
  // With nothing after the ampersand the index still moves to 13, but the label is not redrawn. In
  // another scene, or with an index that is no number, nothing is stored at all. A notice with too
  // few fields is saved to the history with everything after it, while the drawn text ends before
  // it, so Jun's line does not appear.
  const Case cases[] = {
      {"first message", "Lobby_scene", "", "12&Sora#hi", 12, "Sora#hi", "\n<color=#9ACD32>Sora : </color>hi"},
      {"nothing new", "Lobby_scene", "Sora#hi", "13&", 13, "Sora#hi", "before"},
      {"message and notice", "Lobby_scene", "Sora#hi", "14&-1#Mina#Sea bream#45#120#3", 14,
       "Sora#hi$-1#Mina#Sea bream#45#120#3", two_lines.c_str()},
      {"two records at once", "Lobby_scene", "", "15&Sora#hi$-1#Mina#Sea bream#45#120#3", 15,
       "Sora#hi$-1#Mina#Sea bream#45#120#3", two_lines.c_str()},
      {"another scene", "Shop_scene", "", "16&Sora#hi", -1, "", "before"},
      {"empty reply", "Lobby_scene", "", "", -1, "", "before"},
      {"index not a number", "Lobby_scene", "", "x&Sora#hi", -1, "", "before"},
      {"a short notice stops the text there", "Lobby_scene", "Sora#hi", "17&-1#Mina#Sea bream$Jun#yo", 17,
       "Sora#hi$-1#Mina#Sea bream$Jun#yo", "\n<color=#9ACD32>Sora : </color>hi"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    game::variables.chat_index = -1;
    game::variables.chat_saved = c.history;
    open_scene(c.scene, [](engine::Scene& s) {
      // Tells a label that was left alone from one that was drawn with no text.
      add_text(*s.root().find_child("Canvas"), "chat_text").set_text("before");
    });
    send(c.reply, dbreq::chat_info());
    EXPECT_EQ(game::variables.chat_index, c.chat_index);
    EXPECT_EQ(game::variables.chat_saved, c.history_after);
    EXPECT_EQ(text("Canvas/chat_text"), c.text);
  }
}

// The assist screen's part of the reply hook: what each AssistNews said.
class AssistView : public engine::Component, public game::net::ScreenListener {
 public:
  // The vector belongs to the test and must stay alive for as long as replies can reach this view.
  explicit AssistView(std::vector<bool>* heard) : heard_(heard) {}
  std::string_view type_name() const override { return "AssistView"; }
  void on_reply(const game::net::ReplyNews& news) override {
    // Other kinds of news are ignored, so an empty vector means that no assist news was sent.
    if (const auto* assist = std::get_if<game::net::AssistNews>(&news)) heard_->push_back(assist->collected);
  }

 private:
  std::vector<bool>* heard_;
};

TEST_F(Social, AssistRewards) {
  struct Case {
    const char* name;
    const char* scene;
    const char* reply;
    Strings hooks, etc;
    int coin;
    std::vector<bool> news;  // the AssistNews the screen heard: whether a reward was collected
  };
  // The coin total is the eighth field and replaces the old one: in the third case the coins
  // become 600, not 1 plus the 500 earlier in the reply. The two etc counts come from the ninth
  // and seventh fields, so 3 and 9 in the first case, where hook row 7 also goes from 1 to 2. A -1
  // in the third field means nothing was collected. A reply of five fields changes no counts and
  // sends no news.
  const Case cases[] = {
      {"hook reward on the help screen",
       "Help_scene",
       "2;0.5;3;7;0;0;9;4200;3",
       {"0", "0", "0", "0", "0", "0", "0", "2"},
       {"3", "9"},
       4200,
       {true}},
      {"nothing collected",
       "Help_scene",
       "1;35;-1;0;0;0;2;100;1",
       {"0", "0", "0", "0", "0", "0", "0", "1"},
       {"1", "2"},
       100,
       {false}},
      {"coins elsewhere",
       "Lobby_scene",
       "0;0;5;0;500;0;2;600;1",
       {"0", "0", "0", "0", "0", "0", "0", "1"},
       {"1", "2"},
       600,
       {true}},
      {"short reply",
       "Help_scene",
       "2;0.5;3;7;0",
       {"0", "0", "0", "0", "0", "0", "0", "1"},
       {"5", "5"},
       1,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& v = game::variables;
    v.owned_hook = {"0", "0", "0", "0", "0", "0", "0", "1"};
    v.owned_etc = {"5", "5"};
    v.my_coin = 1;
    std::vector<bool> heard_assists;
    open_scene(c.scene, [&heard_assists](engine::Scene& s) {
      s.create("Main Camera").add_component<AssistView>(&heard_assists);
    });
    send(c.reply, dbreq::assist_info("result", 2));
    // The split reply is stored even when it is too short to be applied.
    EXPECT_EQ(v.assist, game::net::split(c.reply, ';'));
    EXPECT_EQ(v.owned_hook, c.hooks);
    EXPECT_EQ(v.owned_etc, c.etc);
    EXPECT_EQ(v.my_coin, c.coin);
    EXPECT_EQ(heard_assists, c.news);
  }
}

// The marker is renamed after the scene is built. A reload runs the builder again and brings back
// an object called marker, while a scene left alone still has the renamed one.
TEST_F(Social, VipStateReloadsOnlyTheVipScreen) {
  open_scene("Vip_scene", [](engine::Scene& s) { s.create("marker"); });
  object("marker")->set_name("touched");
  send("120;0;0;5;SEA;FFAA00;0;0", dbreq::vipinfo("1", "0"));
  // All eight fields are kept. The second reply has empty ones in the middle.
  EXPECT_EQ(game::variables.vip_info.size(), 8u);
  EXPECT_EQ(engine.scenes().active_name(), "Vip_scene");
  EXPECT_NE(object("marker"), nullptr);  // built again

  open_scene("Lobby_scene", [](engine::Scene& s) { s.create("marker"); });
  object("marker")->set_name("touched");
  send("0;0;0;0;;;0;0", dbreq::vipinfo("1", "0"));
  EXPECT_EQ(game::variables.vip_info[0], "0");
  EXPECT_NE(object("touched"), nullptr);
}

// Checks the text and the OK button for each outcome. The button becomes usable only when the code
// belongs to another player.
TEST_F(Social, FriendCodes) {
  struct Case {
    const char* name;
    const char* code;
    const char* reply;
    const char* text;
    bool ok_after;  // starts false
  };
  // The player's own code, 417, is turned down although the reply carries a name. The request is
  // still posted in that case, since send fails without one. For a friend, the d1 in string entry
  // 409 is replaced by the coloured name.
  const Case cases[] = {
      {"own code", "417", "Mina", "s412", false},
      {"friend found", "52", "Sora", "Friend <color=#00ff00>Sora</color> found", true},
      {"no such player", "53", "", "s410", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    game::variables.user_index = "417";
    // The result text starts hidden and the button disabled, so both changes must come from the
    // reply. These objects sit at the scene root and not under Canvas, which is why the paths
    // below begin with input_vpcode_back.
    open_scene("Vip_scene", [](engine::Scene& s) {
      engine::Object& back = s.create("input_vpcode_back");
      add_text(back, "result_text", false);
      add_button(back, "btn_ok").set_interactable(false);
    });
    send(c.reply, dbreq::vpcode_check(c.code));
    EXPECT_TRUE(shown("input_vpcode_back/result_text"));
    EXPECT_EQ(text("input_vpcode_back/result_text"), c.text);
    EXPECT_EQ(object("input_vpcode_back/btn_ok")->get_component<engine::ui::Button>()->interactable(),
              c.ok_after);
  }
}

}  // namespace
}  // namespace nettest
