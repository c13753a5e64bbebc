// The request frame: the reply check (the 101 popup, ordinary look-alikes, non-2xx and network
// failures), logging with the prefixes and their exceptions, the unchecked save_restrict_time,
// routines dropped with their scene, and commands in flight together.
#include <utility>

#include <boost/asio.hpp>

#include "net/command.h"
#include "net/dbreq.h"
#include "net_fixture.h"
#include "state/variables.h"

namespace nettest {
namespace {

using namespace std::chrono_literals;
using game::dbreq;
using testing_http::CannedReply;

// Binding port 0 makes the system pick a free port. The acceptor closes when the function returns,
// so nothing listens on the returned port and a connection to it fails.
std::string closed_address() {
  boost::asio::io_context io;
  boost::asio::ip::tcp::acceptor a(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
  return "http://127.0.0.1:" + std::to_string(a.local_endpoint().port()) + "/zof_server.php";
}

class Frame : public NetTest {};

constexpr const char* kNetworkText =
    "Cannot reach the game server.\nPlease check the connection and try again.";

TEST_F(Frame, ReplyCheck) {
  struct Case {
    CannedReply reply;
    bool popup;
    int error_type;    // after the command (each case starts from 5)
    const char* year;  // this_year after hof
    const char* error_text;
  };
  // Only a body that is exactly 101 counts as the version rejection; 1010, or 101 with a space,
  // passes to the handler as an ordinary year. The status is judged before the body: 401 with the
  // body 101 gives error_type 0, not 2. An empty 204 is a success and stores an empty year.
  const Case cases[] = {
      {{200, "2026"}, false, 5, "2026", ""},
      {{200, "101"}, true, 2, "-1", "Please update new version."},
      {{200, "1010"}, false, 5, "1010", ""},
      {{200, " 101"}, false, 5, " 101", ""},
      {{200, "101 "}, false, 5, "101 ", ""},
      {{204, ""}, false, 5, "", ""},
      {{500, "2026"}, true, 0, "-1", kNetworkText},
      {{401, "101"}, true, 0, "-1", kNetworkText},
      {{302, "2026"}, true, 0, "-1", kNetworkText},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.reply.status) + " \"" + c.reply.body + "\"");
    // The reset comes first, since it would undo the address and the 5 set after it. That 5
    // differs from both 0 and 2, so it shows when the command left error_type alone.
    game::reset_variables();
    game::variables.server_addres = server.url();
    game::variables.error_type = 5;
    open_scene("Lobby_scene");
    send(c.reply, dbreq::hof());
    EXPECT_EQ(error_shown(), c.popup);
    EXPECT_EQ(game::variables.is_popup, c.popup);
    EXPECT_EQ(game::variables.error_type, c.error_type);
    EXPECT_EQ(game::variables.this_year, c.year);
    EXPECT_EQ(text("Canvas/error_layer/error_text"), c.error_text);
  }
}

TEST_F(Frame, ABannedAccountSeesTheSuspensionWithTheServersReason) {
  // A 403 is shown as a suspension when its body starts with "Banned: ". The rest becomes the
  // reason, without the final newline and the angle brackets, so a size tag appears as plain text
  // and cannot style the popup. The plain "Forbidden" gets the network text.
  const struct {
    testing_http::CannedReply reply;
    const char* error_text;
  } cases[] = {
      {{403, "Banned: impossible catches\n"}, "Suspended. Reason: impossible catches"},
      {{403, "Banned: <size=200>loud</size>\n"}, "Suspended. Reason: size=200loud/size"},
      {{403, "Forbidden"}, kNetworkText},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply.body);
    game::variables.error_type = 5;
    send(c.reply, dbreq::coininfo());
    EXPECT_TRUE(error_shown());
    EXPECT_EQ(game::variables.error_type, 0) << "the popup's button quits";
    EXPECT_EQ(text("Canvas/error_layer/error_text"), c.error_text);
  }
}

TEST_F(Frame, NoServerShowsTheNetworkError) {
  game::variables.server_addres = closed_address();
  game::variables.error_type = 2;
  run(dbreq::hof());
  EXPECT_TRUE(error_shown());
  EXPECT_TRUE(game::variables.is_popup);
  EXPECT_EQ(game::variables.error_type, 0);
  EXPECT_EQ(game::variables.this_year, "-1");
}

