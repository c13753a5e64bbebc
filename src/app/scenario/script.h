// Scenario scripts: one step a line ("frames 3", "click Canvas/start_btn", "expect scene
// Lobby_scene", "wait 20 shown Canvas/pop_success"); blank lines and lines starting with "#" are comments. A
// word with spaces is written in double quotes ("Main Camera/now_location"), with \" and \\ inside.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/arg.h"

namespace app::scenario {

enum class StepKind {
  Frames,              // frames N
  Seconds,             // seconds S
  Click,               // click PATH
  PressBack,           // press back
  Type,                // type PATH TEXT
  Select,              // select PATH INDEX
  Call,                // call PATH COMPONENT OPERATION [ARG]
  Set,                 // set VARIABLE VALUE
  ExpectShown,         // expect shown PATH
  ExpectHidden,        // expect hidden PATH
  ExpectText,          // expect text PATH TEXT
  ExpectVar,           // expect var VARIABLE VALUE ("(absent)" for no value)
  ExpectScene,         // expect scene NAME
  ExpectAbsent,        // expect absent PATH
  ExpectInteractable,  // expect interactable PATH
  ExpectDisabled,      // expect disabled PATH
  ExpectChildren,      // expect children PATH N
  ExpectColor,         // expect color PATH R G B A
  ExpectSprite,        // expect sprite PATH NAME
  ExpectUrl,           // expect url ADDRESS (the last address the game asked the device to open)
  Dump,                // dump
  DumpVars,            // dump vars
  Screenshot,          // screenshot FILE
};

// The value `expect var` takes to mean "absent" (an absent text or an empty list).
inline constexpr std::string_view kAbsentValue = "(absent)";

struct Step {
  int line = 0;        // 1-based line number in the script
  std::string source;  // the line as written
  StepKind kind = StepKind::Dump;
  std::string path;       // object path (click, type, select, call, expect shown/hidden/text)
  std::string name;       // component (call), variable (set, expect var), scene (expect scene)
  std::string operation;  // call
  std::string text;       // type, set, expect text, expect var, screenshot (the file)
  engine::Arg arg;        // call (empty when not given)
  long count = 0;         // frames, select
  double seconds = 0;     // seconds
  // wait S EXPECTATION: an expectation that may come true within this many seconds of game
  // time (frames run until it holds); negative for an expectation checked at once.
  double wait_seconds = -1;
};

// A malformed line: its number and what is wrong with it.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& message);
  int line() const { return line_; }

 private:
  int line_;
};

// Tells whether a game-state variable of that name exists (checked for set / expect var).
using VariableCheck = std::function<bool(std::string_view name)>;

// Parses a whole script; throws ScriptError at the first malformed line.
std::vector<Step> parse_script(std::string_view text, const VariableCheck& is_variable = {});

// The argument of `call`: a quoted word is text; otherwise an integer, "true"/"false", a
// decimal number, or else text.
engine::Arg parse_call_arg(std::string_view word, bool quoted);

}  // namespace app::scenario
