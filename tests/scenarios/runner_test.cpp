// The scenario runner against a small scene: clicks only on usable buttons, actions inside a
// frame, expectations and their messages, the dump, back key, time, quitting, variables and
// the settle hook.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/scenario/runner.h"
#include "engine/core/engine.h"
#include "engine/scenefile/scenefile.h"
#include "engine/ui/register.h"
#include "state/variables.h"

namespace {

using app::scenario::kExitFailed;
using app::scenario::kExitMalformed;
using app::scenario::kExitPassed;

// Records what reaches it.
struct Probe : engine::Component {
  int clicks = 0;
  int backs = 0;
  // Sampled inside the press operation, because by the time run() returns the frame is over and
  // in_frame() could no longer show where the click was delivered.
  bool clicked_in_frame = false;
  // Compared with typed engine::Arg values in the tests, so a 7 that arrived as the text "7" would
  // not match.
  engine::Arg last_arg;
  std::string_view type_name() const override { return "probe"; }
  // The scene JSON and the call steps reach these operations by their exact names, so renaming one
  // here means changing the on_click entries and the scripts too.
  Probe() {
    expose("press", [this] {
      ++clicks;
      clicked_in_frame = engine().in_frame();
    });
    expose("take", [this](const engine::Arg& a) { last_arg = a; });
    // Asks for a scene that the fixture's builder refuses with an exception, which lets a test see
    // how a failure inside an operation is reported.
    expose("leave", [this] { engine().scenes().load("Nowhere_scene"); });
    expose("quit", [this] { engine().device().quit(); });
  }
  // A negative value turns the reveal off. Scenes without a "Canvas/panel" have to leave it
  // negative, since update() uses the result of the lookup directly.
  double reveal_panel_at_s = -1;  // shows "Canvas/panel" from this game time on
  void update() override {
    // Adds up the key state of every update, so one press that stayed visible for a second frame
    // would be counted twice.
    backs += engine().input().back_pressed();
    // There is no latch: once the time is reached the panel is shown again in each update. The
    // wait test relies on this when it waits in vain for the panel to become hidden.
    if (reveal_panel_at_s >= 0 && engine().clock().time_since_start() >= reveal_panel_at_s)
      engine().scenes().find_path("Canvas/panel")->set_shown(true);
  }
};

// A second component, so that the dump's list of components shows their order.
struct Marker : engine::Component {
  std::string_view type_name() const override { return "marker"; }
};

// Holds eight objects, a number the dump test checks. The buttons cover the cases a click must
// tell apart: "go" is usable, "off" is not interactable, and "inner" is wired to the same press
// operation as "go" but sits in a hidden panel. A new object here also changes the expected dump
// size.
constexpr const char* kScene = R"({"objects": [
  {"name": "Main Camera", "components": [{"type": "probe"}, {"type": "marker"}]},
  {"name": "Canvas", "rect": {"anchor_min": [0, 0], "anchor_max": [1, 1], "size": [0, 0]}, "canvas": {},
   "children": [
     {"name": "title", "rect": {"size": [400, 80]}, "text": {"text": "Hello sea", "color": [1, 0.5, 0, 1]}},
     {"name": "go", "rect": {"size": [200, 80]}, "image": {"sprite": "ui/button", "fill_amount": 0.25},
      "button": {"on_click": {"target": "Main Camera", "component": "probe", "operation": "press"}}},
     {"name": "off", "rect": {"size": [200, 80]}, "button": {"interactable": false}},
     {"name": "panel", "shown": false, "rect": {"size": [300, 300]},
      "children": [{"name": "inner", "rect": {"size": [100, 100]},
                    "button": {"on_click": {"target": "Main Camera", "component": "probe", "operation": "press"}}}]},
     {"name": "Scroll View", "rect": {"size": [300, 300]}}
   ]}
]})";

// Members are destroyed in reverse order, so the runner goes first, before the streams it was
// given pointers to and the engine it drives. Keep it declared last. The registry likewise
// outlives the engine, whose scene builder refers to it.
struct RunnerTest : ::testing::Test {
  engine::ComponentRegistry registry;
  engine::Engine engine;
  std::ostringstream out, err;
  int settles = 0;
  std::unique_ptr<app::scenario::ScenarioRunner> runner;

