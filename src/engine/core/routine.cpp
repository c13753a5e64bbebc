// Routine handles and the runner that resumes them.
#include "engine/core/routine.h"

#include "engine/core/resources.h"

namespace engine {

// Passes coroutine frames between single-owner handles and resumes those whose wait is over. A
// wait stores its condition in the promise, ready() polls it, and resume() runs on to the next
// suspension or the end. The runner ties each routine to a weak owner token and drops it once that
// expires.
Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::ready() const {
  if (done()) return false;
  auto& ready = handle_.promise().ready;
  return !ready || ready();
}

void Routine::resume() {
  if (done()) return;
  // Cleared before resuming, because the next wait stores its own condition during the call.
  handle_.promise().ready = nullptr;
  handle_.resume();
  if (auto error = handle_.promise().error) {
    handle_.promise().error = nullptr;
    std::rethrow_exception(error);
  }
}

void RoutineRunner::start(std::weak_ptr<void> owner, Routine routine) {
  entries_.push_back(Entry{std::move(owner), std::move(routine)});
}

void RoutineRunner::resume_ready(const std::function<void(const std::string& what)>& on_resource_error) {
  // Routines started while resuming wait for the next frame.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
    if (entries_[i].owner.expired()) continue;
    if (entries_[i].routine.ready()) {
      // Moved out while it runs, since a routine that starts another may reallocate entries_. New
      // entries are only appended, so index i still fits afterwards.
      Routine running = std::move(entries_[i].routine);
      try {
        running.resume();
      } catch (const ResourceError& e) {
        if (!on_resource_error) throw;
        on_resource_error(e.what());
      }
      entries_[i].routine = std::move(running);
    }
  }
  std::erase_if(entries_, [](const Entry& e) { return e.owner.expired() || e.routine.done(); });
}

}  // namespace engine
