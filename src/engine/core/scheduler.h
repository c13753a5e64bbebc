// Delayed and repeating calls of a component's operation by name. Several schedules of one
// name run independently; cancelling a name cancels every pending call of it on that
// component. Calls of a destroyed component are dropped.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/arg.h"

namespace engine {

class Component;

class Scheduler {
 public:
  // Calls `operation` on `target` after `delay_s` seconds.
  void invoke(Component& target, std::string operation, double delay_s, Arg arg = {});
  // Calls it after `delay_s`, then every `rate_s` seconds until cancelled.
  void invoke_repeating(Component& target, std::string operation, double delay_s, double rate_s);
  // Cancels every pending call of `operation` on `target`; all of them when it is empty.
  void cancel(Component& target, std::string_view operation = {});
  bool is_invoking(const Component& target, std::string_view operation) const;
  std::size_t pending() const { return entries_.size(); }

 private:
  // The frame loop's own steps.
  friend class Engine;
  // Runs the calls due at `now_s`, in the order they fall due.
  void run_due(double now_s);
  void set_now(double now_s) { now_s_ = now_s; }

  struct Entry {
    std::weak_ptr<void> alive;
    Component* target;
    std::string operation;
    Arg arg;
    double due_s;
    double rate_s;  // 0 = once
    std::uint64_t seq;
    bool cancelled = false;
  };
  std::vector<Entry> entries_;
  std::uint64_t next_seq_ = 0;
  double now_s_ = 0;
};

}  // namespace engine
