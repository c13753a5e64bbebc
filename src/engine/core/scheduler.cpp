// Scheduled calls by operation name.
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/component.h"

namespace engine {

// Keeps calls as entries with a due time, a sequence number and the target's alive token. run_due
// first lists what is due, then dispatches each by name. Cancelling only marks an entry; run_due
// erases marked and orphaned ones before and after its dispatch loop.
void Scheduler::invoke(Component& target, std::string operation, double delay_s, Arg arg) {
  entries_.push_back(Entry{target.alive_token(), &target, std::move(operation), std::move(arg),
                           now_s_ + std::max(0.0, delay_s), 0.0, next_seq_++});
}

// The rate is at least 0.0001 s, because a rate of 0 marks a call that runs once.
void Scheduler::invoke_repeating(Component& target, std::string operation, double delay_s, double rate_s) {
  entries_.push_back(Entry{target.alive_token(),
                           &target,
                           std::move(operation),
                           {},
                           now_s_ + std::max(0.0, delay_s),
                           std::max(rate_s, 1e-4),
                           next_seq_++});
}

void Scheduler::cancel(Component& target, std::string_view operation) {
  for (auto& e : entries_)
    if (e.target == &target && (operation.empty() || e.operation == operation)) e.cancelled = true;
}

bool Scheduler::is_invoking(const Component& target, std::string_view operation) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return !e.cancelled && !e.alive.expired() && e.target == &target && e.operation == operation;
  });
}

void Scheduler::run_due(double now_s) {
  now_s_ = now_s;
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled || e.alive.expired(); });
  // Calls due now, earliest first; calls scheduled while running wait for the next frame.
  std::vector<std::pair<double, std::uint64_t>> due;
  for (auto& e : entries_)
    if (e.due_s <= now_s) due.emplace_back(e.due_s, e.seq);
  // Equal due times fall back to the sequence number, so such calls run in the order they were
  // scheduled.
  std::sort(due.begin(), due.end());
  for (auto [due_s, seq] : due) {
    // Looked up again by number, since an earlier call may have grown entries_, cancelled this one
    // or destroyed its target.
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [wanted = seq](auto& e) { return e.seq == wanted; });
    if (it == entries_.end() || it->cancelled || it->alive.expired()) continue;
    // Copied out because the call may schedule more and invalidate the iterator.
    Component* target = it->target;
    std::string operation = it->operation;
    Arg arg = it->arg;
    if (it->rate_s > 0) {
      // With a rate of 0.5 and a due time of 1.0, running at 1.2 gives 1.5 and keeps the rhythm;
      // running at 3.0 gives 3.5.
      it->due_s += it->rate_s;
      if (it->due_s <= now_s) it->due_s = now_s + it->rate_s;  // no burst after a long frame
    } else {
      it->cancelled = true;
    }
    target->call(operation, arg);
  }
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled || e.alive.expired(); });
}

}  // namespace engine
