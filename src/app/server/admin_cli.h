// `saltline-server admin ...`: the operators' console on the command line (ban, unban, grant,
// mail, find, show, refusals), each action written to the audit log; and hash-password for the
// web console's setting.
#pragma once

#include <CLI/CLI.hpp>
#include <memory>

namespace server::app {

class AdminCli {
 public:
  // Adds the "admin" subcommand and its own subcommands to `app`.
  explicit AdminCli(CLI::App& app);
  ~AdminCli();
  bool parsed() const;
  // Runs the parsed admin command; the exit status.
  int run();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace server::app
