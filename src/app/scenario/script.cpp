// The scenario script parser: words, quoted words and rest-of-line texts per step.
#include "app/scenario/script.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace app::scenario {

// The message leaves out the line number, which is kept apart; parse_or_report() puts it in front
// as "name:line:".
ScriptError::ScriptError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}

namespace {

// Limits every whole number in a script: frames, children and option indexes. It also fits a
// 32-bit int, which the runner relies on when it casts an option index.
constexpr long kMaxFrames = 100'000'000;
constexpr double kMaxSeconds = 1'000'000.0;

// Line ends are not needed here, because parse_script() removes them before a line is read.
bool is_space(char c) { return c == ' ' || c == '\t'; }

// `quoted` is kept because quotes change the meaning: \"5\" is refused as a count and stays a text
// as a call argument, while a bare 5 is a number.
struct Word {
  std::string text;
  bool quoted = false;
};

// Reads the words of one line, left to right.
class LineReader {
 public:
  // Holds a view and no copy, so the script text must outlive the reader. The line number is there
  // for the errors.
  LineReader(std::string_view line, int number) : line_(line), number_(number) {}

  // Also moves past spaces, so when it returns false, `pos_` stands on the first character of the
  // next word. word() and rest() depend on that.
  bool at_end() {
    skip_space();
    return pos_ >= line_.size();
  }

  // The next word; `what` names it in the error when it is missing.
  Word word(std::string_view what) {
    if (at_end()) fail("missing " + std::string(what));
    if (line_[pos_] == '"') return quoted();
    // A bare word runs to the next space or tab; a quote inside it is an ordinary character, so
    // a\"b is one word.
    const std::size_t start = pos_;
    while (pos_ < line_.size() && !is_space(line_[pos_])) ++pos_;
    return {std::string(line_.substr(start, pos_ - start)), false};
  }

  // Everything left on the line (trailing spaces dropped), or the one quoted word it holds.
  std::string rest(std::string_view what) {
    if (at_end()) fail("missing " + std::string(what) + " (write \"\" for an empty text)");
    const std::size_t start = pos_;
    if (line_[pos_] == '"') {
      // First tries the tail as a single quoted word. If more follows, the position goes back and
      // the tail is taken as written: \"Hi\" there keeps its quotes. A text that starts with a
      // quote but never closes it is an error.
      Word w = quoted();
      if (at_end()) return w.text;
      pos_ = start;
    }
    std::string_view tail = line_.substr(start);
    while (!tail.empty() && is_space(tail.back())) tail.remove_suffix(1);
    // Marks the line as used up, so a later at_end() is true.
    pos_ = line_.size();
    return std::string(tail);
  }

  // Nothing may follow the last word of a step.
  void finish(std::string_view step) {
    if (at_end()) return;
    // Reads the surplus word to name it in the message; if that word is itself badly quoted, the
    // error about the quotes is thrown instead.
    Word extra = word("");
    fail("unexpected \"" + extra.text + "\" after the " + std::string(step) +
         " step (put a path or text with spaces in double quotes)");
  }

  [[noreturn]] void fail(const std::string& message) const { throw ScriptError(number_, message); }

 private:
  void skip_space() {
    while (pos_ < line_.size() && is_space(line_[pos_])) ++pos_;
  }

  // Must be called with `pos_` on the opening quote. Returns the text without its quotes and
  // leaves `pos_` behind the closing one.
  Word quoted() {
    ++pos_;  // opening quote
    std::string out;
    while (pos_ < line_.size()) {
      const char c = line_[pos_++];
      if (c == '"') {
        // Refuses \"a\"b, which would otherwise read as two words without a space between them.
        if (pos_ < line_.size() && !is_space(line_[pos_])) fail("a closing quote must end its word");
        return {out, true};
      }
      // A backslash escapes just a quote or another backslash. Before any other character it stays
      // in the text, so \\n remains two characters and does not become a line break.
      if (c == '\\' && pos_ < line_.size() && (line_[pos_] == '"' || line_[pos_] == '\\')) {
        out += line_[pos_++];
        continue;
      }
      out += c;
    }
    // Reached when the line ends inside the quotes. fail() does not return, so no return statement
    // is needed after it.
    fail("a quoted word has no closing quote");
  }

