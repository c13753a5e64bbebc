// Every command's form: the command number first, then its fields in order with values read
// from the game state when the routine starts; the bearer token on every command that sends
// "no"; and select_competition answering the beginner ground without a request.
#include <functional>

#include "net/dbreq.h"
#include "net_fixture.h"
#include "state/variables.h"

namespace nettest {
namespace {

using game::dbreq;

// The routine is stored as a function that makes it, so that each one is created inside the loop,
// after the state has been put back, and not while the table is being built.
struct FormCase {
  const char* name;
  std::function<engine::Routine()> make;
  const char* fields;  // after "command=N&"
  int number;
};

class Forms : public NetTest {
 protected:
  // The five equipment values all differ (2, 7, 5, 1 and 9), so two swapped fields in the equip
  // form would change the expected text.
  Forms() {
    auto& v = game::variables;
    v.user_index = "417";
    v.fish_point = 35;
    v.selected_map = 4;
    v.base_bait = 3;
    v.my_rod_index = 2;
    v.my_waterlevel = 7;
    v.my_float_index = 5;
    v.my_weight_index = 1;
    v.my_hook_index = 9;
    v.mail_index = 12;
    v.notice_no = -1;
    v.chat_index = 88;
    session->set_token("tok-417");
  }
};

TEST_F(Forms, EveryCommandSendsItsFieldsInOrder) {
  // Some commands appear more than once to pin down how numbers are written. update_catched_fish
  // rounds halves to even, so 31.5 and 32.5 are both sent as 32, while insert_notice sends the
  // same 31.5 unrounded. lose_item writes 12.0 as "12" but keeps "0.1". The chat text contains a
  // comma, colon and semicolon, which have to arrive unchanged although replies use them as
  // separators.
  const FormCase cases[] = {
      {"userinfo", [] { return dbreq::userinfo("g-1", "Gplayer g-1", 23); },
       "gpgs_id=g-1&gpgs_nickname=Gplayer g-1&lang_code=23&version=zof225", 1},
      {"update_coin", [] { return dbreq::update_coin(); }, "version=zof225&no=417&fish_point=35&map_no=4", 2},
      {"equip", [] { return dbreq::equip(); },
       "version=zof225&no=417&rod=2&waterlevel=7&float=5&weight=1&hook=9", 3},
      {"buy", [] { return dbreq::buy("d", 4, 10); }, "version=zof225&no=417&type=d&item_no=4&count=10", 4},
      {"lose_item", [] { return dbreq::lose_item(12.0f); }, "version=zof225&no=417&fish_power=12", 5},
      {"lose_item snag", [] { return dbreq::lose_item(-1.0f); }, "version=zof225&no=417&fish_power=-1", 5},
      {"lose_item tenth", [] { return dbreq::lose_item(0.1f); }, "version=zof225&no=417&fish_power=0.1", 5},
      {"inboxinfo", [] { return dbreq::inboxinfo(); }, "version=zof225&no=417&mail_no=12", 6},
      {"select_competition", [] { return dbreq::select_competition(); }, "version=zof225&no=417&map_no=4", 7},
      {"update_reward", [] { return dbreq::update_reward(1); }, "version=zof225&no=417&map_no=4", 8},
      {"coininfo", [] { return dbreq::coininfo(); }, "version=zof225&no=417", 9},
      {"insert_notice", [] { return dbreq::insert_notice(107, 31.5f, 240); },
       "version=zof225&no=417&map_no=4&fish_no=107&fish_size=31.5&point=240", 10},
      {"select_notice", [] { return dbreq::select_notice(); }, "version=zof225&map_no=4&notice_no=-1", 11},
      {"readcheck", [] { return dbreq::readcheck(); }, "version=zof225&no=417", 12},
      {"not_read_count", [] { return dbreq::not_read_count(); }, "version=zof225&no=417", 13},
      {"rankinfo", [] { return dbreq::rankinfo(); }, "version=zof225", 14},
      {"hof", [] { return dbreq::hof(); }, "version=zof225", 15},
      {"hofinfo", [] { return dbreq::hofinfo("2025"); }, "version=zof225&year=2025", 16},
      {"competition_map", [] { return dbreq::competition_map(); }, "version=zof225", 17},
      {"update_setting", [] { return dbreq::update_setting("Mina", "KR", 22); },
       "version=zof225&no=417&nick=Mina&cont=KR&lang=22", 18},
      {"share", [] { return dbreq::share(4); }, "version=zof225&no=417&type=4", 20},
      {"update_finish", [] { return dbreq::update_finish(); }, "version=zof225&no=417", 21},
      {"update_catched_fish 31.5", [] { return dbreq::update_catched_fish(107, 31.5f); },
       "version=zof225&no=417&fish_no=107&fish_size=32", 22},
      {"update_catched_fish 32.5", [] { return dbreq::update_catched_fish(107, 32.5f); },
       "version=zof225&no=417&fish_no=107&fish_size=32", 22},
      {"catched_fish", [] { return dbreq::catched_fish(); }, "version=zof225&no=417", 23},
      {"use_item", [] { return dbreq::use_item(0); }, "version=zof225&no=417&item_index=0", 24},
      {"boat_remain_time", [] { return dbreq::boat_remain_time(); }, "version=zof225", 25},
      {"recently_record", [] { return dbreq::recently_record(); }, "version=zof225", 26},
      {"assist_info", [] { return dbreq::assist_info("finishnow", 3); },
       "version=zof225&no=417&type=finishnow&assist_no=3", 27},
      {"rod_upgrade", [] { return dbreq::rod_upgrade("6"); }, "version=zof225&no=417&rod_index=6", 28},
      {"chat_info", [] { return dbreq::chat_info(); }, "version=zof225&chat_index=88", 31},
      {"save_chat", [] { return dbreq::save_chat("hello, sea: 1;2"); },
       "version=zof225&no=417&chat_content=hello, sea: 1;2", 32},
      {"competition_expand_info", [] { return dbreq::competition_expand_info(); }, "version=zof225&map_no=4",
       33},
      {"reset", [] { return dbreq::reset(); }, "version=zof225&no=417", 34},
      {"vipinfo", [] { return dbreq::vipinfo("5", "SEA KING;FFAA00"); },
       "version=zof225&no=417&type=5&param=SEA KING;FFAA00", 35},
      {"vpcode_check", [] { return dbreq::vpcode_check("52"); }, "version=zof225&no=417&vpcode=52", 36},
      {"save_restrict_time", [] { return dbreq::save_restrict_time(); },
       "version=zof225&no=417&map_no=4&bait=3", 38},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    game::variables.user_index = "417";  // an empty userinfo reply clears both
    session->set_token("tok-417");
    // The empty reply is enough here because only the request is examined; what the handlers make
    // of a reply is left to other tests.
    const auto request = send("", c.make());
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/zof_server.php");
    // The whole text is compared at once, so a missing, extra or reordered field fails, as does a
    // wrong command number.
    EXPECT_EQ(fields_text(request), "command=" + std::to_string(c.number) + "&" + c.fields);
    // The ampersand matters: a search for "no=" alone would also match map_no= and notice_no=, and
    // select_notice would wrongly be expected to carry the token. It works because "no" is never
    // the first field after the command.
    const bool sends_no = std::string(c.fields).find("&no=") != std::string::npos;
    // An absent header reads as an empty text, so commands without "no", such as rankinfo, must
    // not send the token even though the session holds one.
    EXPECT_EQ(request.header("authorization"), sends_no ? "Bearer tok-417" : "");
  }
}

// The routine is made while the hook is 9, yet the form must carry 11. Reading the state when the
// routine is made would send the player's previous choice to the server.
TEST_F(Forms, FieldsAreReadWhenTheRoutineStartsNotWhenItIsMade) {
  auto routine = dbreq::equip();
  game::variables.my_hook_index = 11;  // the caller writes its choice, then starts equip
  const auto request = send("", std::move(routine));
  EXPECT_EQ(fields_text(request),
            "command=3&version=zof225&no=417&rod=2&waterlevel=7&float=5&weight=1&hook=11");
}

TEST_F(Forms, NoTokenBeforeSignInMeansNoAuthorization) {
  // The empty token replaces the one set by the fixture. The header has to be left out altogether,
  // not sent as "Bearer " with nothing after it.
  session->set_token("");
  const auto request = send("", dbreq::coininfo());
  EXPECT_EQ(request.header("authorization"), "");
}

// Ground 0 is answered locally with 17 entries of "-1", the same length as a full reply from the
// server, so code that reads competition_info by position works for this ground too.
TEST_F(Forms, BeginnerGroundCompetitionIsAnsweredWithoutARequest) {
  game::variables.selected_map = 0;
  // The routine is run without a prepared reply, since no request is expected to reach the server.
  run(dbreq::select_competition());
  EXPECT_EQ(server.request_count(), 0u);
  EXPECT_EQ(game::variables.competition_info, std::vector<std::string>(17, "-1"));
}

}  // namespace
}  // namespace nettest
