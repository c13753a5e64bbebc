// Scenes: the active scene's objects and the objects kept across scene loads. A load asked for
// during a frame takes effect at the end of that frame.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace engine {

class Engine;

class Scene {
 public:
  Scene(Engine& engine, std::string name);
  const std::string& name() const { return name_; }
  // The invisible container whose children are the scene's root objects.
  Object& root() { return *root_; }
  const Object& root() const { return *root_; }
  Object& create(std::string name) { return root_->add_child(std::move(name)); }

 private:
  std::string name_;
  std::unique_ptr<Object> root_;
};

// Fills a new scene from its definition; throws when the scene is unknown or malformed.
using SceneBuilder = std::function<void(Scene& scene)>;

class SceneManager {
 public:
  explicit SceneManager(Engine& engine);

  void set_builder(SceneBuilder builder) { builder_ = std::move(builder); }

  // Opens the scene `name`: at once outside a frame (throwing when it cannot be built), at the
  // end of the frame during one (where a scene that cannot be built is reported to the
  // engine's load failures and the active scene stays).
  void load(std::string name);
  bool load_pending() const { return pending_.has_value(); }
  Scene* active() const { return active_.get(); }
  std::string active_name() const { return active_ ? active_->name() : std::string(); }

  // Objects kept across loads ("SoundManager").
  Object& kept_root() { return *kept_; }
  // Moves a root object of the active scene to the kept objects.
  void keep(Object& object);

  // A shown object by name, or by a "/" path from a root; active scene first, then kept.
  Object* find(std::string_view name_or_path) const;
  // An object by "/" path from a root, hidden ones included.
  Object* find_path(std::string_view path) const;
  // Every object of the active scene and of the kept objects, depth first.
  void visit(const std::function<void(Object&)>& fn) const;

 private:
  // The frame loop's own steps.
  friend class Engine;
  // Performs a pending load; removes objects marked for destruction.
  void end_of_frame();
  void set_in_frame(bool in_frame) { in_frame_ = in_frame; }

  void load_now(const std::string& name);

  Engine& engine_;
  SceneBuilder builder_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Object> kept_;
  std::optional<std::string> pending_;
  bool in_frame_ = false;
};

}  // namespace engine
