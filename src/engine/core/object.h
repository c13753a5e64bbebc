// A named object of the scene graph: shown or hidden, a transform, children and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

class Engine;
class Scene;

class Object {
 public:
  Object(Engine& engine, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }

  // Shown flag of this object alone, and whether it and all its parents are shown.
  bool shown_self() const { return shown_; }
  bool shown() const;
  void set_shown(bool shown);
  void show() { set_shown(true); }
  void hide() { set_shown(false); }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  Object* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  // Creates a child at the end of the child list.
  Object& add_child(std::string name);
  // Moves `child` (with its subtree) from wherever it is to the end of this object's children.
  void adopt(std::unique_ptr<Object> child);
  // Takes this object out of its parent and hands over ownership.
  std::unique_ptr<Object> detach();
  int sibling_index() const;
  void set_sibling_index(int index);

  // A direct child by name, or a path of names joined by "/" (hidden children included).
  Object* find_child(std::string_view path) const;
  // Every descendant depth-first, this object first.
  void visit(const std::function<void(Object&)>& fn);
  // Names from the root to this object joined by "/".
  std::string path() const;

  // Components.
  Component& add_component(std::unique_ptr<Component> component);
  template <class T, class... A>
  T& add_component(A&&... args) {
    return static_cast<T&>(add_component(std::make_unique<T>(std::forward<A>(args)...)));
  }
  // The first component that is a T. Answers are kept per type until a component is added:
  // the UI and physics ask every object for a few types each frame.
  template <class T>
  T* get_component() const {
    const std::type_info* type = &typeid(T);
    for (const auto& [kept, answer] : found_by_type_)
      if (kept == type) return static_cast<T*>(answer);
    T* found = nullptr;
    for (auto& c : components_)
      if ((found = dynamic_cast<T*>(c.get()))) break;
    found_by_type_.emplace_back(type, found);
    return found;
  }
  Component* get_component(std::string_view type_name) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T>
  T* get_component_in_children() {
    T* found = nullptr;
    visit([&](Object& o) {
      if (!found) found = o.get_component<T>();
    });
    return found;
  }

  // Marks the object for destruction at the end of the frame.
  void destroy();
  bool destroy_pending() const { return destroy_pending_; }

  Engine& engine() const { return engine_; }

  // Whether the object is under a live root (a scene's or the kept objects' container), so
  // that its components receive lifecycle callbacks.
  bool is_live() const;

 private:
  // The scene graph's own operations, reached only by the scene manager and its scenes.
  friend class Scene;
  friend class SceneManager;
  void set_live_root(bool live);
  // Brings every component of the subtree in line (awake and on_enable when shown and live,
  // on_disable when not).
  void sync_activation();
  void run_destroy_callbacks();
  // Removes descendants marked for destruction, running their callbacks first.
  void purge_destroyed();

  Engine& engine_;
  std::string name_;
  bool shown_ = true;
  bool destroy_pending_ = false;
  bool live_root_ = false;
  Object* parent_ = nullptr;
  Transform transform_;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  // get_component<T>'s answers (null when there is none), cleared when a component is added.
  mutable std::vector<std::pair<const std::type_info*, void*>> found_by_type_;
};

}  // namespace engine
