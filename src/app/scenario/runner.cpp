// Executing scenario steps: frames, actions in a frame's input step, and expectations.
#include "app/scenario/runner.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <utility>

#include "app/scenario/object_view.h"
#include "engine/core/engine.h"
#include "engine/ui/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "state/variable_access.h"
#include "state/variables.h"

namespace app::scenario {

// Calls the pending action in the input step of the next frame.
class ScenarioRunner::ActionInput : public engine::FrameSystem {
 public:
  // Empty when no action waits. act() fills it for one frame and clears it again after that frame,
  // since the stored callable refers to act()'s local variables.
  std::function<void(engine::Input&)> pending;
  void on_input(engine::Input& input) override {
    if (!pending) return;
    // The callable is moved out and the member cleared before the call, so an action runs at most
    // once. The explicit nullptr is needed because a moved-from std::function is left in an
    // unspecified state and might still test as set.
    auto action = std::move(pending);
    pending = nullptr;
    action(input);
  }
};

namespace {

using Failure = ScenarioRunner::Failure;

// Quotes make an empty text, or spaces at its ends, visible in a failure message.
std::string in_quotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

Failure no_object(const std::string& path, const std::string& expected) {
  return {expected, "no object at " + path};
}

// Why a control at `o` cannot be used: hidden, missing, or not interactable.
std::optional<std::string> unusable(const engine::Object& o, bool has_control,
                                    std::optional<bool> interactable, std::string_view kind) {
  // The order decides which reason is reported: a missing control comes before a hidden one, and a
  // hidden one before a disabled one. An object without the control arrives with an empty
  // `interactable`, so the first test has to catch it.
  if (!has_control) return "the object has no " + std::string(kind);
  if (!o.shown()) return "the " + std::string(kind) + " is " + visibility_of(o);
  if (interactable && !*interactable) return "the " + std::string(kind) + " is not interactable";
  return std::nullopt;
}

}  // namespace

// Registers the input system and the load-failure listener with the engine. The listener captures
// `this`, so the runner must stay at one address while it is registered, and the engine must
// outlive the runner because the destructor uses it again.
ScenarioRunner::ScenarioRunner(engine::Engine& engine, RunnerOptions options)
    : engine_(engine), options_(std::move(options)), input_(std::make_unique<ActionInput>()) {
  engine_.add_system(*input_);
  load_listener_ = engine_.load_failures().listen([this](const std::string& what) {
    // Keeps the first failure of a frame, because later ones are often consequences of it; a
    // second report in the same frame is dropped.
    if (!last_load_failure_) last_load_failure_ = what;
  });
}

// Both registrations are undone here, before the members are destroyed. Otherwise the engine could
// still call a listener or an input system that no longer exists.
ScenarioRunner::~ScenarioRunner() {
  engine_.load_failures().unlisten(load_listener_);
  engine_.remove_system(*input_);
}

std::ostream& ScenarioRunner::out() const { return options_.out ? *options_.out : std::cout; }
std::ostream& ScenarioRunner::err() const { return options_.err ? *options_.err : std::cerr; }

// The common path for every frame the runner runs. Clearing the stored failure first means that
// one reported between two frames is not charged to this frame. An exception wins over a load
// failure from the same frame, and if frame() throws, the settle hook is skipped.
std::optional<std::string> ScenarioRunner::run_frame() {
  last_load_failure_.reset();
  try {
    engine_.frame();
    if (options_.settle) options_.settle();
  } catch (const std::exception& e) {
    // Turning the exception into text lets the calling step fail with its line number instead of
    // ending the process. It also lets act() reach its cleanup after a frame that threw.
    return std::string(e.what());
  }
  // The game goes on after a scene or resource it could not load; the script stops there.
  return std::exchange(last_load_failure_, std::nullopt);
}

// The steps share the one running game, so each starts from the state the last one left. An empty
// list passes.
int ScenarioRunner::run(const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    std::optional<Failure> failure;
    // Checked before each step, so a quit in one step fails the next one, whatever its kind. A
    // quit during the last step does not fail the run.
    if (engine_.device().quit_requested())
      failure = Failure{"the game to be running", "the game has quit"};
    else
      failure = step.wait_seconds >= 0 ? wait_for(step) : execute(step);
    if (failure) {
      err() << options_.script_name << ":" << step.line << ": step failed: " << step.source << "\n"
            << "  expected: " << failure->expected << "\n"
            << "  found:    " << failure->found << "\n";
      return kExitFailed;
    }
  }
  return kExitPassed;
}

