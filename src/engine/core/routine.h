// Routines: lazily started coroutines owned by a component and resumed in the frame loop.
//   engine::Routine fetch() { co_await engine::until([&] { return done; }); ... }
// A routine runs its first step when started (Component::start_routine); whenever it waits,
// the frame loop polls its condition after the scheduled calls and resumes it once true.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Engine;

class Routine {
 public:
  struct promise_type {
    std::function<bool()> ready;  // what the routine waits for; empty = runnable
    std::exception_ptr error;
    Engine* engine = nullptr;  // the engine whose frame loop runs it, set when started

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  // Ties the routine to the engine that will run it (Component::start_routine does this).
  void bind(Engine& engine) {
    if (handle_) handle_.promise().engine = &engine;
  }
  bool done() const { return !handle_ || handle_.done(); }
  // True when the routine may be resumed now.
  bool ready() const;
  // Runs the routine up to its next wait; rethrows what the routine threw.
  void resume();

 private:
  Handle handle_;
};

// Awaitable: suspends until `condition` is true (checked once per frame).
struct Until {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle h) { h.promise().ready = condition; }
  void await_resume() const {}
};
inline Until until(std::function<bool()> condition) { return Until{std::move(condition)}; }

// Awaitable: the engine running the routine, without waiting (`Engine& e = co_await
// this_engine();`). Throws std::logic_error in a routine that was never started by a component.
struct ThisEngine {
  Engine* engine = nullptr;
  bool await_ready() const { return false; }
  bool await_suspend(Routine::Handle h) {
    engine = h.promise().engine;
    return false;  // carries straight on
  }
  Engine& await_resume() const {
    if (!engine) throw std::logic_error("a routine asked for its engine but was not started by a component");
    return *engine;
  }
};
inline ThisEngine this_engine() { return {}; }

// The engine's list of waiting routines, each tied to its owner's alive token.
class RoutineRunner {
 public:
  void start(std::weak_ptr<void> owner, Routine routine);
  std::size_t waiting() const { return entries_.size(); }

 private:
  friend class Engine;  // resumes them in the frame loop
  // Resumes every routine whose owner lives and whose wait is over; drops finished ones and
  // those whose owner is gone. A routine that ends on a resource it cannot load is finished
  // and handed to `on_resource_error`; other errors propagate.
  void resume_ready(const std::function<void(const std::string& what)>& on_resource_error = {});

  struct Entry {
    std::weak_ptr<void> owner;
    Routine routine;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
