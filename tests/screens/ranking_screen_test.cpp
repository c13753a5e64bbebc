// The ranking scene: the year list, the two kinds of rows, the player's place and the angler
// of the year from canned hall-of-fame replies.
#include "screen_fixture.h"

#include "engine/ui/dropdown.h"
#include "net/screen_news.h"
#include "state/variables.h"

namespace screentest {
namespace {

// Opens the ranking scene on prepared state and canned replies and reads back what it shows. The
// season ranking comes from the game variables, while the hall of fame comes from a server reply,
// which the scene requests on opening and again when a year is selected. The tests switch between
// the two tabs, which share one row container, so row counts and first-row texts tell which list
// is drawn. Replies must be queued before the step that sends the request.
const char* kList = "Canvas/Scroll View/Viewport/Content";

// A hall-of-fame reply of `months` monthly winners; month 5's winner has the top reward.
std::string hof_reply(int months) {
  std::string reply;
  // Month 9 gets the same 9000 as month 5, so the tie rule can be tested. Month 3, for example,
  // gives "2019-03-01,JP,angler3,100:".
  for (int m = 1; m <= months; ++m)
    reply += "2019-" + std::string(m < 10 ? "0" : "") + std::to_string(m) + "-01,JP,angler" +
             std::to_string(m) + "," + (m == 5 || m == 9 ? "9000" : "100") + ":";
  return reply;
}

class RankingScreen : public ScreenTest {
 protected:
  // Runs after the ScreenTest constructor, which resets the variables and names the player
  // "Minnow"; values set before that reset would be lost.
  void SetUp() override {
    auto& v = game::variables;
    v.this_year = "2019";
    v.my_reward = "1234567";
    v.rank_remain_day = "3";
    v.rank_remain_time = "7";
    // "Minnow" stands in two rows, so the player's place has to come from the first match, 2, and
    // not from the later 3.
    v.ranklist = {{"1", "US", "Top", "50000"}, {"2", "KR", "Minnow", "40000"}, {"3", "KR", "Minnow", "1"}};
  }
};

TEST_F(RankingScreen, OpensOnTheSeasonRankingWithThePlayersPlace) {
  open("LeaderBoard_scene");
  EXPECT_EQ(text("Canvas/title"), "Rankings");
  EXPECT_EQ(text("Canvas/txt_remain"), "Season ends in 3d 7h");
  const auto list = rows(kList);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(game::scenekit::text_of(list[0]->find_child("nickname")), "Top");
  EXPECT_EQ(game::scenekit::text_of(list[0]->find_child("reward")), "50,000");
  EXPECT_EQ(text("Canvas/my_line/my_rank"), "2") << "the first row with the player's name";
  EXPECT_EQ(text("Canvas/my_line/my_reward"), "Prize 1,234,567");
  EXPECT_EQ(sprite("Canvas/my_line/my_flag"), "flag/KR");
  const auto* years = at("Canvas/hof_desc/list_year").get_component<engine::ui::Dropdown>();
  EXPECT_EQ(years->options(), (std::vector<std::string>{"2019", "2018", "2017"}));
  // Opening the scene already asks for this year's hall of fame, although the ranking tab is the
  // one shown.
  EXPECT_EQ(last_fields(), "year=2019");
}

TEST_F(RankingScreen, ThePlayerOutsideTheRankingShowsADash) {
  // Matches none of the names in ranklist, so there is no place to show.
  game::variables.nickname = "Stranger";
  open("LeaderBoard_scene");
  EXPECT_EQ(text("Canvas/my_line/my_rank"), "-");
}

TEST_F(RankingScreen, NoSeasonTimeBeforeTheRankingArrives) {
  // Only the day is cleared; rank_remain_time still holds "7", so the missing day alone has to
  // keep the text empty.
  game::variables.rank_remain_day.reset();
  game::variables.ranklist.clear();
  open("LeaderBoard_scene");
  EXPECT_EQ(text("Canvas/txt_remain"), "");
  EXPECT_TRUE(rows(kList).empty());
  EXPECT_EQ(text("Canvas/my_line/my_rank"), "-");
}

TEST_F(RankingScreen, HallOfFameNamesTheAnglerOfTheYearOnlyForTwelveMonths) {
  // Eleven months is one short of a full year, twelve is the first count that names an angler.
  for (int months : {11, 12}) {
    server.queue(hof_reply(months));  // the opening's request
    open("LeaderBoard_scene");
    call("Main Camera", "sub_menu", "rank_btn2");
    EXPECT_TRUE(shown("Canvas/hof_desc"));
    EXPECT_FALSE(shown("Canvas/table1"));
    // Selecting a year sends a request of its own, and without a queued reply it would get the
    // fixture's empty default.
    server.queue(hof_reply(months));
    call(kList, "show_rank", "select_year");
    const auto list = rows(kList);
    ASSERT_EQ(list.size(), static_cast<std::size_t>(months));
    EXPECT_EQ(game::scenekit::text_of(list[0]->find_child("rank")), "2019-01");
    EXPECT_EQ(shown("Canvas/hof_desc/aoty_layer"), months == 12) << months;
    if (months == 12) {
      EXPECT_EQ(text("Canvas/hof_desc/aoty_layer/aoty"), "angler5") << "ties keep the earlier month";
    }
  }
}

TEST_F(RankingScreen, EachTabShowsItsOwnRowsFromTheRepliesItHas) {
  server.queue(hof_reply(12));  // arrives while the ranking tab shows, so it is not drawn yet
  open("LeaderBoard_scene");
  ASSERT_EQ(rows(kList).size(), 3u);
  click("Canvas/rank2");
  auto list = rows(kList);
  ASSERT_EQ(list.size(), 12u) << "the hall of fame, not the season ranking";
  EXPECT_EQ(game::scenekit::text_of(list[0]->find_child("rank")), "2019-01");
  EXPECT_TRUE(shown("Canvas/hof_desc/aoty_layer"));
  click("Canvas/rank1");
  list = rows(kList);
  ASSERT_EQ(list.size(), 3u) << "back on the ranking, its own rows";
  EXPECT_EQ(game::scenekit::text_of(list[0]->find_child("nickname")), "Top");
  EXPECT_EQ(text("Canvas/my_line/my_rank"), "2");
}

TEST_F(RankingScreen, TheHallOfFameNewsRedrawsOnlyTheOpenHallOfFameTab) {
  server.queue(hof_reply(12));
  open("LeaderBoard_scene");
  // Changes the stored list directly, without a request, so that a redraw can only come from the
  // news sent afterwards.
  auto hall_of_fame = [](int months) {
    game::variables.hoflist.clear();
    for (int m = 1; m <= months; ++m) game::variables.hoflist.push_back({"2020-01", "KR", "angler", "1"});
  };
  // Four entries against three ranking rows: a wrong redraw would change the row count.
  hall_of_fame(4);
  game::net::notify_screens(*engine, game::net::HallOfFameNews{});
  EXPECT_EQ(rows(kList).size(), 3u) << "the ranking tab keeps its rows";
  call("Main Camera", "sub_menu", "rank_btn2");
  ASSERT_TRUE(shown("Canvas/hof_desc"));
  const std::size_t before = rows(kList).size();
  // The stored list has grown but the drawn rows have not, so a redraw caused by the unrelated
  // news would show up in the count.
  hall_of_fame(5);
  game::net::notify_screens(*engine, game::net::CompetitionRatesNews{});
  EXPECT_EQ(rows(kList).size(), before) << "other news leaves the list";
  game::net::notify_screens(*engine, game::net::HallOfFameNews{});
  EXPECT_EQ(rows(kList).size(), 5u) << "the open hall-of-fame tab shows the new year";
}

TEST_F(RankingScreen, AFailedHallOfFameRequestShowsTheErrorLayerAndKeepsTheList) {
  open("LeaderBoard_scene");
  call("Main Camera", "sub_menu", "rank_btn2");
  // Queued after the tab change, so that the failure answers the year request and not an earlier
  // one.
  server.queue(testing_http::CannedReply{503, "down"});
  call(kList, "show_rank", "select_year");
  EXPECT_TRUE(shown("Canvas/error_layer"));
  EXPECT_EQ(rows(kList).size(), 3u) << "the ranking rows stay";
}

}  // namespace
}  // namespace screentest
