// Sign-in on the title scene (server_connect): the stored settings restored, the game-services
// result, the fallback identities of player platforms and the development environment, the
// language asked for, and the two commands it starts.
#include <algorithm>

#include "engine/audio/audio_backend.h"
#include "engine/core/device.h"
#include "engine/core/settings.h"
#include "net/game_services.h"
#include "net_fixture.h"
#include "signin/server_connect.h"
#include "state/variables.h"

namespace nettest {
namespace {

// A game-services client with a fixed answer.
class FakeServices : public game::GameServices {
 public:
  // The two answers are separate because they can disagree: success goes to the callback, while
  // authenticated is what a later question gets.
  FakeServices(bool success, bool authenticated) : success_(success), authenticated_(authenticated) {}
  void activate(bool debug_log) override { activated_with_log = debug_log; }
  // Answers at once, inside the call, so the sign-in code must cope with a callback that runs
  // before authenticate returns.
  void authenticate(std::function<void(bool)> done) override { done(success_); }
  bool authenticated() const override { return authenticated_; }
  std::string user_id() const override { return "gp-77"; }
  std::string user_name() const override { return "Haneul"; }
  // Keeps the argument of activate so that a test can check whether debug logging was asked for.
  bool activated_with_log = false;

 private:
  bool success_, authenticated_;
};

// Plays the title scene from its opening to the end of its requests, with the device, settings and
// services set up by the test beforehand. One engine serves the whole test, so what an earlier
// sign-in stored is there for the next.
class SignIn : public NetTest {
 protected:
  // The fake services are locals of a test and are already gone here, so the engine's pointer to
  // them is cleared before the engine is torn down. The volume is put back because a test may
  // leave it at 0.
  ~SignIn() override {
    game::set_game_services(engine, nullptr);
    engine::audio::set_global_volume(engine, 1.0f);
  }
  // The cast is unchecked and relies on the test engine running with the headless device.
  engine::HeadlessDevice& device() { return static_cast<engine::HeadlessDevice&>(engine.device()); }
  // Opens the title scene with server_connect and runs until its commands are answered.
  std::vector<testing_http::RecordedRequest> sign_in() {
    // The server keeps every request it received, so the count marks where this sign-in begins and
    // lets one test sign in several times.
    const std::size_t before = server.request_count();
    // A default reply is used instead of queued ones because the two commands may arrive in either
    // order, and both can take the same answer.
    server.set_default({200, "2026"});
    open_scene("Start_scene",
               [](engine::Scene& s) { s.create("Main Camera").add_component<game::server_connect>(); });
    run_frames_until_idle();
    auto all = server.requests();
    std::vector<testing_http::RecordedRequest> mine(all.begin() + static_cast<long>(before), all.end());
    // Both are posted at once; they may arrive in either order.
    std::sort(mine.begin(), mine.end(), [](auto& a, auto& b) {
      return std::stoi(field(a, "command")) < std::stoi(field(b, "command"));
    });
    return mine;
  }
  // Returns the first field with that name, or a marker that shows up plainly in a failed
  // comparison.
  static std::string field(const testing_http::RecordedRequest& r, const std::string& name) {
    for (auto& [n, v] : r.fields)
      if (n == name) return v;
    return "<none>";
  }
};

// With no services set, the install id serves as the account id and, after the prefix Gplayer, as
// the nickname. The same holds on all three platforms.
TEST_F(SignIn, APhoneOrDesktopSignsInWithTheInstallId) {
  for (auto platform : {engine::Platform::Desktop, engine::Platform::Android, engine::Platform::IPhone}) {
    device().set_platform(platform);
    const std::string id = device().unique_identifier();
    const auto requests = sign_in();
    // An assertion and not an expectation, because the lines below index into the list.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(fields_text(requests[0]),
              "command=1&gpgs_id=" + id + "&gpgs_nickname=Gplayer" + id + "&lang_code=10&version=zof225");
    EXPECT_EQ(fields_text(requests[1]), "command=15&version=zof225");
    EXPECT_EQ(requests[0].target, "/zof_server.php");
    EXPECT_FALSE(game::variables.is_log);
    EXPECT_TRUE(logged("no game-services account: signing in with this device's install id"))
        << "what happened, in English, with the debug log off";
    EXPECT_FALSE(logged("인증실패")) << "the Korean trace only in the debug log";
  }
  // The id is the install id.
  EXPECT_EQ(device().unique_identifier(), engine::install_id(engine.settings()));
}

// Korean, Japanese and traditional Chinese have codes of their own. Simplified Chinese shares 10
// with English and with any language reported as Other.
TEST_F(SignIn, LanguageAskedFor) {
  const std::pair<engine::SystemLanguage, const char*> cases[] = {
      {engine::SystemLanguage::Korean, "23"},
      {engine::SystemLanguage::Japanese, "22"},
      {engine::SystemLanguage::ChineseTraditional, "6"},
      {engine::SystemLanguage::ChineseSimplified, "10"},
      {engine::SystemLanguage::English, "10"},
      {engine::SystemLanguage::Other, "10"},
  };
  for (auto [language, code] : cases) {
    device().set_language(language);
    const auto requests = sign_in();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(field(requests[0], "lang_code"), code);
  }
}

// The editor signs in with the fixed id and nickname 1. The device is set to Japanese on purpose:
// that would give 22, so the expected 23 shows that the device language is not used here.
TEST_F(SignIn, TheDevelopmentEnvironmentUsesTheTestScript) {
  device().set_platform(engine::Platform::Editor);
  device().set_language(engine::SystemLanguage::Japanese);
  const auto requests = sign_in();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(fields_text(requests[0]), "command=1&gpgs_id=1&gpgs_nickname=1&lang_code=23&version=zof225");
  EXPECT_EQ(requests[0].target, "/zof_server_test.php");
  EXPECT_EQ(requests[1].target, "/zof_server_test.php");
  // The debug log is switched on as part of this sign-in, while the phone and desktop case leaves
  // it off.
  EXPECT_TRUE(game::variables.is_log);
}

// The id and name come from the services instead of the install id, and the log line about the
// install id must be absent.
TEST_F(SignIn, GameServicesAccount) {
  FakeServices signed_in(true, true);
  game::set_game_services(engine, &signed_in);
  device().set_language(engine::SystemLanguage::Korean);
  auto requests = sign_in();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_TRUE(signed_in.activated_with_log);
  EXPECT_EQ(fields_text(requests[0]),
            "command=1&gpgs_id=gp-77&gpgs_nickname=Haneul&lang_code=23&version=zof225");
  EXPECT_TRUE(logged("signed in with the game-services account"));
  EXPECT_FALSE(logged("no game-services account: signing in with this device's install id"));

  // Success without an authenticated user starts nothing.
  FakeServices not_really(true, false);
  // The callback reports success but no user is authenticated. The result is no request at all, so
  // the install id is not used as a fallback in this case.
  game::set_game_services(engine, &not_really);
  EXPECT_TRUE(sign_in().empty());
}

// Covers both directions on one engine: missing keys mean on, and stored zeros are read back at
// the next sign-in.
TEST_F(SignIn, StoredSettingsAreRestored) {
  // A first launch stores nothing and keeps sound and vibration on.
  sign_in();
  EXPECT_EQ(game::variables.is_sound, 1);
  EXPECT_EQ(game::variables.is_vibration, 1);
  // The defaults live only in the variables. Had the first launch written the key, a missing
  // setting could no longer be told from a chosen one.
  EXPECT_FALSE(engine.settings().has_key("is_sound"));
  EXPECT_FLOAT_EQ(engine::audio::global_volume(engine), 1.0f);

  engine.settings().set_int("is_sound", 0);
  engine.settings().set_int("is_vibration", 0);
  sign_in();
  EXPECT_EQ(game::variables.is_sound, 0);
  EXPECT_EQ(game::variables.is_vibration, 0);
  // Sound off works through the global volume, so 0 here shows that the setting reached the audio
  // side and not just the variable.
  EXPECT_FLOAT_EQ(engine::audio::global_volume(engine), 0.0f);
}

// The suffix goes in before the extension of the script name, while scheme, host, port and folder
// stay as they are.
TEST_F(SignIn, TestScriptAddress) {
  EXPECT_EQ(game::test_script_address("https://game.example.com/zof_server.php"),
            "https://game.example.com/zof_server_test.php");
  EXPECT_EQ(game::test_script_address("http://127.0.0.1:8080/api/zof_server.php"),
            "http://127.0.0.1:8080/api/zof_server_test.php");
}

}  // namespace
}  // namespace nettest