TEST_F(Frame, TheErrorLayerSaysWhatWentWrongThisTime) {
  // After a version rejection the layer must not keep saying to update when the next failure
  // is the network's (error_type 0).
  send("101", dbreq::hof());
  ASSERT_EQ(text("Canvas/error_layer/error_text"), "Please update new version.");
  game::variables.server_addres = closed_address();
  run(dbreq::hof());
  EXPECT_EQ(game::variables.error_type, 0);
  EXPECT_EQ(text("Canvas/error_layer/error_text"), kNetworkText);

  game::net::show_load_failure(engine);
  EXPECT_TRUE(error_shown());
  EXPECT_EQ(game::variables.error_type, 0);
  EXPECT_EQ(
      text("Canvas/error_layer/error_text"),
      "Part of the game could not be loaded.\nPlease restart the game; if this happens again, reinstall it.");
}

TEST_F(Frame, PlainHttpToAnotherHostIsRefusedAsANetworkFailure) {
  game::variables.server_addres = "http://game.example.com/zof_server.php";
  // Started without run(), which would also run the frames and hide whether the failure was
  // handled inside this call.
  caller->start_routine(dbreq::hof());
  EXPECT_FALSE(error_shown());  // failed at once, yet handled in the frame loop, not in the caller's call
  run_frames_until_idle();
  EXPECT_TRUE(error_shown());
  EXPECT_EQ(game::variables.error_type, 0);
}

TEST_F(Frame, LoggingIsOffUnlessIsLog) {
  send("2026", dbreq::hof());
  send("1", dbreq::equip());
  EXPECT_TRUE(log.empty());
}

TEST_F(Frame, LogLines) {
  struct Case {
    const char* name;
    std::function<engine::Routine()> make;
    const char* reply;
    std::vector<std::string> lines;
  };
  // Whether a rejected reply is logged differs by command: userinfo and assist_info write their
  // line for a 101 too, while equip and update_coin write one only when the reply is accepted. The
  // prefix need not be the command's name: update_finish logs as [newbie]. An empty reply still
  // gets a line with its prefix.
  const Case cases[] = {
      {"userinfo rejected", [] { return dbreq::userinfo("1", "1", 23); }, "101", {"[userinfo] 101"}},
      {"equip accepted", [] { return dbreq::equip(); }, "1", {"[equip] 1"}},
      {"equip rejected", [] { return dbreq::equip(); }, "101", {}},
      {"update_coin rejected", [] { return dbreq::update_coin(); }, "101", {}},
      {"update_coin accepted", [] { return dbreq::update_coin(); }, "1", {"[update_coin] 1"}},
      {"update_catched_fish",
       [] { return dbreq::update_catched_fish(1, 2.0f); },
       "3,4",
       {"바늘손실처리값_서버전송 (hook counts after the catch, from the server)",
        "[update_catched_fish] 3,4"}},
      {"update_finish", [] { return dbreq::update_finish(); }, "1", {"[newbie] 1"}},
      {"recently_record", [] { return dbreq::recently_record(); }, "", {"[recently] "}},
      {"save_chat", [] { return dbreq::save_chat("hi"); }, "1", {"[chat] 1"}},
      {"assist_info rejected", [] { return dbreq::assist_info("select", 0); }, "101", {"[assist] 101"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    game::variables.is_log = true;
    send(c.reply, c.make());
    EXPECT_EQ(log, c.lines);
  }
}

TEST_F(Frame, TheSessionTokenNeverReachesTheLog) {
  game::variables.is_log = true;
  std::string reply;
  for (int i = 0; i < 24; ++i) reply += (i ? ":" : "") + std::string(i == 20 ? "secret-token" : "0");
  send(reply, dbreq::userinfo("1", "1", 23));
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0].find("secret-token"), std::string::npos) << log[0];
  // The placeholder stands between its colons, so the field is masked in place and the logged line
  // keeps its layout, while the session receives the real token.
  EXPECT_NE(log[0].find(":<token>:"), std::string::npos) << log[0];
  EXPECT_EQ(session->token(), "secret-token");
}

TEST_F(Frame, SaveRestrictTimeIsOnlyLogged) {
  game::variables.is_log = true;
  // For this command 101 is just text to log, and an unreachable server raises no popup either.
  send("101", dbreq::save_restrict_time());
  EXPECT_FALSE(error_shown());
  EXPECT_FALSE(game::variables.is_popup);
  EXPECT_TRUE(logged("[save_restrict_time] 101"));

  game::variables.server_addres = closed_address();
  run(dbreq::save_restrict_time());
  EXPECT_FALSE(error_shown());
  EXPECT_EQ(game::variables.error_type, 0);
}

