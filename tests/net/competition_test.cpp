// Competition, ranking and reward commands: the target-fish rates and the seeded target draw
// with the ground exclusions, the competition panel, league markers, rankings, the hall of
// fame's news, and the trip fee's outcomes. The lobby's drawing of the news runs as in the game.
#include <functional>
#include <set>

#include "engine/core/random.h"
#include "net/dbreq.h"
#include "net/screen_news.h"
#include "net_fixture.h"
#include "state/variables.h"

namespace nettest {
namespace {

using game::dbreq;

// Row of each of the twelve competition entries, in the order of the reply's rates. The expected
// catalogue number is the row plus 100, so entry 0 with row 58 is fish 158.
constexpr int kTargetRows[12] = {58, 71, 39, 51, 26, 67, 16, 42, 73, 38, 47, 55};

std::string twelve(const char* value) {
  std::string out;
  for (int k = 0; k < 12; ++k) out += (k ? "," : "") + std::string(value);
  return out;
}

class Competition : public NetTest {
 protected:
  // Catalogue number of the target fish drawn for `reply` with the engine seeded `seed`.
  int draw(int ground, const std::string& reply, std::uint64_t seed) {
    game::variables.selected_map = ground;
    // Seeded right before the send so that the target draw is the first number taken from the
    // generator; anything drawn in between would change the fish for the same seed.
    engine.random().seed(seed);
    send(reply, dbreq::competition_expand_info());
    return game::variables.target_fish_index;
  }
};

TEST_F(Competition, EqualRatesDrawTheEntryWhoseSlotHoldsR) {
  for (std::uint64_t seed : {1u, 2u, 3u, 42u, 977u}) {
    SCOPED_TRACE(seed);
    engine::Random same(seed);
    const float r = same.U(0.0f, 12.0f);
    int entry = 0;  // slot k + 1 is (k + 1, k + 2]
    // Keeps the last bound that r exceeds. With r = 4.3 the bounds 1 to 4 pass and 5 does not, so
    // entry is 4 and the fish is 100 + 26 = 126. An r of exactly 4 stays in entry 3, and an r up
    // to 1 leaves entry 0.
    for (int k = 0; k < 11; ++k)
      if (r > static_cast<float>(k + 1)) entry = k + 1;
    EXPECT_EQ(draw(7, twelve("0"), seed), 100 + kTargetRows[entry]) << "r = " << r;
    for (float rate : game::variables.fish12_catch_rate) EXPECT_EQ(rate, 1.0f);
  }
}

TEST_F(Competition, GroundOneNeverDrawsItsExcludedFish) {
  const std::set<int> excluded = {1, 2, 3, 6, 9, 11};
  std::set<int> drawn;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) drawn.insert(draw(1, twelve("0"), seed));
  for (int k : excluded) {
    EXPECT_FALSE(drawn.contains(100 + kTargetRows[k])) << "entry " << k;
    EXPECT_EQ(game::variables.fish12_catch_rate[k], 0.0f);
  }
  // Without this, a draw that returned the same fish for each seed, or none at all, would pass the
  // exclusion checks.
  EXPECT_GT(drawn.size(), 3u);
  EXPECT_EQ(draw(5, twelve("0"), 3), draw(5, twelve("0"), 3));  // the same seed draws the same fish
  EXPECT_EQ(game::variables.fish12_catch_rate[11], 0.0f);       // grounds 1 to 6 have no fish 11
  // On ground 7 the reply rewrites the zero left by ground 5, so an exclusion does not outlast its
  // ground.
  draw(7, twelve("0"), 3);
  EXPECT_EQ(game::variables.fish12_catch_rate[11], 1.0f);
}

TEST_F(Competition, TheBeginnerGroundKeepsNoTargetFish) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    game::variables.target_fish_index = 555;
    EXPECT_EQ(draw(0, twelve("0"), seed), -1) << "seed " << seed;
  }
  for (float rate : game::variables.fish12_catch_rate) EXPECT_EQ(rate, 1.0f) << "the rates still apply";
}

