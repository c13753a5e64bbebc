// The VIP scene: perks by VP, VP packs with and without a friend's code, the VIP word and the
// announcer choice kept in the settings store.
#include "screen_fixture.h"

#include "engine/core/settings.h"
#include "state/variables.h"

namespace screentest {
namespace {

// Checks the VIP scene from the outside: a test puts a VIP record and a sushi count into the
// global game state, opens Vip_scene, fires button handlers by name through show_vip on the Main
// Camera, then reads labels, button states and the form fields last sent. The state has to be set
// before the scene opens, because the first checks look at what opening alone has drawn. Where a
// handler needs a certain answer, the reply is queued before the call that asks for it. Replies
// hold the same eight values as the record, joined with semicolons.
class VipScreen : public ScreenTest {
 protected:
  // Replaces the whole VIP record, with the VP count first, and leaves two entries in owned_etc:
  // index 1 is the sushi that pays for VP packs, and index 0 plays no part in these tests. The
  // default of 10 sushi just covers a pack at the normal price.
  void with_vip(std::vector<std::string> info, const std::string& sushi = "10") {
    game::variables.vip_info = std::move(info);
    game::variables.owned_etc = {"0", sushi};
  }
};

// Entries 1, 2 and 6 of the record are hours left: 24 reads as 1d, 50 as 2d 2h, and 0 as Expired
// in red. The buy buttons follow entry 0 instead, so bujuk2 is off because 50 VP is less than 70,
// not because its time ran out.
TEST_F(VipScreen, PerksEnabledByVpAndRemainingTimes) {
  with_vip({"50", "24", "0", "5", "", "D9D9D9", "50", "0"});
  open("Vip_scene");
  EXPECT_TRUE(interactable("Canvas/bujuk1/buy_bujuk1"));
  EXPECT_FALSE(interactable("Canvas/bujuk2/buy_bujuk2")) << "70 VP";
  EXPECT_TRUE(interactable("Canvas/my_word/buy_my_word"));
  EXPECT_FALSE(interactable("Canvas/announcer_panel/buy_announcer"));
  EXPECT_EQ(text("Canvas/bujuk1/bujuk1_desc2"), "Time left <color=#00ff00>1d </color>");
  EXPECT_EQ(text("Canvas/bujuk2/bujuk2_desc2"), "Time left <color=#ff0000>Expired</color>");
  EXPECT_EQ(text("Canvas/announcer_panel/announcer_remain"), "Time left <color=#00ff00>2d 2h</color>");
  EXPECT_FALSE(shown("Canvas/bujuk1/bujuk1_off"));
  EXPECT_TRUE(shown("Canvas/bujuk2/bujuk2_off"));
  EXPECT_EQ(text("Canvas/my_word/my_word_text_btn/my_word_text"), "'Your VIP word'");
  EXPECT_EQ(text("Canvas/vp_bar/my_vpcode2"), "1234");

  // Buying the first perk sends type 2. The exact string matters, since it pins the order of the
  // fields as well as their values.
  call("Main Camera", "show_vip", "buy_bujuk1");
  EXPECT_EQ(last_fields(), "type=2&param=0");
}

// Opens the scene without with_vip, so the screen has to cope with a record of five entries,
// shorter than the eight a reply brings. Code that reads the later entries must allow for their
// absence.
TEST_F(VipScreen, BeforeTheFirstReplyTheWordIsThePlaceholder) {
  open("Vip_scene");  // vip_info holds its five defaults
  EXPECT_EQ(text("Canvas/my_word/my_word_text_btn/my_word_text"), "'Your VIP word'");
  EXPECT_FALSE(interactable("Canvas/bujuk1/buy_bujuk1"));
}

// One below the 50 VP at which bujuk1 becomes available in the first test, so this pins the lower
// edge of that limit. The word button stays on because 49 still covers its price of 30.
TEST_F(VipScreen, NoCharmAt49VpButTheWord) {
  with_vip({"49", "0", "0", "0", "", "D9D9D9", "0", "0"});
  open("Vip_scene");
  for (const char* b :
       {"Canvas/bujuk1/buy_bujuk1", "Canvas/bujuk2/buy_bujuk2", "Canvas/announcer_panel/buy_announcer"})
    EXPECT_FALSE(interactable(b)) << b;
  EXPECT_TRUE(interactable("Canvas/my_word/buy_my_word")) << "the word costs 30";
}

// The semicolon separates word and colour in the request, so one typed inside the word would shift
// the colour; \"Go;od\" therefore goes out as \"Good\". The colour 12345g has a character that is
// not a hex digit, and D9D9D9 is sent in its place, not the ff0000 the player had. The record has
// 0 VP, so editing a word that still has time left does not depend on VP.
TEST_F(VipScreen, VipWordShowsInItsColourAndIsSentWithoutSemicolons) {
  with_vip({"0", "0", "0", "10", "Hi", "ff0000", "0", "0"});
  open("Vip_scene");
  EXPECT_EQ(text("Canvas/my_word/my_word_text_btn/my_word_text"), "<color=#ff0000>Hi</color>");
  call("Main Camera", "show_vip", "open_edit_myword");
  EXPECT_TRUE(shown("Canvas/input_myword_back"));
  type("Canvas/input_myword_back/InputField", "Go;od");
  type("Canvas/input_myword_back/InputField2", "12345g");
  call("Main Camera", "show_vip", "edit_myword");
  EXPECT_EQ(last_fields(), "type=5&param=Good;D9D9D9");
  EXPECT_FALSE(shown("Canvas/input_myword_back"));
}

// Both the field and its holder label are filled when the editor opens. Sending takes both values
// from the fields, so a player who touches only the colour would lose the word if the field
// started blank.
TEST_F(VipScreen, TheWordEditorStartsFromTheWordAndColourThePlayerHas) {
  with_vip({"0", "0", "0", "10", "Hi", "ff0000", "0", "0"});
  open("Vip_scene");
  call("Main Camera", "show_vip", "open_edit_myword");
  EXPECT_EQ(text("Canvas/input_myword_back/InputField"), "Hi");
  EXPECT_EQ(text("Canvas/input_myword_back/InputField/input_word_holder"), "Hi");
  EXPECT_EQ(text("Canvas/input_myword_back/InputField2"), "ff0000");
  EXPECT_EQ(text("Canvas/input_myword_back/InputField2/color_code_holder"), "ff0000");
  type("Canvas/input_myword_back/InputField2", "00FF00");  // only the colour changes
  call("Main Camera", "show_vip", "edit_myword");
  EXPECT_EQ(last_fields(), "type=5&param=Hi;00FF00") << "the word the player paid for stays";
}

// With 7 sushi the normal price of 10 is out of reach and the friend's price of 7 is met exactly,
// so the button can turn on only if the code changed the price. The steps depend on each other:
// enter_vpcode asks the server and enables the ok button, enter_vpcode_ok applies the lower
// prices, vp_buy2 opens the popup for the pack and vp_buy sends the purchase with the code as its
// param.
TEST_F(VipScreen, PacksCheaperWithAFriendsCode) {
  with_vip({"0", "0", "0", "0", "", "D9D9D9", "0", "0"}, "7");
  open("Vip_scene");
  EXPECT_FALSE(interactable("Canvas/get_vp2/get_vp2_buy")) << "10 sushi at the normal price";
  call("Main Camera", "show_vip", "open_enter_vpcode");
  EXPECT_EQ(text("Canvas/input_vpcode_back/Button3/Text"), "Check code") << "checking costs nothing";
  type("Canvas/input_vpcode_back/vpcode", "777");
  server.queue("Friend");
  call("Main Camera", "show_vip", "enter_vpcode");
  EXPECT_EQ(last_fields(), "vpcode=777");
  EXPECT_TRUE(interactable("Canvas/input_vpcode_back/btn_ok"));
  call("Main Camera", "show_vip", "enter_vpcode_ok");
  EXPECT_EQ(text("Canvas/get_vp2/get_vp2_buy/vp2_price"), "7");
  EXPECT_TRUE(interactable("Canvas/get_vp2/get_vp2_buy")) << "7 sushi pay pack 1 with the code";
  EXPECT_FALSE(interactable("Canvas/get_vp3/get_vp3_buy"));
  EXPECT_FALSE(shown("Canvas/get_vp2/coupon1"));

  call("Main Camera", "show_vip", "vp_buy2");
  EXPECT_TRUE(shown("Canvas/vp_buy_popup"));
  server.queue("10;0;0;0;;D9D9D9;0;0");
  call("Main Camera", "show_vip", "vp_buy");
  EXPECT_EQ(last_fields(), "type=7&param=777");
  // The reply carries the VIP record but no sushi count, so the screen subtracts the price itself:
  // 7 - 7 = 0.
  EXPECT_EQ(game::variables.owned_etc[1], "0") << "the friend's price is taken at once";
}

// 1234 is the player's own code, the one the vp_bar shows. The server answers it with a name just
// as it does for a friend, so the refusal with text 412 has to come from comparing the codes, not
// from the reply. An unknown code gets text 410 and leaves the ok button off.
TEST_F(VipScreen, OwnAndUnknownCodes) {
  with_vip({"0", "0", "0", "0", "", "D9D9D9", "0", "0"});
  open("Vip_scene");
  call("Main Camera", "show_vip", "open_enter_vpcode");
  type("Canvas/input_vpcode_back/vpcode", "1234");
  server.queue("Minnow");
  call("Main Camera", "show_vip", "enter_vpcode");
  EXPECT_EQ(text("Canvas/input_vpcode_back/result_text"), game::variables.stringlist[412].str);
  type("Canvas/input_vpcode_back/vpcode", "999");
  server.queue("");
  call("Main Camera", "show_vip", "enter_vpcode");
  EXPECT_EQ(text("Canvas/input_vpcode_back/result_text"), game::variables.stringlist[410].str);
  EXPECT_FALSE(interactable("Canvas/input_vpcode_back/btn_ok"));
}

// The five announcers on offer are kept in the settings under announcer_list_local, so closing and
// reopening the panel cannot be used to draw new ones for nothing. The stored text is copied
// before the panel closes, to compare with what is there after it reopens.
TEST_F(VipScreen, AnnouncerChoiceIsStoredAndOnlyARerollReplacesIt) {
  with_vip({"20", "0", "0", "0", "", "D9D9D9", "5", "0"});
  open("Vip_scene");
  call("Main Camera", "show_vip", "open_select_announcer");
  EXPECT_TRUE(game::variables.is_open_reroll);
  EXPECT_TRUE(interactable("Canvas/input_announcer_back/reroll")) << "more than 9 VP";
  const std::string stored = engine->settings().get_string("announcer_list_local");
  ASSERT_FALSE(stored.empty());
  EXPECT_EQ(sprite("Canvas/input_announcer_back/option0"), "announcer/" + game::variables.announcer_list[0]);
  call("Main Camera", "show_vip", "close_announcer");
  call("Main Camera", "show_vip", "open_select_announcer");
  EXPECT_EQ(engine->settings().get_string("announcer_list_local"), stored) << "reopening keeps the five";

  // The reply has 10 VP where the record had 20. The reroll ends in a reload of the scene, and
  // is_open_reroll, still set from opening the panel, is what survives it to bring the choice
  // back.
  server.queue("10;0;0;0;;D9D9D9;5;0");
  call("Main Camera", "show_vip", "reroll_announcer");
  EXPECT_EQ(last_fields(), "type=11&param=0");
  EXPECT_EQ(game::variables.announcer_list.size(), 5u);
  EXPECT_TRUE(shown("Canvas/input_announcer_back")) << "the reload after a reroll reopens the choice";

  // Selecting sends the announcer's own entry from the list, not the index 2, and clears
  // is_open_reroll so that the next reload leaves the panel closed.
  server.queue("10;0;0;0;;D9D9D9;5;" + game::variables.announcer_list[2]);
  call("Main Camera", "show_vip", "select_announcer", 2);
  EXPECT_FALSE(game::variables.is_open_reroll);
  EXPECT_EQ(last_fields(), "type=12&param=" + game::variables.announcer_list[2]);
}

}  // namespace
}  // namespace screentest