TEST_F(Frame, ARoutineIsDroppedWithItsScene) {
  game::variables.is_log = true;
  game::variables.owned_etc = {"0", "0"};
  // The 200 ms delay keeps the request open across the scene change, so the reply arrives when the
  // routine that waited for it is gone.
  server.queue(CannedReply{200, "5000:2:3", 200ms});
  caller->start_routine(dbreq::coininfo());
  open_scene("Main_scene");  // the lobby and its caller are gone
  run_frames_until_idle();
  EXPECT_EQ(server.request_count(), 1u);  // the server has the request
  EXPECT_EQ(game::variables.my_coin, 0);
  EXPECT_EQ(game::variables.owned_etc, (std::vector<std::string>{"0", "0"}));
  EXPECT_TRUE(log.empty());
}

TEST_F(Frame, TwoCommandsInFlightEachHandleTheirReply) {
  game::variables.owned_etc = {"0", "0"};
  server.queue(CannedReply{200, "5000:2:3", 100ms});
  caller->start_routine(dbreq::coininfo());
  // Waits up to about ten seconds, 1000 times 10 ms, for the first request to arrive before the
  // second reply is queued. Canned replies do not name a command, so a hof request that overtook
  // coininfo could take the coin reply.
  for (int i = 0; i < 1000 && server.request_count() == 0; ++i) transport.settle(10ms);
  ASSERT_EQ(server.request_count(), 1u);
  server.queue("2026");
  caller->start_routine(dbreq::hof());
  run_frames_until_idle();
  EXPECT_EQ(server.request_count(), 2u);
  EXPECT_EQ(game::variables.my_coin, 5000);
  EXPECT_EQ(game::variables.this_year, "2026");
}

// Answers every post at once with `body`, from memory.
struct MemoryClient : engine::http::Client {
  std::string body;
  std::vector<engine::http::Request> posted;
  explicit MemoryClient(std::string reply) : body(std::move(reply)) {}
  std::shared_ptr<const engine::http::Exchange> post(engine::http::Request request) override {
    posted.push_back(std::move(request));
    // The exchange is already finished when it is returned; status and body go in first so that
    // whoever sees it finished can read them.
    auto exchange = std::make_shared<engine::http::Exchange>();
    exchange->set_http_status(200);
    exchange->body_buffer() = body;
    exchange->set_finished();
    return exchange;
  }
};

// Commands need only an HTTP client, not the libcurl transport: one that answers from memory
// receives the same request and its reply is handled the same way.
TEST_F(Frame, CommandsPostThroughAnyHttpClient) {
  MemoryClient client("2031");
  // make_unique runs before the assignment destroys the old session, so without this reset two
  // sessions would exist for one engine at the same time.
  session.reset();
  session = std::make_unique<game::net::Session>(engine, client);
  run(dbreq::hof());
  ASSERT_EQ(client.posted.size(), 1u);
  EXPECT_EQ(client.posted[0].url, server.url());
  ASSERT_FALSE(client.posted[0].fields.empty());
  EXPECT_EQ(client.posted[0].fields[0].name, "command");
  EXPECT_EQ(game::variables.this_year, "2031");
  EXPECT_FALSE(error_shown());
  EXPECT_EQ(server.request_count(), 0u);
  session.reset();  // before the client goes
}

// A command runs on the session of the engine whose component started it; another engine's
// session and scene are left alone, and an engine without a session refuses to post.
TEST_F(Frame, EachEngineCommandsUseItsOwnSession) {
  // The order of these declarations matters because locals are destroyed in reverse: the session
  // goes first, then the client and the engine it was given.
  engine::Engine other;
  MemoryClient other_client("2040");
  game::net::Session other_session(other, other_client);
  other.scenes().set_builder([](engine::Scene& s) { s.create("Canvas").add_child("error_layer").hide(); });
  other.scenes().load("Lobby_scene");
  auto& other_caller = other.scenes().active()->create("caller").add_component<Caller>();
  other_caller.start_routine(dbreq::hof());
  other.frame();
  EXPECT_EQ(other_client.posted.size(), 1u);
  EXPECT_EQ(server.request_count(), 0u) << "this engine's transport posted nothing";
  EXPECT_EQ(game::variables.this_year, "2040");

  // game::variables is shared by both engines, so this_year goes from 2040 to 2026 even though the
  // sessions are separate.
  send("2026", dbreq::hof());
  EXPECT_EQ(other_client.posted.size(), 1u) << "the other engine's client saw nothing of it";
  EXPECT_EQ(game::variables.this_year, "2026");

  engine::Engine bare;
  bare.scenes().set_builder([](engine::Scene& s) { s.create("Canvas"); });
  bare.scenes().load("S");
  auto& bare_caller = bare.scenes().active()->create("caller").add_component<Caller>();
  // The exception leaves start_routine itself: the routine runs at once as far as its post, so no
  // frame is needed to see the refusal.
  EXPECT_THROW(bare_caller.start_routine(dbreq::hof()), std::logic_error);
}

}  // namespace
}  // namespace nettest