  // The order matters: the component types are registered and the builder is set before load(),
  // because loading runs the builder, which needs both. No frame runs here, so each test starts
  // with a frame count of zero.
  void SetUp() override {
    // The variables are global and outlive a test, so they are reset before and after each one.
    // Some tests also expect the reset values themselves, such as lang_type -1 and an absent
    // nickname.
    game::reset_variables();
    engine::ui::register_components(registry);
    registry.add<Probe>("probe");
    registry.add<Marker>("marker");
    engine.scenes().set_builder([this](engine::Scene& s) {
      // Any other scene name fails loudly here. The message text is checked by the test that tries
      // to leave for "Nowhere_scene".
      if (s.name() != "Test") throw std::runtime_error("no scene named \"" + s.name() + "\"");
      engine::scenefile::build_scene(engine, s, kScene, "Test.json", registry);
    });
    engine.scenes().load("Test");
    app::scenario::RunnerOptions options;
    options.script_name = "t.scenario";
    // Counts calls of the settle hook. The tests expect one call per frame, so this also tells how
    // many frames a script ran.
    options.settle = [this] { ++settles; };
    options.out = &out;
    options.err = &err;
    runner = std::make_unique<app::scenario::ScenarioRunner>(engine, std::move(options));
  }
  void TearDown() override { game::reset_variables(); }
  // Looks the probe up afresh in the active scene on each call, so it still works after a test
  // loads a different scene. That scene must have a "Main Camera" with a probe, as the result is
  // dereferenced unchecked.
  Probe& probe() { return *engine.scenes().find_path("Main Camera")->get_component<Probe>(); }
  // Scene, clock, variables and both streams carry over from one run to the next. A test that
  // searches for a message again has to clear err first, or it may match text from an earlier run.
  int run(std::string_view script) { return runner->run_text(script); }
};

TEST_F(RunnerTest, ClicksAShownInteractableButtonInsideAFrame) {
  EXPECT_EQ(run("click Canvas/go\nclick Canvas/go\n"), kExitPassed) << err.str();
  EXPECT_EQ(probe().clicks, 2);
  EXPECT_TRUE(probe().clicked_in_frame);
  // Two clicks give two settles: each click step takes exactly one frame of its own.
  EXPECT_EQ(settles, 2);
}

TEST_F(RunnerTest, RefusesClicksAPlayerCouldNotMake) {
  struct Case {
    const char* path;
    const char* found;
  };
  const Case cases[] = {
      {"Canvas/off", "found:    the button is not interactable"},
      {"Canvas/panel/inner", "found:    the button is hidden (Canvas/panel is hidden)"},
      {"Canvas/title", "found:    the object has no button"},
      {"Canvas/nothing", "found:    no object at Canvas/nothing"},
  };
  for (const Case& c : cases) {
    // Without clearing, a message left by the previous case could satisfy the searches below.
    err.str("");
    EXPECT_EQ(run(std::string("frames 1\nclick ") + c.path + "\n"), kExitFailed) << c.path;
    EXPECT_NE(err.str().find(std::string("t.scenario:2: step failed: click ") + c.path), std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find(c.found), std::string::npos) << err.str();
  }
  // "inner" is wired to press, so a refusal that still delivered the click would show up here.
  EXPECT_EQ(probe().clicks, 0);
}

TEST_F(RunnerTest, AFailedExpectationStopsTheRunAndSaysWhatWasExpectedAndFound) {
  EXPECT_EQ(run("expect text Canvas/title Hello sea\n"
                "# next one fails\n"
                "expect text Canvas/title Hello land\n"
                "click Canvas/go\n"),
            kExitFailed);
  EXPECT_EQ(err.str(),
            "t.scenario:3: step failed: expect text Canvas/title Hello land\n"
            "  expected: Canvas/title showing the text \"Hello land\"\n"
            "  found:    the text \"Hello sea\"\n");
  EXPECT_EQ(probe().clicks, 0);  // nothing after the failure ran
}

