// A binding of a UI event to a component operation by name: the object that carries the
// component (a path), the component's registered name, the operation, and an optional fixed
// argument. Bound when the scene is built; calling a binding whose component is gone does
// nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/arg.h"

namespace engine {
class Component;
class Object;
}  // namespace engine

namespace engine::ui {

struct Binding {
  std::string target_path;  // path of the target object within its scene or template
  std::string component;    // registered component name ("now_location")
  std::string operation;    // operation name ("select_point")
  Arg arg;                  // fixed argument; empty = the event's own value, if any

  // Ties the binding to a component instance (the loader does this once the target exists).
  void bind(Component& target);
  bool bound() const;
  // Calls the operation with the fixed argument or, when there is none, with `event_value`.
  // Returns false when unbound, the component is gone or it has no such operation.
  bool invoke(const Arg& event_value = {}) const;

  // A binding made in code, already bound.
  static Binding to(Component& target, std::string operation, Arg arg = {});

 private:
  Component* target_ = nullptr;
  std::weak_ptr<void> alive_;
};

// Resolves the component `binding.component` on `target` and binds to it. Returns what is
// wrong ("object \"Main Camera\" has no component \"now_location\"", "... no operation ...")
// or an empty string on success.
std::string bind_to_object(Binding& binding, Object& target);

// Calls every binding in order.
void invoke_all(const std::vector<Binding>& bindings, const Arg& event_value = {});

}  // namespace engine::ui