namespace {
std::optional<std::vector<Step>> parse_or_report(std::string_view text, const std::string& name,
                                                 std::ostream& err) {
  try {
    // Variable names are checked while parsing, so a misspelt one is reported as malformed before
    // the first step has run.
    return parse_script(text, [](std::string_view variable) { return game::has_variable(variable); });
  } catch (const ScriptError& e) {
    err << name << ":" << e.line() << ": malformed step: " << e.what() << "\n";
    return std::nullopt;
  }
}
}  // namespace

// The path also serves as the script's name in the messages. The file is read as raw bytes;
// parse_script() drops the carriage return of Windows line ends itself.
std::optional<std::vector<Step>> read_script(const std::string& path, std::ostream& err) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    err << "cannot read the script " << path << "; check the --script path\n";
    return std::nullopt;
  }
  std::ostringstream text;
  // For an empty file this sets the fail bit on `text`, which does no harm: str() still gives an
  // empty string, and that parses to a script without steps.
  text << in.rdbuf();
  return parse_or_report(text.str(), path, err);
}

// Nothing runs unless the whole text parses, so a malformed last line also keeps the first step
// from running.
int ScenarioRunner::run_text(std::string_view script) {
  auto steps = parse_or_report(script, options_.script_name, err());
  return steps ? run(*steps) : kExitMalformed;
}

// A quit ends the loop early without a failure; run() then reports it if another step follows. A
// count of 0 runs no frame.
std::optional<Failure> ScenarioRunner::run_frames(long count) {
  for (long i = 0; i < count; ++i) {
    if (auto error = run_frame()) return Failure{"the frame to run", "error: " + *error};
    if (engine_.device().quit_requested()) break;
  }
  return std::nullopt;
}

// Counts time on the engine's clock, not in real time, and runs whole frames, so the end may be
// passed by part of a frame. With 0 seconds the end already lies behind the clock and no frame
// runs.
std::optional<Failure> ScenarioRunner::run_seconds(double seconds) {
  // Absorbs rounding in the summed frame times. Ten frames of 0.1 s can add up to
  // 0.9999999999999999, which is below 1.0 and would cost an eleventh frame; against 0.999999999
  // the loop stops after ten.
  constexpr double kToleranceS = 1e-9;
  const double end_s = engine_.clock().time_since_start() + seconds - kToleranceS;
  while (engine_.clock().time_since_start() < end_s) {
    if (auto error = run_frame()) return Failure{"the frame to run", "error: " + *error};
    if (engine_.device().quit_requested()) break;
  }
  return std::nullopt;
}

// Tries the expectation before the first frame and again after each one, so one that already holds
// costs no frame. Parsed scripts set wait_seconds on expectations alone, which can be repeated
// because they change nothing.
std::optional<Failure> ScenarioRunner::wait_for(const Step& step) {
  constexpr double kToleranceS = 1e-9;
  const double end_s = engine_.clock().time_since_start() + step.wait_seconds - kToleranceS;
  for (;;) {
    auto failure = execute(step);
    if (!failure) return std::nullopt;
    // The time is tested after the try, so the state at the deadline still gets its check. After a
    // quit the expectation is likewise tried once more before the wait gives up.
    if (engine_.clock().time_since_start() >= end_s || engine_.device().quit_requested()) {
      std::ostringstream within;
      within << failure->expected << " within " << step.wait_seconds << " s";
      // The failure comes from the last try, so `found` tells what was there at the end of the
      // wait. Just the expected part is extended, for example to "Menu shown within 2.5 s".
      failure->expected = within.str();
      return failure;
    }
    if (auto error = run_frame()) return Failure{"the frame to run", "error: " + *error};
  }
}

// Hands the action to the input system and runs the frame that calls it. The lambda writes its
// result into the local `failure`, which works because the frame has finished before this method
// returns.
std::optional<Failure> ScenarioRunner::act(const std::function<std::optional<Failure>()>& action) {
  std::optional<Failure> failure;
  input_->pending = [&](engine::Input&) { failure = action(); };
  auto error = run_frame();
  // If the frame threw before its input step, the callable is still waiting here. Left in place,
  // it would run in a later frame with references to variables that are gone.
  input_->pending = nullptr;
  // The action's own failure goes first, since it names the step's problem more exactly than an
  // error from the rest of the frame.
  if (failure) return failure;
  if (error) return Failure{"the frame to run", "error: " + *error};
  return std::nullopt;
}