TEST_F(RunnerTest, ExpectationsOfVisibilitySceneAndVariables) {
  // "inner" is expected hidden although only its parent has the shown flag off, so visibility
  // takes the ancestors into account. The value after a variable's name is the rest of the line,
  // so an unquoted Old Salt matches what the quoted set stored.
  EXPECT_EQ(run("expect shown Canvas/go\n"
                "expect hidden Canvas/panel\n"
                "expect hidden Canvas/panel/inner\n"
                "expect shown \"Canvas/Scroll View\"\n"
                "expect scene Test\n"
                "expect var lang_type -1\n"
                "expect var nickname (absent)\n"
                "set lang_type 22\n"
                "set nickname \"Old Salt\"\n"
                "expect var lang_type 22\n"
                "expect var nickname Old Salt\n"),
            kExitPassed)
      << err.str();
  // Reads the global directly, so set and expect var cannot merely agree with each other on some
  // copy.
  EXPECT_EQ(game::variables.lang_type, 22);

  // These lines run one by one on the state left by the script above, which is why lang_type is
  // found as "22". A missing object fails expect hidden too: it counts as not found, not as
  // hidden. A set whose text does not convert to the variable's type is a failed step, not a
  // malformed script.
  const std::pair<const char*, const char*> failing[] = {
      {"expect shown Canvas/panel/inner", "found:    hidden (Canvas/panel is hidden)"},
      {"expect hidden Canvas/go", "found:    shown"},
      {"expect hidden Canvas/gone", "found:    no object at Canvas/gone"},
      {"expect scene Lobby_scene", "found:    the scene \"Test\""},
      {"expect var lang_type 10", "found:    lang_type = \"22\""},
      {"expect var user_index 7", "found:    user_index = (absent)"},
      {"set lang_type ten", "does not convert"},
      {"expect text Canvas/go Go", "found:    the object has no text"},
  };
  for (auto [line, found] : failing) {
    err.str("");
    EXPECT_EQ(run(line), kExitFailed) << line;
    EXPECT_NE(err.str().find(found), std::string::npos) << line << "\n" << err.str();
  }
}

TEST_F(RunnerTest, DumpsEveryObjectWithTheKeysOfItsWidgets) {
  ASSERT_EQ(run("dump\n"), kExitPassed) << err.str();
  // Keyed by path, so the lines can be checked in any order. Two objects with the same path would
  // collapse into one entry and make the count below fall short.
  std::map<std::string, nlohmann::json> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) {
    // parse() throws on text that is not JSON, so each line of the dump has to be a complete
    // document by itself.
    auto j = nlohmann::json::parse(line);
    lines[j.at("path").get<std::string>()] = j;
  }
  EXPECT_EQ(lines.size(), 8u);
  // Whole-object equality also rejects extra keys: an object without widgets must not carry text
  // or color. JSON object keys compare in any order, but the components array does not, so probe
  // has to come before marker.
  EXPECT_EQ(
      lines["Main Camera"],
      nlohmann::json::parse(R"({"path": "Main Camera", "shown": true, "components": ["probe", "marker"]})"));
  EXPECT_EQ(lines["Canvas/title"],
            nlohmann::json::parse(
                R"({"path": "Canvas/title", "shown": true, "components": ["RectTransform", "Text"],
                                      "text": "Hello sea", "color": [1, 0.5, 0, 1]})"));
  // The scene gives this image no color, so the opaque white expected here is the default. The
  // fill of 0.25 is exact in binary and can be compared directly.
  EXPECT_EQ(lines["Canvas/go"], nlohmann::json::parse(R"({"path": "Canvas/go", "shown": true,
                                      "components": ["RectTransform", "Image", "Button"],
                                      "sprite": "ui/button", "fill": 0.25, "color": [1, 1, 1, 1],
                                      "interactable": true})"));
  EXPECT_EQ(lines["Canvas/off"]["interactable"], false);
  EXPECT_EQ(lines["Canvas/panel/inner"]["shown"], false);
  // The two flags are independent: this button is hidden by its parent, yet still reports its own
  // interactable state as true.
  EXPECT_EQ(lines["Canvas/panel/inner"]["interactable"], true);
}