  std::string_view line_;
  int number_;
  std::size_t pos_ = 0;
};

long parse_count(LineReader& r, std::string_view what) {
  Word w = r.word(what);
  long value = 0;
  const char* end = w.text.data() + w.text.size();
  auto [ptr, ec] = std::from_chars(w.text.data(), end, value);
  // from_chars must use up the whole word, so 5x is refused, and so is +5, since it takes no plus
  // sign. A number too big for long sets `ec`.
  if (w.quoted || ec != std::errc() || ptr != end || value < 0 || value > kMaxFrames)
    r.fail(std::string(what) + " must be a whole number from 0 to " + std::to_string(kMaxFrames) +
           ", got \"" + w.text + "\"");
  return value;
}

double parse_seconds(LineReader& r) {
  Word w = r.word("a number of seconds");
  char* end = nullptr;
  const double value = std::strtod(w.text.c_str(), &end);
  // strtod also reads forms such as 1e3, which gives 1000, and words such as inf and nan, which
  // the isfinite test refuses. The end pointer catches trailing characters, as in 5s.
  if (w.quoted || w.text.empty() || end != w.text.c_str() + w.text.size() || !std::isfinite(value) ||
      value < 0 || value > kMaxSeconds)
    r.fail("seconds must be a number from 0 to " + std::to_string(static_cast<long>(kMaxSeconds)) +
           ", got \"" + w.text + "\"");
  return value;
}

std::string parse_path(LineReader& r) {
  Word w = r.word("an object PATH");
  // Just a quoted \"\" can get here empty. Whether the object exists is left to the run, since it
  // may appear later.
  if (w.text.empty()) r.fail("the object PATH is empty");
  return w.text;
}

std::string parse_variable(LineReader& r, const VariableCheck& is_variable) {
  Word w = r.word("a VARIABLE name");
  // With an empty check function any name is accepted, so a script can be parsed without the game
  // state.
  if (is_variable && !is_variable(w.text)) r.fail("there is no game-state variable named \"" + w.text + "\"");
  return w.text;
}

// Serves both `expect` and `wait`. The step comes in with its line, source and, for `wait`, its
// time already set, and the branches add the kind and its operands. Branches ending in rest() need
// no finish(), as rest() takes the whole line.
Step parse_expect(LineReader& r, Step step, const VariableCheck& is_variable) {
  const Word what = r.word(
      "what to expect (shown, hidden, text, var, scene, absent, interactable, disabled, children, color, "
      "sprite or "
      "url)");
  if (what.text == "shown" || what.text == "hidden") {
    step.kind = what.text == "shown" ? StepKind::ExpectShown : StepKind::ExpectHidden;
    step.path = parse_path(r);
    r.finish("expect " + what.text);
  } else if (what.text == "text") {
    step.kind = StepKind::ExpectText;
    step.path = parse_path(r);
    step.text = r.rest("the expected TEXT");
  } else if (what.text == "var") {
    step.kind = StepKind::ExpectVar;
    step.name = parse_variable(r, is_variable);
    step.text = r.rest("the expected VALUE");
  } else if (what.text == "scene") {
    step.kind = StepKind::ExpectScene;
    step.name = r.word("a scene NAME").text;
    r.finish("expect scene");
  } else if (what.text == "absent" || what.text == "interactable" || what.text == "disabled") {
    step.kind = what.text == "absent"         ? StepKind::ExpectAbsent
                : what.text == "interactable" ? StepKind::ExpectInteractable
                                              : StepKind::ExpectDisabled;
    step.path = parse_path(r);
    r.finish("expect " + what.text);
  } else if (what.text == "children") {
    step.kind = StepKind::ExpectChildren;
    step.path = parse_path(r);
    step.count = parse_count(r, "the number of children");
    r.finish("expect children");
  } else if (what.text == "sprite") {
    step.kind = StepKind::ExpectSprite;
    step.path = parse_path(r);
    step.text = r.rest("the expected picture NAME");
  } else if (what.text == "url") {
    step.kind = StepKind::ExpectUrl;
    step.text = r.rest("the expected ADDRESS");
  } else if (what.text == "color") {
    step.kind = StepKind::ExpectColor;
    step.path = parse_path(r);
    step.text = r.rest("the colour R G B A (each 0 to 1)");
    std::istringstream in(step.text);
    float c = 0;
    int n = 0;
    while (in >> c) ++n;
    // The loop must have stopped at the end of the text and not at something unreadable: 1 1 1 1 x
    // also gives four numbers, but leaves eof unset.
    if (n != 4 || !in.eof()) r.fail("the colour must be four numbers R G B A, got \"" + step.text + "\"");
  } else {
    r.fail("unknown expectation \"" + what.text +
           "\"; use expect shown, hidden, text, var, scene, absent, interactable, disabled, children, color, "
           "sprite "
           "or url");
  }
  return step;
}

// Receives the line without its leading spaces and keeps it in `source`, which the runner prints
// when the step fails.
Step parse_step(std::string_view line, int number, const VariableCheck& is_variable) {
  LineReader r(line, number);
  Step step;
  step.line = number;
  step.source = std::string(line);
  const Word verb = r.word("a step");
  const std::string& v = verb.text;
  if (v == "frames") {
    step.kind = StepKind::Frames;
    step.count = parse_count(r, "the number of frames");
    r.finish(v);
  } else if (v == "seconds") {
    step.kind = StepKind::Seconds;
    step.seconds = parse_seconds(r);
    r.finish(v);
  } else if (v == "click") {
    step.kind = StepKind::Click;
    step.path = parse_path(r);
    r.finish(v);
  } else if (v == "press") {
    const Word key = r.word("the key to press (back)");
    if (key.text != "back") r.fail("only the back key can be pressed, got \"" + key.text + "\"");
    step.kind = StepKind::PressBack;
    r.finish("press back");
  } else if (v == "type") {
    step.kind = StepKind::Type;
    step.path = parse_path(r);
    step.text = r.rest("the TEXT to type");
  } else if (v == "select") {
    step.kind = StepKind::Select;
    step.path = parse_path(r);
    step.count = parse_count(r, "the INDEX of the option");
    r.finish(v);
  } else if (v == "call") {
    step.kind = StepKind::Call;
    step.path = parse_path(r);
    step.name = r.word("a COMPONENT name").text;
    step.operation = r.word("an OPERATION name").text;
    if (!r.at_end()) {
      const Word arg = r.word("an ARG");
      // The quotes are passed on because they decide the argument's type. A second argument is
      // refused by finish() below.
      step.arg = parse_call_arg(arg.text, arg.quoted);
    }
    r.finish(v);
  } else if (v == "set") {
    step.kind = StepKind::Set;
    step.name = parse_variable(r, is_variable);
    step.text = r.rest("the VALUE");
  } else if (v == "expect") {
    return parse_expect(r, std::move(step), is_variable);
  } else if (v == "wait") {
    // The expectation follows directly, without the word `expect`, as in: wait 2.5 shown Menu.
    step.wait_seconds = parse_seconds(r);
    return parse_expect(r, std::move(step), is_variable);
  } else if (v == "dump") {
    step.kind = StepKind::Dump;
    if (!r.at_end()) {
      const Word what = r.word("what to dump (nothing, or vars)");
      if (what.text != "vars") r.fail("unknown dump \"" + what.text + "\"; use dump or dump vars");
      step.kind = StepKind::DumpVars;
    }
    r.finish(v);
  } else if (v == "screenshot") {
    step.kind = StepKind::Screenshot;
    step.text = r.rest("the FILE to write the picture to");
    // rest() accepts \"\" as an empty text, which is of no use as a file name.
    if (step.text.empty()) r.fail("the screenshot FILE is empty");
  } else {
    r.fail("unknown step \"" + v +
           "\"; steps are frames, seconds, click, press back, type, select, call, set, expect, wait, "
           "dump and screenshot");
  }
  return step;
}

}  // namespace

