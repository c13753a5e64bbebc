// Account, settings and coin commands: the userinfo reply into the account (rod levels, the
// catch count, the session token) and where a short or broken reply stops; coins; the
// settings dialog's save and its reply; sharing; the coin update; the account reset.
#include <cmath>

#include "data/languages.h"
#include "engine/core/device.h"
#include "lobby/settings_dialog.h"
#include "net/dbreq.h"
#include "net_fixture.h"
#include "state/variables.h"

namespace nettest {
namespace {

using game::dbreq;

// Sends canned replies through the account commands and checks what they leave in the global
// variables, the scene and the server's request log. A userinfo reply is built by joining a list
// of fields with colons, so a case can cut or spoil one field before it goes out. Tests that start
// from the dialog or the component queue the reply first, make the call and then run frames until
// the routine has ended. The state is global, so loops over cases put back the values their rows
// depend on.
std::string join(const std::vector<std::string>& pieces, char separator) {
  std::string out;
  for (std::size_t i = 0; i < pieces.size(); ++i) out += (i ? std::string(1, separator) : "") + pieces[i];
  return out;
}

// The 24 fields of a complete userinfo reply, in wire order; lists inside a field use commas. The
// broken cases edit by position: 2 is the coins, 14 the language, 22 the rank bonus and 23 the rod
// levels, so a field inserted here shifts those edits.
std::vector<std::string> account_pieces() {
  return {"417", "Mina", "12500", "1,0,2,0", "0,0,0,3", "0,0,5",     "9,1",  "2,4",
          "2",   "7",    "3",     "2",       "0",       "KR",        "22",   "3000",
          "1",   "0",    "",      "0",       "tok-a",   "0,35,0,12", "1.25", "3,3,1,2"};
}

// Gives each rod the same round base values, so a level's gain can be read straight off the
// result, such as 100 becoming 120.
game::RodItem rod(int type) {
  game::RodItem r;
  r.type = type;
  r.line_gage_max = 100;
  r.rill_power = 10;
  r.road_power = 1;
  return r;
}

class Account : public NetTest {
 protected:
  // Userinfo applies the rod levels to rods already in this list, so it has to be filled before
  // the reply arrives.
  Account() { game::variables.rodlist = {rod(1), rod(2), rod(3), rod(4)}; }
  // Dereferences both lookups unchecked, so a scene with the dbreq object must be open first.
  game::dbreq& component() { return *object("dbreq")->get_component<game::dbreq>(); }
  // The scene with dbreq, and the lobby's view of the replies' news.
  void open_with_dbreq(const std::string& scene, std::function<void(engine::Scene&)> more = {}) {
    // The extra builder is captured by value, so the closure stays usable if the scene is built
    // after this function has returned.
    open_lobby(scene, [more](engine::Scene& s) {
      s.create("dbreq").add_component<game::dbreq>();
      if (more) more(s);
    });
  }
};

TEST_F(Account, UserinfoFillsTheAccount) {
  send(join(account_pieces(), ':'), dbreq::userinfo("g", "Gplayerg", 10));
  const auto& v = game::variables;
  EXPECT_EQ(v.user_index, "417");
  EXPECT_EQ(v.nickname, "Mina");
  EXPECT_EQ(v.my_coin, 12500);
  EXPECT_EQ(v.owned_rod, (std::vector<std::string>{"1", "0", "2", "0"}));
  EXPECT_EQ(v.owned_float, (std::vector<std::string>{"0", "0", "0", "3"}));
  EXPECT_EQ(v.owned_weight, (std::vector<std::string>{"0", "0", "5"}));
  EXPECT_EQ(v.owned_hook, (std::vector<std::string>{"9", "1"}));
  EXPECT_EQ(v.owned_etc, (std::vector<std::string>{"2", "4"}));
  EXPECT_EQ(v.my_rod_index, 2);
  EXPECT_EQ(v.my_waterlevel, 7);
  EXPECT_EQ(v.my_float_index, 3);
  EXPECT_EQ(v.my_weight_index, 2);
  EXPECT_EQ(v.my_hook_index, 0);
  EXPECT_EQ(v.country, "KR");
  EXPECT_EQ(v.lang_type, 22);
  EXPECT_EQ(v.my_reward, "3000");
  EXPECT_EQ(v.fb_check, "1");
  EXPECT_EQ(v.tw_check, "0");
  // An empty field is stored as an empty string, which differs from a flag that was never set.
  EXPECT_EQ(v.gp_check, "");
  EXPECT_EQ(v.beginner_check, "0");
  EXPECT_EQ(v.catched_fish, (std::vector<std::string>{"0", "35", "0", "12"}));
  EXPECT_EQ(v.old_catched_fish, v.catched_fish);
  // Counts the entries other than "0" in 0,35,0,12, which gives 2.
  EXPECT_EQ(v.catched_fish_count, 2);
  EXPECT_FLOAT_EQ(v.rank_bonus, 1.25f);
  EXPECT_EQ(v.owned_rod_lv, (std::vector<std::string>{"3", "3", "1", "2"}));
  // Rod levels: type 1 at 3 gains 20 line and 4 reel; type 2 at 3 gains 0.2 power and 10 line;
  // type 3 at 1 and the unknown type 4 keep their values.
  EXPECT_FLOAT_EQ(v.rodlist[0].line_gage_max, 120);
  EXPECT_FLOAT_EQ(v.rodlist[0].rill_power, 14);
  EXPECT_FLOAT_EQ(v.rodlist[1].road_power, 1.2f);
  EXPECT_FLOAT_EQ(v.rodlist[1].line_gage_max, 110);
  EXPECT_EQ(v.rodlist[2], rod(3));
  EXPECT_EQ(v.rodlist[3], rod(4));

  // The old list is a copy of its own.
  game::variables.catched_fish[0] = "99";
  // v refers to the live variables, so this reads the old list after the write to the current one;
  // a shared list would show 99.
  EXPECT_EQ(v.old_catched_fish[0], "0");
  // The token goes with the next command that names the player.
  EXPECT_EQ(send("1", dbreq::readcheck()).header("authorization"), "Bearer tok-a");
}

// Fields are applied from left to right and the first bad one ends the work: what came before it
// stays, what follows keeps its default. Each row therefore pairs a fault with the last value that
// still got through.
TEST_F(Account, ShortOrBrokenUserinfoStopsWhereItBreaks) {
  struct Case {
    const char* name;
    std::function<void(std::vector<std::string>&)> edit;
    // nullopt means the nickname was never set, as opposed to being set to an empty text.
    std::optional<std::string> nickname;
    int coin;
    int lang_type;
    float rod1_line;  // line_gage_max of rod 1 (type 2) afterwards
  };
  // "12k" must be refused whole and not read as 12. "nan" is accepted by common float parsers, so
  // it needs a refusal of its own; the language before it is already stored, the rod levels after
  // it are not applied. With levels "1,3" the second rod, type 2 at level 3, gains 10 line and
  // reaches 110, while a lone "3" reaches just the first rod.
  const Case cases[] = {
      {"ten pieces", [](auto& p) { p.resize(10); }, "Mina", 12500, -1, 100},
      {"coin not a number", [](auto& p) { p[2] = "12k"; }, "Mina", 0, -1, 100},
      {"language not a number", [](auto& p) { p[14] = ""; }, "Mina", 12500, -1, 100},
      {"rank bonus not a number", [](auto& p) { p[22] = "nan"; }, "Mina", 12500, 22, 100},
      {"no rod levels", [](auto& p) { p.resize(23); }, "Mina", 12500, 22, 100},
      {"one rod level", [](auto& p) { p[23] = "3"; }, "Mina", 12500, 22, 100},
      {"two rod levels", [](auto& p) { p[23] = "1,3"; }, "Mina", 12500, 22, 110},
      {"bad rod level", [](auto& p) { p[23] = "1,x,1,1"; }, "Mina", 12500, 22, 100},
      {"empty reply", [](auto& p) { p = {""}; }, std::nullopt, 0, -1, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    game::reset_variables();
    game::variables.server_addres = server.url();
    // Level gains are added to the rods in place, so each row needs fresh ones. The reset above
    // also means the server address has to be set again before sending.
    game::variables.rodlist = {rod(1), rod(2), rod(3), rod(4)};
    auto pieces = account_pieces();
    c.edit(pieces);
    send(join(pieces, ':'), dbreq::userinfo("g", "g", 10));
    EXPECT_EQ(game::variables.nickname, c.nickname);
    EXPECT_EQ(game::variables.my_coin, c.coin);
    EXPECT_EQ(game::variables.lang_type, c.lang_type);
    EXPECT_FLOAT_EQ(game::variables.rodlist[1].line_gage_max, c.rod1_line);
    EXPECT_TRUE(std::isfinite(game::variables.rank_bonus));
    EXPECT_FALSE(error_shown());
  }
}

TEST_F(Account, CoininfoSetsCoinsNetsAndSushi) {
  // Zeros beforehand show that the 2 and 3 come from the reply.
  game::variables.owned_etc = {"0", "0"};
  send("5000:2:3", dbreq::coininfo());
  EXPECT_EQ(game::variables.my_coin, 5000);
  EXPECT_EQ(game::variables.owned_etc, (std::vector<std::string>{"2", "3"}));
}

// Reply 1 reports success and refreshes the flag and name on the canvas; 201 and 203 raise the
// error flag with a text of their own. Reply 0 matches none of these: the result box opens, but
// its text stays as it was.
TEST_F(Account, UpdateSettingReply) {
  struct Case {
    const char* reply;
    const char* text;
    bool error;
    const char* flag;
  };
  const Case cases[] = {
      {"1", "s292", false, "flag/JP"},
      {"201", "s293", true, ""},
      {"203", "s294", true, ""},
      {"0", "before", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    // Without this the error flag raised by the 203 row would still be set when the 0 row expects
    // it to be false.
    game::variables.is_setting_error = false;
    game::variables.country = "JP";
    game::variables.nickname = "Mina";
    open_lobby("Lobby_scene", [](engine::Scene& s) {
      engine::Object& canvas = *s.root().find_child("Canvas");
      engine::Object& setting = add(canvas, "setting");
      add_text(add(setting, "result", false), "text").set_text("before");
      add_image(canvas, "my_flag");
      add_text(canvas, "my_nickname");
    });
    send(c.reply, dbreq::update_setting("Mina", "JP", 10));
    EXPECT_TRUE(shown("Canvas/setting/result"));
    EXPECT_EQ(text("Canvas/setting/result/text"), c.text);
    EXPECT_EQ(game::variables.is_setting_error, c.error);
    EXPECT_EQ(object("Canvas/my_flag")->get_component<engine::ui::Image>()->sprite(), c.flag);
    EXPECT_EQ(text("Canvas/my_nickname"), std::string(c.flag).empty() ? "" : "Mina");
  }
}

// Covers the three ways a save can end: refused locally with a message, closed because nothing
// changed, or sent to the server. A new language also asks for a reboot; a new name alone does
// not.
TEST_F(Account, SaveSetting) {
  struct Case {
    const char* name;
    const char* nickname;
    const char* language;
    const char* result_text;  // "" = result not shown
    bool sent;
    bool reboot;
    bool dialog_closed;
  };
  const Case cases[] = {
      {"separator in name", "Mi;na", "ENGLISH", "s337", false, false, false},
      {"colon in name", "Mi:na", "ENGLISH", "s337", false, false, false},
      {"empty name", "", "ENGLISH", "s293", false, false, false},
      {"nothing changed", "Mina", "ENGLISH", "", false, false, true},
      {"new name", "Sora", "ENGLISH", "", true, false, false},
      {"new language", "Mina", "日本語", "", true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& v = game::variables;
    v.nickname = "Mina";
    v.country = "KR";
    v.lang_type = 10;
    v.is_reboot = false;
    v.is_setting_error = false;
    v.is_popup = true;
    // The server's log grows across the rows, so the number of requests is taken as a difference.
    const std::size_t before = server.request_count();
    open_with_dbreq("Lobby_scene", [&](engine::Scene& s) {
      engine::Object& canvas = *s.root().find_child("Canvas");
      engine::Object& setting = add(canvas, "setting");
      add_text(add(setting, "result", false), "text");
      add(setting, "input_nickname").add_component<engine::ui::InputField>().set_text(c.nickname);
      add_text(add(setting, "list_country"), "Label").set_text("KR");
      add_text(add(setting, "list_language"), "Label").set_text(c.language);
      add(canvas, "beginner");
    });
    // Queued for each row, even those that send nothing. The queued replies are identical, so it
    // makes no difference which of them a later row receives.
    server.queue("1");
    game::lobby::save_setting(*caller);
    run_frames_until_idle();
    // The result box appears for a local refusal and also when the server's answer to a sent save
    // comes in.
    EXPECT_EQ(shown("Canvas/setting/result"), *c.result_text != 0 || c.sent);
    if (*c.result_text) {
      EXPECT_EQ(text("Canvas/setting/result/text"), c.result_text);
    }
    EXPECT_EQ(v.is_setting_error, *c.result_text != 0);
    EXPECT_EQ(server.request_count() - before, c.sent ? 1u : 0u);
    EXPECT_EQ(v.is_reboot, c.reboot);
    // Closing the dialog hides the settings and the beginner object and clears the popup flag
    // together; a refused or sent save leaves the three as they were.
    EXPECT_EQ(shown("Canvas/setting"), !c.dialog_closed);
    EXPECT_EQ(shown("Canvas/beginner"), !c.dialog_closed);
    EXPECT_EQ(v.is_popup, !c.dialog_closed);
    if (c.sent) {
      EXPECT_EQ(v.nickname, c.nickname);
      EXPECT_EQ(v.lang_type, game::string2langType(c.language));
      // The language number must stay the last form field of the request, since it is looked up
      // from the back.
      EXPECT_EQ(server.requests().back().fields.back().second, std::to_string(v.lang_type));
    }
  }
}

TEST_F(Account, StartShareSetsTheFlagFirst) {
  game::variables.user_index = "5";
  open_with_dbreq("Ready_scene");
  add_sounds({"buy"});
  // Status 500 makes the share fail, which shows that the flag is not rolled back.
  server.queue(testing_http::CannedReply{500, ""});
  component().start_share(2);
  EXPECT_EQ(game::variables.tw_check, "1");  // set before the reply, kept though it fails
  run_frames_until_idle();
  EXPECT_TRUE(error_shown());
  EXPECT_EQ(game::variables.tw_check, "1");

  open_with_dbreq("Ready_scene");
  server.queue("1");
  component().start_share(4);
  run_frames_until_idle();
  EXPECT_EQ(server.requests().back().fields.back(), (std::pair<std::string, std::string>{"type", "4"}));
  // Type 4 sets neither of these flags. The third is left out because the first share already set
  // it.
  EXPECT_FALSE(game::variables.fb_check || game::variables.gp_check);
  EXPECT_EQ(engine.scenes().active_name(), "Lobby_scene");  // the reward reloads the lobby
  EXPECT_EQ(sound_restarts("buy"), 1);
}

TEST_F(Account, StartCoinupdateAddsThePointsAtOnce) {
  game::variables.my_coin = 100;
  game::variables.get_point = 40;
  // Both point values are 40, yet 140 is expected and not 180: the points are added once.
  game::variables.fish_point = 40;
  open_with_dbreq("Main_scene");
  server.queue("101");  // even a rejected update keeps the local total
  component().start_coinupdate();
  // Checked before a frame runs, so the total cannot depend on the reply.
  EXPECT_EQ(game::variables.my_coin, 140);
  run_frames_until_idle();
  EXPECT_EQ(game::variables.my_coin, 140);
  EXPECT_EQ(server.request_count(), 1u);
}

TEST_F(Account, ResetQuitsOnPlayerPlatformsOnly) {
  struct Case {
    engine::Platform platform;
    const char* reply;
    bool quits;
  };
  // Quitting needs both a reply of 1 and a platform other than the editor; the third and fourth
  // rows each break one of these.
  const Case cases[] = {
      {engine::Platform::Desktop, "1", true},
      {engine::Platform::Android, "1", true},
      {engine::Platform::Android, "0", false},
      {engine::Platform::Editor, "1", false},
  };
  for (const auto& c : cases) {
    // A fresh engine per row starts without a quit request, so an earlier row cannot make a later
    // one pass. The session and transport are declared after the engine they refer to and are thus
    // destroyed before it.
    engine::Engine other;
    platform::http::Transport other_transport;
    other_transport.attach(other);
    game::net::Session other_session(other, other_transport);
    auto& device = static_cast<engine::HeadlessDevice&>(other.device());
    device.set_platform(c.platform);
    other.scenes().set_builder([](engine::Scene& s) { s.create("Canvas"); });
    other.scenes().load("Lobby_scene");
    auto& owner = other.scenes().active()->create("caller").add_component<Caller>();
    server.queue(c.reply);
    owner.start_routine(dbreq::reset());
    // Each turn lets the transport finish its request and then runs a frame so the routine can go
    // on. The limit of 20 turns keeps a routine that never ends from hanging the test.
    for (int i = 0; i < 20 && other.routines().waiting(); ++i) {
      other_transport.settle(std::chrono::seconds(10));
      other.frame();
    }
    EXPECT_EQ(device.quit_requested(), c.quits) << c.reply;
  }
}

}  // namespace
}  // namespace nettest