TEST_F(RunnerTest, DumpsEveryGameStateFieldWithItsJsonType) {
  game::variables.lang_type = 22;
  game::variables.is_popup = true;
  // 1.1 has no exact binary form. Widened to a double, the float would print as roughly
  // 1.10000002, and the dump must give 1.1 instead.
  game::variables.rank_bonus = 1.1f;
  game::variables.nickname = "Old \"Salt\"";
  // The last element contains a comma, so joining and splitting the list on commas would give four
  // elements instead of three.
  game::variables.owned_float = {"3", "0", "a,b"};
  game::variables.fish12_catch_rate[1] = 0.25f;
  game::variables.maillist.resize(2);
  ASSERT_EQ(run("dump vars\n"), kExitPassed) << err.str();
  const std::string text = out.str();
  ASSERT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << "one line";
  const auto line = nlohmann::json::parse(text);
  ASSERT_EQ(line.size(), 1u);
  const auto& vars = line.at("vars");
  // Ties the dump to the list of variable names, so a field known there but left out of the dump
  // fails here without this test naming it.
  EXPECT_EQ(vars.size(), game::variable_names().size());
  EXPECT_EQ(vars.at("lang_type"), 22);
  EXPECT_EQ(vars.at("is_popup"), true);
  EXPECT_EQ(vars.at("rank_bonus").dump(), "1.1") << "a float prints as its shortest text";
  EXPECT_EQ(vars.at("nickname"), "Old \"Salt\"");
  EXPECT_TRUE(vars.at("user_index").is_null()) << "an absent text";
  EXPECT_EQ(vars.at("version"), "zof225");
  EXPECT_EQ(vars.at("owned_float"), nlohmann::json::parse(R"(["3", "0", "a,b"])"));
  EXPECT_EQ(vars.at("owned_rod"), nlohmann::json::array());
  EXPECT_EQ(vars.at("fish12_catch_rate").size(), 12u);
  EXPECT_EQ(vars.at("fish12_catch_rate")[1], 0.25);
  EXPECT_EQ(vars.at("maillist"), 2) << "a list of records by its length";
}

TEST_F(RunnerTest, ScreenshotsNeedAWindowAndReportWhatTheyWrote) {
  // The runner from SetUp has no screenshot callback, and that alone is what makes the step fail
  // as a headless run.
  EXPECT_EQ(run("screenshot title.png\n"), kExitFailed);
  EXPECT_NE(
      err.str().find("found:    a headless run, which draws nothing; run the script without --headless"),
      std::string::npos)
      << err.str();

  std::vector<std::string> written;
  app::scenario::RunnerOptions options;
  options.script_name = "w.scenario";
  options.out = &out;
  options.err = &err;
  // The callback gets the file name as written in the script, without its quotes. The text it
  // returns appears in brackets in the report, here (720x1280). An exception from it becomes a
  // failed step whose message is the "found" part.
  options.screenshot = [&](const std::string& file) -> std::string {
    if (file == "full/disk.png")
      throw std::runtime_error("cannot write full/disk.png: No space left on device");
    written.push_back(file);
    return "720x1280";
  };
  // Destroys the first runner before the second is built. Assigning alone would construct the new
  // one while the old one still held the same engine.
  runner.reset();
  runner = std::make_unique<app::scenario::ScenarioRunner>(engine, std::move(options));
  err.str("");
  EXPECT_EQ(run("frames 1\nscreenshot \"shots/title ready.png\"\n"), kExitPassed) << err.str();
  EXPECT_EQ(written, std::vector<std::string>{"shots/title ready.png"});
  EXPECT_NE(err.str().find("w.scenario:2: screenshot shots/title ready.png (720x1280)"), std::string::npos)
      << err.str();
  EXPECT_EQ(run("screenshot full/disk.png\n"), kExitFailed);
  EXPECT_NE(err.str().find("found:    cannot write full/disk.png: No space left on device"),
            std::string::npos)
      << err.str();
}

