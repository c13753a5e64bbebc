// Behaviour attached to an object. The engine drives the lifecycle callbacks; operations
// exposed by name can be bound to buttons, scheduled, or called from scenario scripts.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/arg.h"

namespace engine {

class Engine;
class Object;
class Routine;
namespace physics {
class Collider;
}

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  // The name this component is registered under (what scene files and scripts use).
  virtual std::string_view type_name() const = 0;

  // Lifecycle, called by the engine. awake: once, the first time the object is shown in the
  // hierarchy after the component is added; start: once, before its first update;
  // on_enable / on_disable: whenever the object becomes shown / hidden in the hierarchy.
  virtual void awake() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixed_update() {}
  virtual void on_enable() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}
  // Trigger events, sent after each physics step to the components of both objects of a pair
  // (a trigger collider and another collider, one of them on a rigid body): stay while they
  // overlap, exit in the first step they no longer do. The argument is the other collider.
  virtual void on_trigger_stay(physics::Collider&) {}
  virtual void on_trigger_exit(physics::Collider&) {}

  // Settings from a scene file ("settings" of the component entry). Unknown keys are an error
  // the override reports by throwing std::invalid_argument.
  virtual void configure(const nlohmann::json& settings);

  // Calls the operation `name`; false when the component has no such operation.
  bool call(std::string_view name, const Arg& arg = {});
  bool has_operation(std::string_view name) const;

  // Starts a routine on this component: its first step runs now; it is resumed in the frame
  // loop, and dropped without resuming if this component is destroyed first.
  void start_routine(Routine routine);

  Object& object() const { return *object_; }
  // Whether the component has been added to an object yet.
  bool attached() const { return object_ != nullptr; }
  Engine& engine() const;

  // True while the component exists; shared with scheduled calls and routines.
  std::weak_ptr<void> alive_token() const { return alive_; }

 protected:
  // Makes `fn` callable by name.
  void expose(std::string name, std::function<void(const Arg&)> fn);
  void expose(std::string name, std::function<void()> fn);

 private:
  friend class Object;
  friend class Engine;
  Object* object_ = nullptr;
  bool awoken_ = false;
  bool started_ = false;
  bool active_ = false;  // on_enable called and not yet undone
  std::shared_ptr<char> alive_ = std::make_shared<char>(0);
  std::map<std::string, std::function<void(const Arg&)>, std::less<>> operations_;
};

// Registered component kinds, by name, so that scene files can attach them.
class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  void add(std::string name, Factory factory);
  template <class T>
  void add(std::string name) {
    add(std::move(name), [] { return std::make_unique<T>(); });
  }
  bool contains(std::string_view name) const;
  // Throws std::out_of_range naming the unknown component.
  std::unique_ptr<Component> create(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace engine
