// The scenario script parser: every step's form, quoting, comments, and the errors a
// malformed line gets (with its line number).
#include <gtest/gtest.h>

#include "app/scenario/script.h"

namespace {

using app::scenario::parse_script;
using app::scenario::ScriptError;
using app::scenario::Step;
using app::scenario::StepKind;

// The size check does not stop the test, so an empty result returns a default Step instead of
// calling front() on an empty vector, which would be undefined.
Step only_step(std::string_view text) {
  auto steps = parse_script(text);
  EXPECT_EQ(steps.size(), 1u) << text;
  return steps.empty() ? Step{} : steps.front();
}

TEST(ScriptParser, ReadsEveryStep) {
  const auto steps = parse_script(
      "# the title\n"
      "\n"
      "frames 3\n"
      "seconds 1.5\n"
      "click Canvas/start_btn\n"
      "press back\n"
      "type Canvas/setting/input_nickname Sea Wolf\n"
      "select Canvas/setting/list_language 2\n"
      "call \"Main Camera\" touch_to_play start_func\n"
      "set lang_type 10\n"
      "expect shown Canvas/loading_string\n"
      "expect hidden Canvas/start_btn\n"
      "expect text Canvas/start_btn/start_string <color=#FFFF00>Touch to start</color>\n"
      "expect var nickname (absent)\n"
      "expect scene Start_scene\n"
      "   dump\n"
      "dump vars\n"
      "screenshot shots/title ready.png\n");
  // An assertion rather than an expectation, since the checks below index the vector and must not
  // run past its end.
  ASSERT_EQ(steps.size(), 16u);
  EXPECT_EQ(steps[0].kind, StepKind::Frames);
  EXPECT_EQ(steps[0].count, 3);
  EXPECT_EQ(steps[0].line, 3);
  EXPECT_EQ(steps[1].kind, StepKind::Seconds);
  EXPECT_DOUBLE_EQ(steps[1].seconds, 1.5);
  EXPECT_EQ(steps[2].kind, StepKind::Click);
  EXPECT_EQ(steps[2].path, "Canvas/start_btn");
  EXPECT_EQ(steps[3].kind, StepKind::PressBack);
  EXPECT_EQ(steps[4].kind, StepKind::Type);
  // The text is the rest of the line, so a space needs no quotes here, unlike in a path.
  EXPECT_EQ(steps[4].text, "Sea Wolf");
  EXPECT_EQ(steps[5].kind, StepKind::Select);
  // The same count field holds the frames of a frames step, the index of a select and, further
  // down, the number of children.
  EXPECT_EQ(steps[5].count, 2);
  EXPECT_EQ(steps[6].kind, StepKind::Call);
  // A call spreads over four fields: the object in path, the component in name, then operation and
  // arg. With no argument written, arg holds monostate, which is distinct from an empty string.
  EXPECT_EQ(steps[6].path, "Main Camera");
  EXPECT_EQ(steps[6].name, "touch_to_play");
  EXPECT_EQ(steps[6].operation, "start_func");
  EXPECT_TRUE(std::holds_alternative<std::monostate>(steps[6].arg));
  EXPECT_EQ(steps[7].kind, StepKind::Set);
  EXPECT_EQ(steps[7].name, "lang_type");
  // The value stays text at this stage; converting it to the variable's type is left to the run.
  EXPECT_EQ(steps[7].text, "10");
  EXPECT_EQ(steps[8].kind, StepKind::ExpectShown);
  EXPECT_EQ(steps[9].kind, StepKind::ExpectHidden);
  EXPECT_EQ(steps[10].kind, StepKind::ExpectText);
  // A # starts a comment only at the beginning of a line, so color tags inside a text survive.
  EXPECT_EQ(steps[10].text, "<color=#FFFF00>Touch to start</color>");
  EXPECT_EQ(steps[11].kind, StepKind::ExpectVar);
  EXPECT_EQ(steps[11].text, "(absent)");
  EXPECT_EQ(steps[12].kind, StepKind::ExpectScene);
  EXPECT_EQ(steps[12].name, "Start_scene");
  EXPECT_EQ(steps[13].kind, StepKind::Dump);
  EXPECT_EQ(steps[13].line, 16);
  // The source kept for messages has lost the indentation of the script line.
  EXPECT_EQ(steps[13].source, "dump");
  EXPECT_EQ(steps[14].kind, StepKind::DumpVars);
  EXPECT_EQ(steps[15].kind, StepKind::Screenshot);
  EXPECT_EQ(steps[15].text, "shots/title ready.png");
}

TEST(ScriptParser, ReadsTheWidgetAndAddressExpectations) {
  const auto steps = parse_script(
      "expect interactable Canvas/go_main_btn\n"
      "expect disabled Canvas/go_main_btn\n"
      "expect sprite Canvas/my_flag flag/KR\n"
      "expect url mailto:help@example.com?subject=a%20b\n");
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(steps[0].kind, StepKind::ExpectInteractable);
  EXPECT_EQ(steps[0].path, "Canvas/go_main_btn");
  EXPECT_EQ(steps[1].kind, StepKind::ExpectDisabled);
  EXPECT_EQ(steps[2].kind, StepKind::ExpectSprite);
  EXPECT_EQ(steps[2].path, "Canvas/my_flag");
  EXPECT_EQ(steps[2].text, "flag/KR");
  EXPECT_EQ(steps[3].kind, StepKind::ExpectUrl);
  // The address is kept exactly as written: %20 is not decoded.
  EXPECT_EQ(steps[3].text, "mailto:help@example.com?subject=a%20b");
}

TEST(ScriptParser, QuotesKeepSpacesAndEscapes) {
  EXPECT_EQ(only_step("click \"Canvas/Scroll View/Content/a:1\"").path, "Canvas/Scroll View/Content/a:1");
  // Quotes are the way to keep spaces at the ends, since unquoted text loses its trailing ones, as
  // the last case shows.
  EXPECT_EQ(only_step("expect text Canvas/t \"  padded  \"").text, "  padded  ");
  // An empty text is a valid expectation, but it has to be written as a pair of quotes; leaving it
  // out is an error.
  EXPECT_EQ(only_step("expect text Canvas/t \"\"").text, "");
  // Quotes only delimit when the text begins with one. Further inside they are ordinary
  // characters.
  EXPECT_EQ(only_step("expect text Canvas/t say \"hi\" now").text, "say \"hi\" now");
  // After C++ unescaping the script reads "a \"b\" \\c", so this covers both escapes, the quote
  // and the backslash.
  EXPECT_EQ(only_step("set nickname \"a \\\"b\\\" \\\\c\"").text, "a \"b\" \\c");
  EXPECT_EQ(only_step("expect text Canvas/t trailing spaces   \r").text, "trailing spaces");
}

TEST(ScriptParser, CallArgumentsTakeTheirType) {
  // Arg equality includes the held type, so these cases check the choice of type as well as the
  // value. A token that is not wholly a number or a boolean, such as a:3, becomes a string, and
  // quoting forces a string even for "3".
  EXPECT_EQ(only_step("call A c op 3").arg, engine::Arg(3));
  EXPECT_EQ(only_step("call A c op -2").arg, engine::Arg(-2));
  EXPECT_EQ(only_step("call A c op true").arg, engine::Arg(true));
  EXPECT_EQ(only_step("call A c op false").arg, engine::Arg(false));
  EXPECT_EQ(only_step("call A c op 0.5").arg, engine::Arg(0.5f));
  EXPECT_EQ(only_step("call A c op a:3").arg, engine::Arg(std::string("a:3")));
  EXPECT_EQ(only_step("call A c op \"3\"").arg, engine::Arg(std::string("3")));
}

TEST(ScriptParser, CrlfLinesAndCommentsAreHandled) {
  const auto steps = parse_script("# c\r\nframes 1\r\n\r\n  # indented comment\r\ndump\r\n");
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].line, 2);
  EXPECT_EQ(steps[1].line, 5);
}