TEST_F(RunnerTest, TypesIntoInputFieldsAndSelectsDropDownOptionsAsAPlayerWould) {
  // The character limit of 8 is exactly the length of "Old Salt", space included, so the typed
  // text must arrive uncut. Both controls report to the probe's take operation, which shows what
  // value each event carried.
  constexpr const char* kFormScene = R"({"objects": [
    {"name": "Main Camera", "components": [{"type": "probe"}]},
    {"name": "Canvas", "rect": {"anchor_min": [0, 0], "anchor_max": [1, 1], "size": [0, 0]}, "canvas": {},
     "children": [
       {"name": "nickname", "rect": {"size": [300, 60]},
        "input_field": {"character_limit": 8,
                        "on_end_edit": {"target": "Main Camera", "component": "probe", "operation": "take"}}},
       {"name": "locked", "rect": {"size": [300, 60]}, "input_field": {"interactable": false}},
       {"name": "language", "rect": {"size": [300, 60]},
        "dropdown": {"options": ["KO", "JA", "EN"],
                     "on_value_changed": {"target": "Main Camera", "component": "probe", "operation": "take"}},
        "children": [{"name": "Label", "rect": {}, "text": {}}]}
     ]}
  ]})";
  // Replaces the fixture's builder, which would throw for any name but "Test".
  engine.scenes().set_builder([this](engine::Scene& s) {
    engine::scenefile::build_scene(engine, s, kFormScene, "Form.json", registry);
  });
  engine.scenes().load("Form");

  EXPECT_EQ(run("type Canvas/nickname \"Old Salt\"\n"
                "expect text Canvas/nickname Old Salt\n"),
            kExitPassed)
      << err.str();
  EXPECT_EQ(probe().last_arg, engine::Arg(std::string("Old Salt")));
  // Indices start at zero, so 2 picks the third option, EN. The event carries the index as an
  // integer, not the option's text.
  EXPECT_EQ(run("select Canvas/language 2\nexpect text Canvas/language EN\n"), kExitPassed) << err.str();
  EXPECT_EQ(probe().last_arg, engine::Arg(2));

  // Index 3 is the first one past the end of the three options. The two steps aimed at the wrong
  // kind of widget show that type and select do not accept each other's controls.
  const std::pair<const char*, const char*> refused[] = {
      {"type Canvas/locked x", "found:    the input field is not interactable"},
      {"type Canvas/language x", "found:    the object has no input field"},
      {"select Canvas/language 3", "found:    3 options"},
      {"select Canvas/nickname 0", "found:    the object has no drop-down"},
  };
  for (auto [line, found] : refused) {
    err.str("");
    EXPECT_EQ(run(line), kExitFailed) << line;
    EXPECT_NE(err.str().find(found), std::string::npos) << line << "\n" << err.str();
  }
  EXPECT_EQ(probe().last_arg, engine::Arg(2)) << "a refused step reaches no control";
}

TEST_F(RunnerTest, TheBackKeyReachesTheFrameItIsPressedIn) {
  // The frames before and after the press would reveal a key that arrived early or stayed down:
  // the probe adds up every update, and the total must be exactly 1.
  EXPECT_EQ(run("frames 2\npress back\nframes 2\n"), kExitPassed);
  EXPECT_EQ(probe().backs, 1);
}

TEST_F(RunnerTest, SecondsAndFramesAdvanceTheVirtualClock) {
  // The first frame runs at time 0, and each later one adds 1/30 s. One frame plus 2 s is 1 + 60 =
  // 61 frames, and the clock stands at 60/30 = 2.0.
  ASSERT_EQ(run("frames 1\nseconds 2\n"), kExitPassed);
  EXPECT_NEAR(engine.clock().time_since_start(), 2.0, 1e-6);
  EXPECT_EQ(engine.clock().frame_count(), 61u);
  // 30 frames add 1 s and the half second adds 15 frames, so the clock goes from 2.0 to 3.5.
  ASSERT_EQ(run("frames 30\nseconds 0.5\n"), kExitPassed);
  EXPECT_NEAR(engine.clock().time_since_start(), 3.5, 1e-6);
  EXPECT_EQ(settles, 61 + 30 + 15);
}

