// The assist scene through a whole assist: started, running, finished now, collected, cancelled.
#include "screen_fixture.h"

#include "state/variables.h"

namespace screentest {
namespace {

// An assist_info reply: running assist, remaining time, reward kind, item, coins, nets, sushi,
// coins held, nets held.
std::string assist_reply(const std::string& running, const std::string& remaining,
                         const std::string& kind = "-1", const std::string& item = "-1",
                         const std::string& coins = "0", const std::string& nets = "0",
                         const std::string& sushi = "3") {
  // Joins nine fields with semicolons. The coins and nets held are fixed at 5000 and 2, while
  // sushi defaults to 3, which is enough to finish assists 1 and 2 but not 3 and 4.
  return running + ";" + remaining + ";" + kind + ";" + item + ";" + coins + ";" + nets + ";" + sushi +
         ";5000;2";
}

class AssistScreen : public ScreenTest {
 protected:
  // The bar shows its fill by its x scale, so 0.75 means three quarters full.
  float gauge(int n) {
    return at("Canvas/assist" + std::to_string(n) + "/gage_back/gage").transform().local_scale().x;
  }
};

TEST_F(AssistScreen, IdleThenRunningThenCollected) {
  // Queued before the scene opens, because opening sends the first request and waits for its
  // answer.
  server.queue(assist_reply("0", "-1"));
  open("Help_scene");
  EXPECT_EQ(text("Canvas/title"), "Assists");
  for (int n = 1; n <= 4; ++n) {
    const std::string p = "Canvas/assist" + std::to_string(n);
    EXPECT_FALSE(shown(p + "/cover")) << n << ": nothing runs, every assist can start";
    EXPECT_TRUE(shown(p + "/btn_start"));
    EXPECT_EQ(interactable(p + "/btn_finish_now"), n <= 2) << n << ": 3 sushi finish assists 1 and 2";
  }
  EXPECT_EQ(text("Canvas/my_sushi_back/coin"), "5,000");
  EXPECT_EQ(text("Canvas/my_sushi_back/sushi_num"), "3");

  // The screen redraws from this reply: assist 3 is running with 60 left, so it gets the outline
  // and the other assists get covers.
  server.queue(assist_reply("3", "60"));
  call("Main Camera", "show_help", "select_assist", 3);
  EXPECT_EQ(last_fields(), "type=select&assist_no=3");
  EXPECT_FALSE(shown("Canvas/assist3/cover"));
  EXPECT_TRUE(shown("Canvas/assist3/outline"));
  EXPECT_TRUE(shown("Canvas/assist1/cover")) << "no second assist while one runs";
  EXPECT_FLOAT_EQ(gauge(3), 0.75f);
  EXPECT_EQ(text("Canvas/assist3/gage_back/Text"), "60 min left");
  EXPECT_FALSE(shown("Canvas/assist3/btn_result"));

  // A negative remaining time means the assist is overdue, which fills the gauge and brings up the
  // result button.
  server.queue(assist_reply("3", "-5"));
  // Selecting 0 works as a refresh here: the queued reply, not the argument, says that assist 3 is
  // the one running.
  call("Main Camera", "show_help", "select_assist", 0);
  EXPECT_FLOAT_EQ(gauge(3), 1.0f);
  EXPECT_EQ(text("Canvas/assist3/gage_back/Text"), "Back! Collect your reward.");
  EXPECT_TRUE(shown("Canvas/assist3/btn_result"));

  // Nothing runs any more, and the reward is kind 5 with 50001 coins, which the result layer shows
  // with digit grouping.
  server.queue(assist_reply("0", "-1", "5", "-1", "50001"));
  call("Main Camera", "show_help", "result_assist", 3);
  EXPECT_EQ(last_fields(), "type=result&assist_no=3");
  EXPECT_TRUE(shown("Canvas/result"));
  EXPECT_EQ(text("Canvas/result/item_name"), "50,001 coins");
  EXPECT_EQ(sprite("Canvas/result/item_img"), "ui/coin");
  call("Main Camera", "show_help", "close_result");
  EXPECT_FALSE(shown("Canvas/result"));
}

TEST_F(AssistScreen, FinishNowKeepsItsButtonsOffUntilTheResultCloses) {
  server.queue(assist_reply("1", "30"));
  open("Help_scene");
  EXPECT_TRUE(interactable("Canvas/assist1/btn_finish_now"));
  // Two sushi are left, enough for assists 1 and 2, so the buttons below are off because the
  // result is open and not for want of sushi.
  server.queue(assist_reply("0", "-1", "4", "-1", "0", "3", "2"));
  call("Main Camera", "show_help", "finishnow_assist", 1);
  EXPECT_EQ(last_fields(), "type=finishnow&assist_no=1");
  EXPECT_TRUE(shown("Canvas/result"));
  EXPECT_EQ(text("Canvas/result/item_name"), "Landing net x3");
  for (int n = 1; n <= 4; ++n)
    EXPECT_FALSE(interactable("Canvas/assist" + std::to_string(n) + "/btn_finish_now")) << n;
  call("Main Camera", "show_help", "close_result");
  // The sushi count is the same as in the reply before, so the buttons that come back do so
  // because the result was closed.
  server.queue(assist_reply("0", "-1", "-1", "-1", "0", "0", "2"));
  call("Main Camera", "show_help", "select_assist", 0);
  EXPECT_TRUE(interactable("Canvas/assist1/btn_finish_now"));
  EXPECT_TRUE(interactable("Canvas/assist2/btn_finish_now"));
  EXPECT_FALSE(interactable("Canvas/assist3/btn_finish_now"));
}

TEST_F(AssistScreen, CancelAsksFirstAndOnlyYesSendsIt) {
  server.queue(assist_reply("2", "100"));
  open("Help_scene");
  // Taken after the scene has opened, so the opening's own request does not blur the comparison.
  const std::size_t before = server.request_count();
  call("Main Camera", "show_help", "cancel_assist", 2);
  EXPECT_TRUE(shown("Canvas/cancel_confirm"));
  call("Main Camera", "show_help", "cancel_popup", false);
  EXPECT_FALSE(shown("Canvas/cancel_confirm"));
  EXPECT_EQ(server.request_count(), before) << "no means no request";
  // The question has to be asked again, since No closed it. The number given here is the one that
  // Yes later sends as assist_no, as the popup call itself carries just true or false.
  call("Main Camera", "show_help", "cancel_assist", 2);
  server.queue(assist_reply("0", "-1"));
  call("Main Camera", "show_help", "cancel_popup", true);
  EXPECT_EQ(last_fields(), "type=cancel&assist_no=2");
  EXPECT_FALSE(shown("Canvas/assist2/cover"));
  EXPECT_TRUE(shown("Canvas/assist2/btn_start"));
}

}  // namespace
}  // namespace screentest