TEST(ScriptParser, ReadsTheWidgetExpectations) {
  const auto steps = parse_script(
      "expect absent \"Canvas/Scroll View/Viewport/Content/a:0\"\n"
      "expect interactable Canvas/Buy_btn\n"
      "expect disabled Canvas/combine_btn\n"
      "expect children Canvas/Content 10\n"
      "expect color Canvas/Button0 1 0.7 0 0.58\n");
  ASSERT_EQ(steps.size(), 5u);
  EXPECT_EQ(steps[0].kind, StepKind::ExpectAbsent);
  EXPECT_EQ(steps[0].path, "Canvas/Scroll View/Viewport/Content/a:0");
  EXPECT_EQ(steps[1].kind, StepKind::ExpectInteractable);
  EXPECT_EQ(steps[2].kind, StepKind::ExpectDisabled);
  EXPECT_EQ(steps[3].kind, StepKind::ExpectChildren);
  EXPECT_EQ(steps[3].count, 10);
  EXPECT_EQ(steps[4].kind, StepKind::ExpectColor);
  EXPECT_EQ(steps[4].path, "Canvas/Button0");
  // The four color numbers stay together as one text, although the parser does check that there
  // are exactly four of them, as the malformed cases show.
  EXPECT_EQ(steps[4].text, "1 0.7 0 0.58");
}