// The object is looked up inside the action, so the checks see it as it is in the input step,
// after anything the frame did before that. Hidden or disabled buttons are refused here with a
// reason, before the click is sent.
std::optional<Failure> ScenarioRunner::click(const Step& step) {
  return act([&]() -> std::optional<Failure> {
    const std::string expected = "a shown, interactable button at " + step.path;
    engine::Object* o = engine_.scenes().find_path(step.path);
    if (!o) return no_object(step.path, expected);
    auto* button = o->get_component<engine::ui::Button>();
    if (auto why =
            unusable(*o, button, button ? std::optional(button->interactable()) : std::nullopt, "button"))
      return Failure{expected, *why};
    if (!engine::ui::click(*o)) return Failure{expected, "the button did not take the click"};
    return std::nullopt;
  });
}

// Finds the component by its name and passes the operation on as text. Unlike click(), it asks
// neither whether the object is shown nor whether it is interactable, so a script can call
// operations on hidden objects.
std::optional<Failure> ScenarioRunner::call(const Step& step) {
  return act([&]() -> std::optional<Failure> {
    const std::string expected = step.name + "." + step.operation + " on " + step.path;
    engine::Object* o = engine_.scenes().find_path(step.path);
    if (!o) return no_object(step.path, expected);
    engine::Component* c = o->get_component(step.name);
    if (!c) return Failure{expected, "the object has no component " + in_quotes(step.name)};
    if (!c->call(step.operation, step.arg))
      return Failure{expected, "the component has no operation " + in_quotes(step.operation)};
    return std::nullopt;
  });
}

// Runs no frame of its own, so a script that wants to see a change must run a frame between that
// change and this step.
std::optional<Failure> ScenarioRunner::screenshot(const Step& step) {
  const std::string expected = "the frame written to " + step.text;
  if (!options_.screenshot)
    return Failure{expected,
                   "a headless run, which draws nothing; run the script without --headless (in a window, or "
                   "with SDL_VIDEODRIVER=offscreen without a display)"};
  try {
    const std::string wrote = options_.screenshot(step.text);
    // Goes to err() so that out() carries nothing but dump lines, which another program can then
    // read line by line.
    err() << options_.script_name << ":" << step.line << ": screenshot " << step.text << " (" << wrote
          << ")\n";
  } catch (const std::exception& e) {
    return Failure{expected, e.what()};
  }
  return std::nullopt;
}

// A missing object fails both ways: `expect hidden` needs an object that exists and is not shown,
// while `expect absent` covers the one that is not there.
std::optional<Failure> ScenarioRunner::expect_visibility(const Step& step, bool want_shown) {
  const std::string expected = step.path + (want_shown ? " shown" : " hidden");
  engine::Object* o = engine_.scenes().find_path(step.path);
  if (!o) return no_object(step.path, expected);
  if (o->shown() == want_shown) return std::nullopt;
  return Failure{expected, visibility_of(*o)};
}

// Compares the whole text exactly, including case and spaces. An object with an empty text matches
// an expected \"\", while an object without a text widget fails.
std::optional<Failure> ScenarioRunner::expect_text(const Step& step) {
  const std::string expected = step.path + " showing the text " + in_quotes(step.text);
  engine::Object* o = engine_.scenes().find_path(step.path);
  if (!o) return no_object(step.path, expected);
  auto text = text_of(*o);
  if (!text) return Failure{expected, "the object has no text"};
  if (*text == step.text) return std::nullopt;
  return Failure{expected, "the text " + in_quotes(*text)};
}

std::optional<Failure> ScenarioRunner::expect_sprite(const Step& step) {
  const std::string expected = step.path + " showing the picture " + in_quotes(step.text);
  engine::Object* o = engine_.scenes().find_path(step.path);
  if (!o) return no_object(step.path, expected);
  // An empty optional means there is no Image at all, which is reported apart from an Image with
  // another picture.
  const auto sprite = sprite_of(*o);
  if (!sprite) return Failure{expected, "the object has no image"};
  if (*sprite == step.text) return std::nullopt;
  return Failure{expected, "the picture " + in_quotes(*sprite)};
}

