// Reads scene-file objects into an object tree: names, shown flags, transforms, widgets,
// components with settings, children. Event bindings and widget links are collected while
// reading and resolved once the whole tree exists.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/ui/binding.h"
#include "engine/ui/widget.h"

namespace engine {
class Object;
}

namespace engine::scenefile {

class Reader {
 public:
  // Finds a binding's target by its path; nullptr when there is none.
  using TargetLookup = std::function<Object*(const std::string& path)>;

  Reader(const ComponentRegistry& registry, std::string file) : registry_(registry), file_(std::move(file)) {}

  // The name of an object entry, checked; `parent_path` is for the error.
  std::string object_name(const nlohmann::json& entry, const std::string& parent_path) const;
  // Fills `object` (already named) from its entry; `path` is its path in the file.
  void read_object(const nlohmann::json& entry, Object& object, const std::string& path);
  // Binds every collected binding through `lookup` and checks every widget's links.
  void resolve(const TargetLookup& lookup);
  // Forgets what was collected from the subtree of `root` (a subtree dropped before resolve).
  void forget(const Object& root);

  [[noreturn]] void fail(const std::string& path, const std::string& problem) const;

 private:
  struct PendingBinding {
    ui::Widget* widget;
    std::string event;
    std::string where;  // "button.on_click"
    std::string path;   // object path
    ui::Binding binding;
  };
  struct WidgetAt {
    ui::Widget* widget;
    std::string path;
  };

  void read_transform(const nlohmann::json& value, Object& object, const std::string& path) const;
  void attach(Object& object, const std::string& path, std::unique_ptr<Component> component,
              const nlohmann::json& settings, const std::string& label);
  ui::Binding read_binding(const nlohmann::json& value, const std::string& path,
                           const std::string& where) const;
  std::unique_ptr<Component> create_component(const std::string& type, const std::string& path) const;

  const ComponentRegistry& registry_;
  std::string file_;
  std::vector<PendingBinding> bindings_;
  std::vector<WidgetAt> widgets_;
};

}  // namespace engine::scenefile
