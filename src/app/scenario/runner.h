// The scenario runner: executes a parsed script against a running game. Frame steps run
// frames; actions (click, press back, type, select, call) take effect in the input step of
// one frame, which the step runs, as a player's would; expectations compare what the screen
// shows. A failed step stops the run and prints the line, the step, what was expected and
// what was found.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenario/script.h"

namespace engine {
class Engine;
}

namespace app::scenario {

// Process exit codes of a scripted run.
inline constexpr int kExitPassed = 0;
inline constexpr int kExitFailed = 1;     // an expectation or an action failed
inline constexpr int kExitMalformed = 2;  // the script could not be read or parsed

struct RunnerOptions {
  std::string script_name = "script";  // names the script in messages
  // Called at the end of every frame (the transport waits there for requests in flight).
  std::function<void()> settle;
  std::ostream* out = nullptr;  // dump lines; std::cout when null
  std::ostream* err = nullptr;  // failures and written screenshots; std::cerr when null
  // Writes the last drawn frame to the file as a PNG and returns what it wrote ("720x1280");
  // throws std::runtime_error when it cannot. Empty in a headless run, where `screenshot`
  // fails.
  std::function<std::string(const std::string& file)> screenshot;
};

// Reads and parses a script file; prints what is wrong to `err` and returns nothing when the
// file cannot be read or a line is malformed.
std::optional<std::vector<Step>> read_script(const std::string& path, std::ostream& err);

class ScenarioRunner {
 public:
  ScenarioRunner(engine::Engine& engine, RunnerOptions options);
  ~ScenarioRunner();
  ScenarioRunner(const ScenarioRunner&) = delete;
  ScenarioRunner& operator=(const ScenarioRunner&) = delete;

  // Runs the steps in order; kExitPassed, or kExitFailed at the first failed step.
  int run(const std::vector<Step>& steps);
  // Parses and runs script text; kExitMalformed (with a message) when a line is malformed.
  int run_text(std::string_view script);

  // Runs one frame and the settle hook; an error thrown during it, or the first scene or
  // resource that could not be loaded in it, is returned as text.
  std::optional<std::string> run_frame();

  struct Failure {
    std::string expected;
    std::string found;
  };

 private:
  class ActionInput;

  std::optional<Failure> execute(const Step& step);
  std::optional<Failure> run_frames(long count);
  std::optional<Failure> run_seconds(double seconds);
  // Runs frames until the step's expectation holds, for at most its wait_seconds.
  std::optional<Failure> wait_for(const Step& step);
  // Runs one frame with `action` called in its input step.
  std::optional<Failure> act(const std::function<std::optional<Failure>()>& action);
  std::optional<Failure> expect_visibility(const Step& step, bool want_shown);
  std::optional<Failure> expect_text(const Step& step);
  std::optional<Failure> expect_sprite(const Step& step);
  std::optional<Failure> expect_url(const Step& step);
  std::optional<Failure> expect_var(const Step& step);
  // expect absent, interactable, disabled, children and color.
  std::optional<Failure> expect_widget(const Step& step);
  std::optional<Failure> click(const Step& step);
  std::optional<Failure> call(const Step& step);
  std::optional<Failure> screenshot(const Step& step);

  std::ostream& out() const;
  std::ostream& err() const;

  engine::Engine& engine_;
  RunnerOptions options_;
  std::unique_ptr<ActionInput> input_;
  int load_listener_ = 0;
  std::optional<std::string> last_load_failure_;  // the first reported in the running frame
};

}  // namespace app::scenario
