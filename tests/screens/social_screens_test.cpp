// The inbox, recent records and fish book scenes over the shipped tables and strings.
#include "screen_fixture.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenekit/objects.h"
#include "state/variables.h"

namespace screentest {
namespace {
using game::scenekit::text_of;

// Opens the inbox, recent records and fish book scenes with prepared mails, replies and catches,
// and reads the finished rows. Mails and catches are put into the game variables before the scene
// opens, while the recent records come from a queued server reply. Each test checks the row order
// and texts as well as the flags that opening a scene clears.
std::string child_text(engine::Object* row, const char* child) { return text_of(row->find_child(child)); }

TEST_F(ScreenTest, InboxListsNewestFirstWithReadMarksAndTellsTheServer) {
  auto& v = game::variables;
  v.new_mail = true;
  // Stored oldest first, so the rows come out reversed: mail "a", the only one whose last field is
  // 1, ends up in list[2] as the read one. Its type 3 amount gets a separator, "1,500", unlike the
  // type 17 amount of "b".
  v.maillist = {{"a", "2021-01-01", 3, 0, "1", "1500", 1},
                {"b", "2021-01-02", 17, 0, "1", "1500", 0},
                {"c", "2021-01-03", 99, 0, "1", "1500", 0}};
  open("inbox_scene");
  EXPECT_FALSE(v.new_mail);
  const auto list = rows("Canvas/Scroll View/Viewport/Content");
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(child_text(list[0], "date"), "2021-01-03");
  EXPECT_EQ(child_text(list[1], "date"), "2021-01-02");
  EXPECT_NE(child_text(list[1], "msg").find("<color=#00ff00>1500</color>"), std::string::npos)
      << "a type-17 amount is shown as sent";
  EXPECT_NE(child_text(list[2], "msg").find("1,500"), std::string::npos);
  EXPECT_TRUE(list[0]->find_child("new")->shown());
  EXPECT_FALSE(list[2]->find_child("new")->shown()) << "a read mail has no new mark";
  const auto requests = server.requests();
  ASSERT_GE(requests.size(), 2u);
  EXPECT_EQ(requests.back().fields[0].second, "12") << "readcheck after the rows";
}

TEST_F(ScreenTest, RecentRecordsWithAndWithoutTheRigAndAVipWord) {
  // Kim's rod has level 1 and shows the rig, Lee's has level 2 and leaves it out, and Park's has
  // level 1 but carries a VIP word, which takes the rig's place.
  server.queue(
      "2021-05-01,Kim,3,45,120,2,0,7,1,1,1,1;2021-05-02,Lee,3,50,130,2,0,7,1,1,1,2;"
      "2021-05-03,Park,3,55,140,2,0,7,1,1,1,1,Hello,ff0000;");
  open("Rencently_scene");
  EXPECT_FALSE(shown("Canvas/loading_string"));
  const auto list = rows("Canvas/Scroll View/Viewport/Content");
  ASSERT_EQ(list.size(), 3u) << "the closing ';' makes no row";
  EXPECT_EQ(child_text(list[0], "water_level"), "7.0 m");
  EXPECT_FALSE(child_text(list[0], "float").empty());
  EXPECT_EQ(child_text(list[1], "water_level"), "");
  EXPECT_TRUE(child_text(list[1], "rod name").ends_with(" Lv 2"));
  EXPECT_TRUE(list[2]->find_child("myword")->shown());
  EXPECT_EQ(child_text(list[2], "myword"), "<color=#ff0000>Hello</color>");
  EXPECT_EQ(child_text(list[2], "hook"), "");
}

TEST_F(ScreenTest, RecentRecordsKeepLoadingWhenTheRequestFails) {
  // Answers the request the scene sends on opening, so no records arrive and the loading text has
  // to stay.
  server.queue(testing_http::CannedReply{500, "error"});
  open("Rencently_scene");
  EXPECT_TRUE(shown("Canvas/loading_string"));
  EXPECT_TRUE(shown("Canvas/error_layer"));
  EXPECT_TRUE(rows("Canvas/Scroll View/Viewport/Content").empty());
}

TEST_F(ScreenTest, FishBookCountsMarksAndOpensOnlyCaughtFish) {
  auto& v = game::variables;
  // The test uses fish 0 to 3, so the shipped table needs at least four entries.
  ASSERT_GT(v.fishlist.size(), 3u);
  // Fish 1 differs from its old record and gets the new mark; fish 2 has equal records and gets
  // none. Fish 0 keeps the fixture's "0", which hides its name behind "?".
  v.catched_fish[1] = "130";
  v.old_catched_fish[1] = "0";
  v.catched_fish[2] = "40";
  v.old_catched_fish[2] = "40";
  v.catched_fish_count = 2;
  v.is_new_fish = true;
  open("FishList_scene");
  EXPECT_EQ(text("Canvas/fishlist_info"), "[ 2 / " + std::to_string(v.fishlist.size()) + " ]");
  EXPECT_FALSE(v.is_new_fish);
  const auto list = rows("Canvas/Scroll View/Viewport/Content");
  ASSERT_EQ(list.size(), v.fishlist.size());
  EXPECT_TRUE(list[1]->find_child("new")->shown()) << "a record changed by the last reply";
  EXPECT_FALSE(list[2]->find_child("new")->shown());
  EXPECT_EQ(child_text(list[0], "fish_name"), "?");
  const auto* rank = list[3]->find_child("fish_rank")->get_component<engine::ui::Image>();
  ASSERT_NE(rank, nullptr);
  // The rank bar is full at 70, so a rank of 35 would fill half of it.
  EXPECT_FLOAT_EQ(rank->fill_amount(), v.fishlist[3].fish_rank / 70.0f);
  EXPECT_EQ(child_text(list[1], "fish_record"), "130 cm");
  ASSERT_NE(list[1]->find_child("f:1"), nullptr) << "the picture is named for the touch handler";

  // The argument is the fish's index. Its record of 130 gives the scale checked below: 130 / 100 +
  // 0.5 = 1.8.
  call("Canvas/Scroll View/Viewport/Content", "show_fish", "open_fishview", 1);
  EXPECT_TRUE(shown("Canvas/view_fish"));
  EXPECT_TRUE(v.is_popup);
  EXPECT_FLOAT_EQ(at("Canvas/view_fish/fish_img").transform().local_scale().x, 1.8f);
  call("Canvas/Scroll View/Viewport/Content", "show_fish", "close_fishview");
  EXPECT_FALSE(shown("Canvas/view_fish"));
  EXPECT_FALSE(v.is_popup);
}

}  // namespace
}  // namespace screentest