// Picks the type from how the word is written, trying int before float: 5 is an int, 5.0 a float,
// and 3000000000, too big for a 32-bit int, becomes a float. What fits neither, such as 1e99,
// stays text.
engine::Arg parse_call_arg(std::string_view word, bool quoted) {
  if (quoted) return std::string(word);
  if (word == "true") return true;
  if (word == "false") return false;
  int i = 0;
  const char* end = word.data() + word.size();
  if (auto [p, ec] = std::from_chars(word.data(), end, i); ec == std::errc() && p == end) return i;
  const std::string text(word);
  char* fend = nullptr;
  const float f = std::strtof(text.c_str(), &fend);
  if (!text.empty() && fend == text.c_str() + text.size() && std::isfinite(f)) return f;
  return text;
}

// Splits the text into lines and parses each one that holds a step. The first malformed line
// throws, so the caller gets either all steps or none.
std::vector<Step> parse_script(std::string_view text, const VariableCheck& is_variable) {
  std::vector<Step> steps;
  int number = 0;
  while (!text.empty()) {
    const auto nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    // Counted before blank lines and comments are skipped, so the numbers in messages match the
    // file.
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::size_t first = 0;
    while (first < line.size() && is_space(line[first])) ++first;
    // A # starts a comment just at the beginning of a line; further along it belongs to the step,
    // so `type Name # 1` types "# 1".
    if (first == line.size() || line[first] == '#') continue;
    steps.push_back(parse_step(line.substr(first), number, is_variable));
  }
  return steps;
}

}  // namespace app::scenario