TEST(ScriptParser, MalformedLinesNameTheLineAndTheProblem) {
  struct Case {
    const char* line;
    const char* message_part;
  };
  // Several cases sit on a boundary: "nan" reads as a number in many parsers but is refused, an
  // unquoted space splits a path in two, and a closing quote must end its word. In "wait shown
  // Canvas" the word shown stands where the seconds belong, so the complaint is about seconds.
  // Expectations after wait get the same messages as after expect.
  const Case cases[] = {
      {"fly away", "unknown step \"fly\""},
      {"frames", "missing the number of frames"},
      {"frames three", "whole number"},
      {"frames -1", "whole number"},
      {"frames 2 3", "unexpected \"3\""},
      {"seconds soon", "seconds must be a number"},
      {"seconds -1", "seconds must be a number"},
      {"seconds nan", "seconds must be a number"},
      {"click", "missing an object PATH"},
      {"click Scroll View/Content", "unexpected \"View/Content\""},
      {"click \"Canvas/open", "no closing quote"},
      {"click \"Canvas\"x", "closing quote"},
      {"press home", "only the back key"},
      {"press", "missing the key"},
      {"type Canvas/input", "missing the TEXT"},
      {"select Canvas/list", "missing the INDEX"},
      {"select Canvas/list first", "whole number"},
      {"call Canvas/x comp", "missing an OPERATION"},
      {"call Canvas/x comp op 1 2", "unexpected \"2\""},
      {"set lang_type", "missing the VALUE"},
      {"expect", "missing what to expect"},
      {"expect visible Canvas", "unknown expectation \"visible\""},
      {"expect text Canvas/t", "missing the expected TEXT"},
      {"expect var lang_type", "missing the expected VALUE"},
      {"expect scene", "missing a scene NAME"},
      {"expect disabled Canvas/a b", "unexpected \"b\""},
      {"expect sprite Canvas/flag", "missing the expected picture NAME"},
      {"expect url", "missing the expected ADDRESS"},
      {"expect children Canvas", "missing the number of children"},
      {"expect children Canvas many", "whole number"},
      {"expect color Canvas 1 1 1", "four numbers"},
      {"wait shown Canvas", "seconds must be a number"},
      {"wait 5", "missing what to expect"},
      {"wait 5 visible Canvas", "unknown expectation \"visible\""},
      {"expect color Canvas 1 1 1 1 1", "four numbers"},
      {"expect color Canvas red", "four numbers"},
      {"expect absent", "missing an object PATH"},
      {"dump now", "unknown dump \"now\""},
      {"dump vars now", "unexpected \"now\""},
      {"screenshot", "missing the FILE"},
  };
  for (const Case& c : cases) {
    try {
      parse_script(std::string("frames 1\n\n") + c.line + "\nframes 1\n");
      // Records the failure without leaving the loop, so one accepted line does not hide the
      // results of the others.
      ADD_FAILURE() << "accepted: " << c.line;
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.line(), 3) << c.line;
      EXPECT_NE(std::string(e.what()).find(c.message_part), std::string::npos)
          << c.line << " -> " << e.what();
    }
  }
}

TEST(ScriptParser, UnknownVariablesAreRefusedWithAChecker) {
  // The checker is optional: the other tests parse without one, and then variable names are not
  // checked. With it, a misspelt name is refused while parsing, both in set and in expect var.
  const auto known = [](std::string_view name) { return name == "lang_type"; };
  EXPECT_NO_THROW(parse_script("set lang_type 10\nexpect var lang_type 10\n", known));
  for (const char* line : {"set lang_typo 10", "expect var lang_typo 10"}) {
    try {
      parse_script(line, known);
      ADD_FAILURE() << "accepted: " << line;
    } catch (const ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find("no game-state variable named \"lang_typo\""), std::string::npos);
    }
  }
}

}  // namespace
