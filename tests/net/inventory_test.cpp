// Inventory commands: a purchase's counts, coins, shop row, sound and rod list; the refused
// purchase; tackle lost by letter; rod upgrades with and without the screen updates.
#include "net/dbreq.h"
#include "net_fixture.h"
#include "state/variables.h"

namespace nettest {
namespace {

using game::dbreq;
using Strings = std::vector<std::string>;

// Runs the shop and tackle commands against canned server replies and checks what they leave in
// the global variables and on screen. A test seeds the owned lists, opens the shop scene when
// labels, sounds or buttons matter, then sends one command with its reply. Owned lists hold counts
// as strings and the item number is the row in the list. The drawing steps land in the fixture's
// calls vector in order, so the tests can tell a redraw from a silent change of data.
class Inventory : public NetTest {
 protected:
  // Builds only the objects the replies draw on. The rows are named type:item, so b:3 is float row
  // 3 and d:4 is hook row 4. Their counts start as "old", which shows whether a reply rewrote
  // them, while the coin label starts empty for the same purpose.
  void open_shop() {
    open_scene("Shop_scene", [](engine::Scene& s) {
      engine::Object& canvas = *s.root().find_child("Canvas");
      add(canvas, "buy_popup");
      add_text(add(canvas, "buy_result", false), "result_text");
      add_text(canvas, "my_coin");
      engine::Object& content = add(canvas, "Content");
      add_text(add(content, "b:3"), "count").set_text("old");
      add_text(add(content, "d:4"), "count").set_text("old");
      add_button(canvas, "combine_btn");
    });
    // Must follow open_scene, because the sound objects are created in the active scene. On later
    // calls it only takes a new baseline, so sound_restarts counts from the latest open_shop.
    add_sounds({"buy"});
  }
};

// Runs purchases through one table, each starting from the same owned lists. The reply to an
// accepted purchase is the price, which is taken off the coins.
TEST_F(Inventory, Buy) {
  struct Case {
    const char* name;
    const char* type;
    int item;
    int count;
    const char* reply;
    int coin_before;
    int coin_after;
    Strings rods, floats, hooks;
    const char* coin_label;
    const char* float_row;
    const char* hook_row;
    int sounds;
    std::vector<std::string> calls;
    bool refused;
  };
  // Chosen so that adding and setting give different results. Ten hooks on row 4 turn 5 into 15
  // and one float on row 3 turns 2 into 3, but buying rod row 2 turns 3 into 1, so a rod's count
  // is set and not added to.
  const Strings rods = {"0", "0", "3"}, floats = {"0", "1", "0", "2"}, hooks = {"0", "0", "0", "0", "5"};
  // The reply 201 is a refusal and not a price: the coins stay at 1000 instead of dropping to 799.
  // A reply that is no number, or item 9 in a float list of four rows, changes neither coins nor
  // counts and plays no sound, yet shows no refusal text. The rod case starts from 1235500 coins
  // so that the label needs thousands separators, 1,235,000.
  const Case cases[] = {
      {"hooks",
       "d",
       4,
       10,
       "300",
       1000,
       700,
       rods,
       floats,
       {"0", "0", "0", "0", "15"},
       "700",
       "old",
       "15",
       1,
       {"show_item.show_bought(d:4)"},
       false},
      {"rod",
       "a",
       2,
       1,
       "500",
       1235500,
       1235000,
       {"0", "0", "1"},
       floats,
       hooks,
       "1,235,000",
       "old",
       "old",
       1,
       {"show_item.select_menu(0)", "show_item.show_bought(a:2)"},
       false},
      {"float",
       "b",
       3,
       1,
       "250",
       1000,
       750,
       rods,
       {"0", "1", "0", "3"},
       hooks,
       "750",
       "3",
       "old",
       1,
       {"show_item.show_bought(b:3)"},
       false},
      {"refused", "b", 3, 1, "201", 1000, 1000, rods, floats, hooks, "", "old", "old", 0, {}, true},
      {"price not a number",
       "b",
       3,
       1,
       "abc",
       1000,
       1000,
       rods,
       floats,
       hooks,
       "",
       "old",
       "old",
       0,
       {},
       false},
      {"row outside the list",
       "b",
       9,
       1,
       "100",
       1000,
       1000,
       rods,
       floats,
       hooks,
       "",
       "old",
       "old",
       0,
       {},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& v = game::variables;
    v.owned_rod = rods;
    v.owned_float = floats;
    v.owned_hook = hooks;
    v.my_coin = c.coin_before;
    v.is_popup = true;
    // The recorded calls pile up for the whole test, so without this a case would also see the
    // steps of the cases before it.
    calls.clear();
    open_shop();
    send(c.reply, dbreq::buy(c.type, c.item, c.count));
    // The popup and its flag are cleared whatever the reply was, even for the refused and
    // unreadable ones.
    EXPECT_FALSE(v.is_popup);
    EXPECT_FALSE(shown("Canvas/buy_popup"));
    EXPECT_EQ(v.my_coin, c.coin_after);
    EXPECT_EQ(v.owned_rod, c.rods);
    EXPECT_EQ(v.owned_float, c.floats);
    EXPECT_EQ(v.owned_hook, c.hooks);
    EXPECT_EQ(text("Canvas/my_coin"), c.coin_label);
    EXPECT_EQ(text("Canvas/Content/b:3/count"), c.float_row);
    EXPECT_EQ(text("Canvas/Content/d:4/count"), c.hook_row);
    EXPECT_EQ(sound_restarts("buy"), c.sounds);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(shown("Canvas/buy_result"), c.refused);
    if (c.refused) {
      // The string table fills entry n with "s" and n, so this text proves that entry 35 was
      // shown.
      EXPECT_EQ(text("Canvas/buy_result/result_text"), "s35");
    }
  }
}

// The reply 101 raises the error layer instead of being charged as a price. The purchase popup is
// hidden under it, but is_popup stays true, unlike after the replies in Buy, and the float count
// is untouched.
TEST_F(Inventory, BuyRejectedByVersionClosesThePurchasePopupUnderTheError) {
  game::variables.owned_float = {"0", "0", "0", "1"};
  open_shop();
  game::variables.is_popup = true;
  send("101", dbreq::buy("b", 3, 1));
  EXPECT_FALSE(shown("Canvas/buy_popup"));
  EXPECT_TRUE(error_shown());
  EXPECT_TRUE(game::variables.is_popup);
  EXPECT_EQ(game::variables.owned_float[3], "1");
}

// The letters in the reply name the lost tackle: a is the weight, b the float and c the hook. The
// row lost is the one equipped at that moment.
TEST_F(Inventory, LoseItem) {
  struct Case {
    const char* reply;
    int weight, flt, hook;                // equipped rows
    int del_weight, del_float, del_hook;  // delete_*_index afterwards
    Strings weights, floats, hooks;
  };
  // Every count starts at 4, so a lost piece shows up as the single 3 in a list.
  const Strings w = {"4", "4", "4"}, f = {"4", "4", "4", "4"}, h = {"4", "4", "4", "4", "4", "4"};
  // A row can be reported as lost without its count going down: weight row 2, float row 3 and hook
  // row 0 keep their 4. In the first case "ac" marks weight 2 and hook 5, but only the hook drops
  // to 3. The reply "cab" shows that the letters need not be in alphabetical order, and unknown
  // letters are ignored like an empty reply.
  const Case cases[] = {
      {"ac", 2, 1, 5, 2, -1, 5, w, f, {"4", "4", "4", "4", "4", "3"}},
      {"", 1, 1, 1, -1, -1, -1, w, f, h},
      {"b", 0, 3, 0, -1, 3, -1, w, f, h},
      {"cab", 1, 2, 4, 1, 2, 4, {"4", "3", "4"}, {"4", "4", "3", "4"}, {"4", "4", "4", "4", "3", "4"}},
      {"xyz", 1, 1, 1, -1, -1, -1, w, f, h},
      {"c", 1, 1, 0, -1, -1, 0, w, f, h},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    auto& v = game::variables;
    v.owned_weight = w;
    v.owned_float = f;
    v.owned_hook = h;
    v.my_weight_index = c.weight;
    v.my_float_index = c.flt;
    v.my_hook_index = c.hook;
    // Here -1 means nothing was lost. It is set again for each case because an earlier case may
    // have left a row number behind.
    v.delete_weight_index = v.delete_float_index = v.delete_hook_index = -1;
    send(c.reply, dbreq::lose_item(3.5f));
    EXPECT_EQ(v.delete_weight_index, c.del_weight);
    EXPECT_EQ(v.delete_float_index, c.del_float);
    EXPECT_EQ(v.delete_hook_index, c.del_hook);
    EXPECT_EQ(v.owned_weight, c.weights);
    EXPECT_EQ(v.owned_float, c.floats);
    EXPECT_EQ(v.owned_hook, c.hooks);
  }
}

// Compares the whole captured log, so one extra line from the command, or from opening the
// fixture's first scene, would fail it. With the debug log on, the raw reply comes first and then
// the three row numbers, -1 for tackle that was kept.
TEST_F(Inventory, LoseItemLogsTheLostRows) {
  game::variables.is_log = true;
  game::variables.owned_hook = {"1", "2"};
  game::variables.my_hook_index = 1;
  send("c", dbreq::lose_item(-1.0f));
  EXPECT_EQ(log, (Strings{"[lose_item] c",
                          "[server] delete_hook_index: 1, delete_weight_index: -1, delete_float_index: -1"}));
}

// The reply has three pieces split by semicolons: rod levels, owned rods and the coin total. With
// a rod named, the levels are redrawn before the result is shown, and the combine button ends up
// disabled.
TEST_F(Inventory, RodUpgrade) {
  auto& v = game::variables;
  open_shop();
  send("2,1,1;1,1,3;5000", dbreq::rod_upgrade("0"));
  EXPECT_EQ(v.owned_rod_lv, (Strings{"2", "1", "1"}));
  EXPECT_EQ(v.owned_rod, (Strings{"1", "1", "3"}));
  EXPECT_EQ(v.my_coin, 5000);
  EXPECT_EQ(sound_restarts("buy"), 1);
  EXPECT_EQ(calls, (Strings{"show_item.view_rod_lv()", "show_item.show_result()"}));
  EXPECT_FALSE(object("Canvas/combine_btn")->get_component<engine::ui::Button>()->interactable());
}

// An empty rod argument still stores the levels and coins, but it plays no sound, calls no drawing
// step and leaves the button usable.
TEST_F(Inventory, RodUpgradeWithoutARodOnlyRefreshes) {
  auto& v = game::variables;
  open_shop();
  send("1,1;1,0;700", dbreq::rod_upgrade(""));
  EXPECT_EQ(v.owned_rod_lv, (Strings{"1", "1"}));
  EXPECT_EQ(v.my_coin, 700);
  EXPECT_EQ(sound_restarts("buy"), 0);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(object("Canvas/combine_btn")->get_component<engine::ui::Button>()->interactable());
}

// The pieces are stored one after another, so a reply that ends after the second keeps the new
// levels and rods while the coins stay at 42. The screen steps are skipped although a rod was
// named.
TEST_F(Inventory, ShortRodUpgradeKeepsWhatCameBeforeTheMissingPiece) {
  auto& v = game::variables;
  v.my_coin = 42;
  open_shop();
  send("3,1;1,1", dbreq::rod_upgrade("0"));
  EXPECT_EQ(v.owned_rod_lv, (Strings{"3", "1"}));
  EXPECT_EQ(v.owned_rod, (Strings{"1", "1"}));
  EXPECT_EQ(v.my_coin, 42);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace nettest