TEST_F(Competition, RatesFromTheReply) {
  struct Case {
    const char* name;
    std::string reply;
    std::array<float, 12> rates;
    int target;  // -2 = any drawn fish
  };
  const std::array<float, 12> previous = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                                          0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
  // A piece v becomes the rate 1 - v / 10, held at 0 from 10 upwards: 2.5 gives 0.75 and 20 gives
  // 0. Reading stops at a missing or unreadable piece; the rates before it stay written, the later
  // ones keep their previous 0.5, and no target is drawn, so 555 remains. When all rates are 0 the
  // target becomes -1.
  const Case cases[] = {
      {"all ten or more", "10,10,12,10,10,10,10,10,10,10,10,99", {}, -1},
      {"mixed", "0,5,10,2.5,20,0,0,0,0,0,0,0", {1, 0.5f, 0, 0.75f, 0, 1, 1, 1, 1, 1, 1, 1}, -2},
      {"three pieces", "0,5,10", {1, 0.5f, 0, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 555},
      {"not a number",
       "0,x,0,0,0,0,0,0,0,0,0,0",
       {1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
       555},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Rates and target are global, so both are put back before each case; otherwise entries the
    // reply does not reach would show the previous case's values.
    game::variables.fish12_catch_rate = previous;
    game::variables.target_fish_index = 555;
    const int target = draw(8, c.reply, 5);
    for (int k = 0; k < 12; ++k) EXPECT_FLOAT_EQ(game::variables.fish12_catch_rate[k], c.rates[k]) << k;
    if (c.target == -2) {
      EXPECT_GE(target, 100);
    } else {
      EXPECT_EQ(target, c.target);
    }
  }
}

TEST_F(Competition, ThePanelShowsTheRatesWhenOpen) {
  for (bool open : {true, false}) {
    SCOPED_TRACE(open);
    open_lobby("Lobby_scene", [open](engine::Scene& s) {
      engine::Object& panel = add(*s.root().find_child("Canvas"), "competition_expand", open);
      for (int k = 0; k < 12; ++k) {
        add_image(panel, "fish_gage" + std::to_string(k)).set_fill_amount(0.25f);
        add_text(panel, "fish_gage_max" + std::to_string(k)).set_color({0.1f, 0.2f, 0.3f, 0.5f});
      }
    });
    draw(8, "0,5,10,2.5,20,0,0,0,0,0,0,0", 5);
    const std::array<float, 12> rates = {1, 0.5f, 0, 0.75f, 0, 1, 1, 1, 1, 1, 1, 1};
    for (int k = 0; k < 12; ++k) {
      const std::string n = std::to_string(k);
      auto* gage = object("Canvas/competition_expand/fish_gage" + n)->get_component<engine::ui::Image>();
      auto* max = object("Canvas/competition_expand/fish_gage_max" + n)->get_component<engine::ui::Text>();
      if (open) {
        EXPECT_FLOAT_EQ(gage->fill_amount(), rates[k]) << k;
        // The max label turns opaque white only at a rate of exactly 1; 0.75 on entry 3 still
        // gives alpha 0.
        EXPECT_EQ(max->color(), engine::ui::Color(1, 1, 1, rates[k] == 1.0f ? 1 : 0)) << k;
      } else {
        EXPECT_FLOAT_EQ(gage->fill_amount(), 0.25f);
        EXPECT_EQ(max->color(), engine::ui::Color(0.1f, 0.2f, 0.3f, 0.5f));
      }
    }
  }
}

TEST_F(Competition, SelectCompetitionStoresTheReply) {
  game::variables.selected_map = 3;
  send("25:5000:KR:Mina:300:::::::60:4:-1:1:2:-1", dbreq::select_competition());
  // Empty pieces count: the seven colons after 300 enclose six empty fields, 5 to 10, which puts
  // 60 at index 11 and the last -1 at index 16.
  EXPECT_EQ(game::variables.competition_info.size(), 17u);
  EXPECT_EQ(game::variables.competition_info[3], "Mina");
  EXPECT_EQ(game::variables.competition_info[11], "60");
}

TEST_F(Competition, LeagueMarkersAndTheRankingFlag) {
  open_lobby("Lobby_scene", [](engine::Scene& s) {
    // Odd markers start hidden and even ones shown, the reverse of what is expected of the markers
    // checked below, so the command has to change each of those.
    for (int g = 1; g <= 9; ++g) add_image(s.create(std::to_string(g)), "co", g % 2 == 0);
  });
  // Piece g - 1 belongs to ground g: 60 is for ground 1, 1440 for ground 3 and 300 for ground 9. A
  // 0 hides the marker; these other values pick the sprite with that number.
  const std::string levels = "60,0,1440,0,0,0,0,0,300";
  send(levels, dbreq::competition_map());
  EXPECT_TRUE(game::variables.get_rankinfo);
  EXPECT_EQ(game::variables.competition_old, levels);
  EXPECT_TRUE(shown("1/co"));
  EXPECT_EQ(object("1/co")->get_component<engine::ui::Image>()->sprite(), "ui/star_60");
  EXPECT_FALSE(shown("2/co"));
  EXPECT_EQ(object("3/co")->get_component<engine::ui::Image>()->sprite(), "ui/star_1440");
  EXPECT_FALSE(shown("4/co"));
  EXPECT_EQ(object("9/co")->get_component<engine::ui::Image>()->sprite(), "ui/star_300");

  game::variables.get_rankinfo = false;
  send(levels, dbreq::competition_map());
  EXPECT_FALSE(game::variables.get_rankinfo);  // the same line twice raises it once
}

TEST_F(Competition, Ranking) {
  struct Case {
    const char* name;
    const char* reply;
    std::size_t rows;
  };
  // Semicolons split the reply: first the remaining days and time, then rows of four
  // comma-separated fields. The first empty or short piece ends the list, so a complete row behind
  // it, such as Sora's after the empty piece, is dropped.
  const Case cases[] = {
      {"ends with the separator", "2;05:10;1,KR,Mina,300;2,JP,Sora,100;", 2},
      {"without the final separator", "2;05:10;1,KR,Mina,300;2,JP,Sora,100", 2},
      {"stops at an empty piece", "2;05:10;1,KR,Mina,300;;2,JP,Sora,100", 1},
      {"stops at a short entry", "2;05:10;1,KR,Mina,300;2,JP,Sora;3,CN,Lee,50", 1},
      {"no rows", "0;00:30;", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    game::variables.ranklist = {game::Rank{"x", "x", "x", "x"}};
    send(c.reply, dbreq::rankinfo());
    ASSERT_EQ(game::variables.ranklist.size(), c.rows);
    if (c.rows) {
      EXPECT_EQ(game::variables.ranklist[0], (game::Rank{"1", "KR", "Mina", "300"}));
    }
  }
  EXPECT_EQ(game::variables.rank_remain_day, "0");
  EXPECT_EQ(game::variables.rank_remain_time, "00:30");

  game::variables.ranklist = {game::Rank{"x", "x", "x", "x"}};
  send("101", dbreq::rankinfo());
  EXPECT_EQ(game::variables.ranklist.size(), 1u);  // emptied only after the check passes
}

TEST_F(Competition, HallOfFame) {
  struct Case {
    const char* name;
    const char* reply;
    std::size_t rows;
    bool news;  // the screen hears of the new hall of fame only when the reply was read whole
  };
  // Colons separate the entries, and the date is cut to its month, 2025-03-01 to 2025-03. A bad
  // entry ends the reading: the winners before it stay in hoflist, but no news is sent.
  const Case cases[] = {
      {"two winners", "2025-03-01,KR,Mina,500:2025-02-11,JP,Sora,300:", 2, true},
      {"without the final separator", "2025-03-01,KR,Mina,500:2025-02-11,JP,Sora,300", 2, true},
      {"short date", "2025-03-01,KR,Mina,500:2025,JP,Sora,300:", 1, false},
      {"short entry", "2025-03-01,KR,Mina,500:2025-02-11,JP:", 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    heard.clear();
    open_lobby("LeaderBoard_scene", [](engine::Scene&) {});
    send(c.reply, dbreq::hofinfo("2025"));
    ASSERT_EQ(game::variables.hoflist.size(), c.rows);
    EXPECT_EQ(game::variables.hoflist[0], (game::Hof{"2025-03", "KR", "Mina", "500"}));
    // News is recorded by its index among the alternatives; taking the index from the type keeps
    // the check valid if they are reordered.
    const std::size_t hall_of_fame = game::net::ReplyNews(game::net::HallOfFameNews{}).index();
    EXPECT_EQ(heard, c.news ? std::vector<std::size_t>{hall_of_fame} : std::vector<std::size_t>{});
  }
}

TEST_F(Competition, TripFee) {
  struct Case {
    int type;
    const char* reply;
    int sounds;
    bool ingame;
    const char* result;  // "" = no result popup
  };
  // 401 starts the trip, with the sound for type 1 only. 201, 301 and 501 show the result popup,
  // each with its own text, and 0 just closes the purchase popup.
  const Case cases[] = {
      {1, "401", 1, true, ""},      {0, "401", 0, true, ""},      {1, "201", 0, false, "s35"},
      {0, "301", 0, false, "s379"}, {0, "501", 0, false, "s385"}, {1, "0", 0, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.reply);
    game::variables.is_ingame = false;
    game::variables.is_popup = false;
    open_lobby("Lobby_scene", [](engine::Scene& s) {
      engine::Object& canvas = *s.root().find_child("Canvas");
      add(canvas, "buy_popup");
      add(canvas, "letterbox_cover", false);
      add_text(add(canvas, "buy_result", false), "result_text");
    });
    add_sounds({"buy"});
    const int before = sound_restarts("buy");
    send(c.reply, dbreq::update_reward(c.type));
    EXPECT_FALSE(shown("Canvas/buy_popup"));
    EXPECT_EQ(sound_restarts("buy") - before, c.sounds);
    EXPECT_EQ(game::variables.is_ingame, c.ingame);
    EXPECT_EQ(shown("Canvas/letterbox_cover"), c.ingame);
    EXPECT_EQ(shown("Canvas/buy_result"), *c.result != 0);
    EXPECT_EQ(game::variables.is_popup, *c.result != 0);
    if (*c.result) {
      EXPECT_EQ(text("Canvas/buy_result/result_text"), c.result);
    }
  }
}

}  // namespace
}  // namespace nettest