std::optional<Failure> ScenarioRunner::expect_url(const Step& step) {
  const std::string expected = "the address " + in_quotes(step.text) + " opened last";
  // The opened addresses are kept by HeadlessDevice, so with another kind of device the step fails
  // instead of passing unchecked.
  const auto* device = dynamic_cast<const engine::HeadlessDevice*>(&engine_.device());
  if (!device) return Failure{expected, "a device that does not record the addresses it opens"};
  const auto& urls = device->opened_urls();
  if (urls.empty()) return Failure{expected, "no address opened"};
  // Just the latest address counts; an earlier match followed by another address fails.
  if (urls.back() == step.text) return std::nullopt;
  return Failure{expected, "the address " + in_quotes(urls.back())};
}

std::optional<Failure> ScenarioRunner::expect_widget(const Step& step) {
  // The result may be null. Each case tests it for itself, because for `expect absent` null is the
  // success and for the others a failure.
  engine::Object* o = engine_.scenes().find_path(step.path);
  switch (step.kind) {
    case StepKind::ExpectAbsent:
      if (!o) return std::nullopt;
      return Failure{"no object at " + step.path, "the object, " + visibility_of(*o)};
    case StepKind::ExpectInteractable:
    case StepKind::ExpectDisabled: {
      const bool want = step.kind == StepKind::ExpectInteractable;
      const std::string expected = step.path + (want ? " interactable" : " not interactable");
      if (!o) return no_object(step.path, expected);
      // Looks for a Button alone; an object with just an input field or a drop-down fails here
      // with "no button".
      const auto* button = o->get_component<engine::ui::Button>();
      if (!button) return Failure{expected, "the object has no button"};
      if (button->interactable() == want) return std::nullopt;
      return Failure{expected, want ? "the button is not interactable" : "the button is interactable"};
    }
    case StepKind::ExpectChildren: {
      const std::string expected = step.path + " with " + std::to_string(step.count) + " children";
      if (!o) return no_object(step.path, expected);
      long live = 0;
      // Counts direct children and leaves out those already marked for destruction but still in
      // the list. With three children, one of them marked, the count is 2.
      for (const auto& child : o->children()) live += child->destroy_pending() ? 0 : 1;
      if (live == step.count) return std::nullopt;
      return Failure{expected, std::to_string(live) + " children"};
    }
    case StepKind::ExpectColor: {
      const std::string expected = step.path + " with the colour " + step.text;
      if (!o) return no_object(step.path, expected);
      const auto* image = o->get_component<engine::ui::Image>();
      if (!image) return Failure{expected, "the object has no image"};
      std::istringstream in(step.text);
      engine::ui::Color want{};
      in >> want.r >> want.g >> want.b >> want.a;
      const engine::ui::Color have = image->color();
      constexpr float kTolerance = 0.005f;  // colours written as 0..255 bytes or 0..1 with 3 decimals
      bool same = true;
      // Each channel, alpha included, must lie within the tolerance. Byte 128 is 0.50196, so a
      // script may write 0.502; a channel off by two byte steps, about 0.0078, fails.
      for (int i = 0; i < 4; ++i) same = same && std::abs(have[i] - want[i]) <= kTolerance;
      if (same) return std::nullopt;
      std::ostringstream found;
      found << "the colour " << have.r << " " << have.g << " " << have.b << " " << have.a;
      return Failure{expected, found.str()};
    }
    // execute() sends just the five kinds handled above, so its steps do not end up here.
    default:
      return std::nullopt;
  }
}

std::optional<Failure> ScenarioRunner::expect_var(const Step& step) {
  const auto value = game::read_variable(step.name);
  // A variable without a value is compared through the kAbsentValue text, so a script can expect
  // the absence by writing that text. In the message it stands without quotes, to set it apart
  // from an ordinary text.
  const std::string found = value ? *value : std::string(kAbsentValue);
  const std::string& want = step.text;
  if (found == want) return std::nullopt;
  return Failure{step.name + " = " + (want == kAbsentValue ? want : in_quotes(want)),
                 step.name + " = " + (value ? in_quotes(*value) : found)};
}

