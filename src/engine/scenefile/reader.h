// Reads scene-file objects into an object tree: names, shown flags, transforms, widgets,
// components with settings, children, and shared layers included from their own files. Event
// bindings and widget links are collected while reading and resolved once the whole tree exists.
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

// The file's JSON with exactly one top-level key, `key`; `file` names it in errors.
nlohmann::json parse_file(std::string_view text, std::string_view file, const char* key);

class Reader {
 public:
  // Finds a binding's target by its path; nullptr when there is none.
  using TargetLookup = std::function<Object*(const std::string& path)>;
  // The text of an included file ("layers/error_layer" -> layers/error_layer.json); throws
  // when there is none.
  using IncludeSource = std::function<std::string(const std::string& path)>;

  Reader(const ComponentRegistry& registry, std::string file, IncludeSource include_source = {})
      : registry_(registry), file_(std::move(file)), include_source_(std::move(include_source)) {}

  // Adds the object of `entry` as the last child of `parent` and fills it: the entry itself,
  // or, for {"include": "PATH"}, the object of the file PATH. `parent_path` is the parent's
  // path in the file ("" at the top). Sets *keep from the object's "keep" when asked.
  Object& add_object(const nlohmann::json& entry, Object& parent, const std::string& parent_path,
                     bool* keep = nullptr);
  // The name of an object entry, checked; `parent_path` is for the error.
  std::string object_name(const nlohmann::json& entry, const std::string& parent_path) const;
  // Fills `object` (already named) from its entry; `path` is its path in the file.
  void read_object(const nlohmann::json& entry, Object& object, const std::string& path);
  // Binds every collected binding and checks every widget's links. A binding of the file's own
  // objects finds its target through `lookup`; one inside an included file finds it from the
  // included top object ("" = that object), or, for a path starting with "/", through
  // `scene_lookup` (given the path without the "/").
  void resolve(const TargetLookup& lookup, const TargetLookup& scene_lookup);
  // Forgets what was collected from the subtree of `root` (a subtree dropped before resolve).
  void forget(const Object& root);

  [[noreturn]] void fail(const std::string& path, const std::string& problem) const;

 private:
  struct PendingBinding {
    ui::Widget* widget;
    std::string event;
    std::string where;    // "button.on_click"
    std::string path;     // object path
    std::string file;     // the file the binding is written in
    Object* include_top;  // the top object of the included file it is written in, or nullptr
    ui::Binding binding;
  };
  struct WidgetAt {
    ui::Widget* widget;
    std::string path;
    std::string file;
  };

  void read_transform(const nlohmann::json& value, Object& object, const std::string& path) const;
  void attach(Object& object, const std::string& path, std::unique_ptr<Component> component,
              const nlohmann::json& settings, const std::string& label);
  ui::Binding read_binding(const nlohmann::json& value, const std::string& path,
                           const std::string& where) const;
  std::unique_ptr<Component> create_component(const std::string& type, const std::string& path) const;
  // The object of the file `entry` includes, read with the includes stack and file name set.
  Object& add_included(const nlohmann::json& entry, Object& parent, const std::string& parent_path,
                       bool* keep);

  const ComponentRegistry& registry_;
  std::string file_;
  IncludeSource include_source_;
  std::vector<std::string> includes_;  // the includes being read, outermost first
  Object* include_top_ = nullptr;
  std::vector<PendingBinding> bindings_;
  std::vector<WidgetAt> widgets_;
};

}  // namespace engine::scenefile
