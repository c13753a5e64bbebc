// Component operations by name, routines, and the registry of component kinds.
#include "engine/core/component.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

// Keeps each component's operations in a map from name to function, and the component kinds in a
// second map from name to factory. expose() fills the first and call() looks a name up and runs
// it, turning a failed resource load into a report. start_routine() runs a routine's first step
// itself and leaves the rest to the engine's runner.
Component::~Component() = default;

void Component::configure(const nlohmann::json& settings) {
  if (!settings.is_object() || settings.empty()) return;
  throw std::invalid_argument("component \"" + std::string(type_name()) + "\" takes no settings, got " +
                              settings.dump());
}

bool Component::call(std::string_view name, const Arg& arg) {
  auto it = operations_.find(name);
  if (it == operations_.end()) return false;
  // A resource the operation cannot load ends the operation; the caller (a button, a
  // scheduled call) and the game go on.
  try {
    it->second(arg);
  } catch (const ResourceError& e) {
    // Without an object there is no engine to report to, since engine() dereferences object_, so
    // the exception goes on to the caller.
    if (!object_) throw;
    engine().load_failures().report(std::string(type_name()) + "." + std::string(name) + ": " + e.what());
  }
  // True means the operation exists, even if a ResourceError cut it short.
  return true;
}

bool Component::has_operation(std::string_view name) const { return operations_.contains(name); }

void Component::expose(std::string name, std::function<void(const Arg&)> fn) {
  operations_[std::move(name)] = std::move(fn);
}

void Component::expose(std::string name, std::function<void()> fn) {
  // Wraps the function so that both kinds share one map type; the argument is dropped.
  operations_[std::move(name)] = [fn = std::move(fn)](const Arg&) { fn(); };
}

Engine& Component::engine() const { return object_->engine(); }

void Component::start_routine(Routine routine) {
  if (!routine.valid()) return;
  routine.bind(engine());
  if (routine.ready()) routine.resume();
  // A routine that finished in its first step never reaches the runner. The others go with alive_,
  // which ties them to this component's lifetime.
  if (!routine.done()) engine().routines().start(alive_, std::move(routine));
}

void ComponentRegistry::add(std::string name, Factory factory) {
  factories_[std::move(name)] = std::move(factory);
}

bool ComponentRegistry::contains(std::string_view name) const { return factories_.contains(name); }

std::unique_ptr<Component> ComponentRegistry::create(std::string_view name) const {
  auto it = factories_.find(name);
  if (it == factories_.end()) throw std::out_of_range("unknown component \"" + std::string(name) + "\"");
  return it->second();
}

std::vector<std::string> ComponentRegistry::names() const {
  std::vector<std::string> out;
  for (auto& [name, factory] : factories_) out.push_back(name);
  return out;
}

}  // namespace engine