// Sends a step to its handler. Frames, seconds and the actions run frames; expectations, set, dump
// and screenshot work on the state as it is, without running one. Each case returns, so none falls
// into the next.
std::optional<Failure> ScenarioRunner::execute(const Step& step) {
  switch (step.kind) {
    case StepKind::Frames:
      return run_frames(step.count);
    case StepKind::Seconds:
      return run_seconds(step.seconds);
    case StepKind::Click:
      return click(step);
    case StepKind::PressBack:
      // The action itself cannot report a failure, so this step fails only through an error in its
      // frame.
      return act([this]() -> std::optional<Failure> {
        engine_.input().press_back();
        return std::nullopt;
      });
    case StepKind::Type:
      return act([&]() -> std::optional<Failure> {
        const std::string expected = "a shown, interactable input field at " + step.path;
        engine::Object* o = engine_.scenes().find_path(step.path);
        if (!o) return no_object(step.path, expected);
        auto* field = o->get_component<engine::ui::InputField>();
        if (auto why = unusable(*o, field, field ? std::optional(field->interactable()) : std::nullopt,
                                "input field"))
          return Failure{expected, *why};
        if (!engine::ui::type_into(*o, step.text))
          return Failure{expected, "the input field did not take the text"};
        return std::nullopt;
      });
    case StepKind::Select:
      return act([&]() -> std::optional<Failure> {
        const std::string expected = "a shown, interactable drop-down at " + step.path + " with an option " +
                                     std::to_string(step.count);
        engine::Object* o = engine_.scenes().find_path(step.path);
        if (!o) return no_object(step.path, expected);
        auto* dropdown = o->get_component<engine::ui::Dropdown>();
        if (auto why = unusable(
                *o, dropdown, dropdown ? std::optional(dropdown->interactable()) : std::nullopt, "drop-down"))
          return Failure{expected, *why};
        // Options count from 0: with three options, 0 to 2 are valid and 3 fails with "3 options".
        // The cast relies on a count that is not negative, which parse_count() ensures.
        if (static_cast<std::size_t>(step.count) >= dropdown->options().size())
          return Failure{expected, std::to_string(dropdown->options().size()) + " options"};
        if (!engine::ui::select_option(*o, static_cast<int>(step.count)))
          return Failure{expected, "the drop-down did not take the choice"};
        return std::nullopt;
      });
    case StepKind::Call:
      return call(step);
    case StepKind::Set:
      // Writes at once, outside any frame, so an expectation in the next step already reads the
      // new value, while the screen may need a frame to follow.
      if (!game::write_variable(step.name, step.text))
        return Failure{step.name + " set to " + in_quotes(step.text),
                       "the value does not convert to the variable's type (or it is read-only)"};
      return std::nullopt;
    case StepKind::ExpectShown:
      return expect_visibility(step, true);
    case StepKind::ExpectHidden:
      return expect_visibility(step, false);
    case StepKind::ExpectText:
      return expect_text(step);
    case StepKind::ExpectVar:
      return expect_var(step);
    case StepKind::ExpectAbsent:
    case StepKind::ExpectInteractable:
    case StepKind::ExpectDisabled:
    case StepKind::ExpectChildren:
    case StepKind::ExpectColor:
      return expect_widget(step);
    case StepKind::ExpectSprite:
      return expect_sprite(step);
    case StepKind::ExpectUrl:
      return expect_url(step);
    case StepKind::ExpectScene: {
      const std::string active = engine_.scenes().active_name();
      if (active == step.name) return std::nullopt;
      return Failure{"the scene " + in_quotes(step.name),
                     active.empty() ? std::string("no scene open") : "the scene " + in_quotes(active)};
    }
    case StepKind::Dump:
      dump_objects(engine_.scenes(), out());
      // Flushing puts the dump out before later steps run, so it stays in step with the messages
      // on the other stream and is there even if the game then crashes.
      out().flush();
      return std::nullopt;
    case StepKind::DumpVars:
      dump_variables(out());
      out().flush();
      return std::nullopt;
    case StepKind::Screenshot:
      return screenshot(step);
  }
  // Reached just for a kind without a case above. A new StepKind needs its case here as well as
  // its branch in the parser.
  return Failure{"a known step", "an unknown step"};
}

}  // namespace app::scenario