TEST_F(RunnerTest, WaitRunsFramesUntilTheExpectationHoldsOrItsTimeIsUp) {
  probe().reveal_panel_at_s = 1.0;
  // A wait of 0 passes when the expectation already holds. The second wait has 3 s to spend but
  // must end at about 1 s, when the probe shows the panel; the tolerance is one and a half frames.
  ASSERT_EQ(run("wait 0 shown Canvas/go\nwait 3 shown Canvas/panel\n"), kExitPassed) << err.str();
  EXPECT_NEAR(engine.clock().time_since_start(), 1.0, 1.5 / 30);  // stopped once it held

  // The probe keeps the panel shown, so this wait uses up its whole 0.5 s, taking the clock from
  // about 1.0 to 1.5. It then fails like any other step, and the click after it does not run.
  EXPECT_EQ(run("wait 0.5 hidden Canvas/panel\nclick Canvas/go\n"), kExitFailed);
  EXPECT_NE(err.str().find("t.scenario:1: step failed: wait 0.5 hidden Canvas/panel\n"
                           "  expected: Canvas/panel hidden within 0.5 s\n"
                           "  found:    shown"),
            std::string::npos)
      << err.str();
  EXPECT_NEAR(engine.clock().time_since_start(), 1.5, 1.5 / 30);
  EXPECT_EQ(probe().clicks, 0);
}

TEST_F(RunnerTest, CallPassesItsArgumentAndReportsWhatIsMissing) {
  // An unquoted 7 is passed as an integer, while the quoted a:3 below arrives as a string.
  EXPECT_EQ(run("call \"Main Camera\" probe take 7\n"), kExitPassed) << err.str();
  EXPECT_EQ(probe().last_arg, engine::Arg(7));
  EXPECT_EQ(run("call \"Main Camera\" probe take \"a:3\"\n"), kExitPassed);
  EXPECT_EQ(probe().last_arg, engine::Arg(std::string("a:3")));
  EXPECT_EQ(run("call \"Main Camera\" probe fly\n"), kExitFailed);
  EXPECT_NE(err.str().find("the component has no operation \"fly\""), std::string::npos) << err.str();
  EXPECT_EQ(run("call \"Main Camera\" nothing take\n"), kExitFailed);
  EXPECT_NE(err.str().find("the object has no component \"nothing\""), std::string::npos) << err.str();
}

TEST_F(RunnerTest, AnUnknownSceneIsAClearFailureAndTheSceneStays) {
  EXPECT_EQ(run("call \"Main Camera\" probe leave\nexpect scene Test\n"), kExitFailed);
  EXPECT_NE(err.str().find("t.scenario:1: step failed"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("no scene named \"Nowhere_scene\""), std::string::npos) << err.str();
  EXPECT_EQ(engine.scenes().active_name(), "Test");
}

TEST_F(RunnerTest, StepsAfterTheGameQuitFail) {
  // The step that quits still passes. The quit state stays in the engine, so a later script on it
  // fails at its first step.
  EXPECT_EQ(run("call \"Main Camera\" probe quit\n"), kExitPassed);
  EXPECT_EQ(run("frames 1\n"), kExitFailed);
  EXPECT_NE(err.str().find("found:    the game has quit"), std::string::npos) << err.str();
}

TEST_F(RunnerTest, AMalformedScriptRunsNothing) {
  // The first line is a valid click that would count, so zero clicks prove the whole script is
  // parsed before any step runs. Malformed scripts also have their own exit code, distinct from a
  // failed step.
  EXPECT_EQ(run("click Canvas/go\nfrmaes 3\n"), kExitMalformed);
  EXPECT_EQ(probe().clicks, 0);
  EXPECT_NE(err.str().find("t.scenario:2: malformed step: unknown step \"frmaes\""), std::string::npos)
      << err.str();
}

}  // namespace
