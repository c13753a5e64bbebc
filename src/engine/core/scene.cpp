// Scene loading and lookup across the active scene and the kept objects.
#include "engine/core/scene.h"

#include <stdexcept>

#include "engine/core/engine.h"

namespace engine {

// Builds a scene completely before the current one is torn down, so a failing builder changes
// nothing. Inside a frame load() only records the name, and end_of_frame() opens it after purging
// destroyed objects. Lookups try the active scene first and the kept container second.
Scene::Scene(Engine& engine, std::string name)
    : name_(std::move(name)), root_(std::make_unique<Object>(engine, "")) {}

SceneManager::SceneManager(Engine& engine) : engine_(engine), kept_(std::make_unique<Object>(engine, "")) {
  kept_->set_live_root(true);
}

void SceneManager::load(std::string name) {
  if (in_frame_) {
    // A second request in the same frame replaces the first, so the last name wins.
    pending_ = std::move(name);
  } else {
    load_now(name);
  }
}

void SceneManager::load_now(const std::string& name) {
  if (!builder_) throw std::logic_error("no scene builder set; cannot load \"" + name + "\"");
  // The new root is not live yet, so components added by the builder are not awoken until
  // set_live_root below, after the old scene is gone.
  auto next = std::make_unique<Scene>(engine_, name);
  builder_(*next);  // throws on a bad scene; the current one stays
  if (active_) {
    active_->root().run_destroy_callbacks();
    active_.reset();
  }
  active_ = std::move(next);
  // active_ is already the new scene here, so awake callbacks that call active() or find() see it.
  active_->root().set_live_root(true);
}

void SceneManager::keep(Object& object) {
  if (object.parent() == &kept_root()) return;
  // Active components get on_disable from the detach and, if still shown, on_enable from the
  // adopt, without a second awake(). An object without a parent is left alone.
  if (auto owned = object.detach()) kept_->adopt(std::move(owned));
}

namespace {
Object* find_shown(Object& root, std::string_view name) {
  Object* found = nullptr;
  std::function<void(Object&)> walk = [&](Object& o) {
    for (auto& child : o.children()) {
      if (found) return;
      // Skipping a hidden child skips its whole subtree, so a match has no hidden parent.
      if (!child->shown_self() || child->destroy_pending()) continue;
      if (child->name() == name) {
        found = child.get();
        return;
      }
      walk(*child);
    }
  };
  walk(root);
  return found;
}
}  // namespace

Object* SceneManager::find(std::string_view name_or_path) const {
  if (name_or_path.find('/') != std::string_view::npos) {
    Object* o = find_path(name_or_path);
    return o && o->shown() ? o : nullptr;
  }
  if (active_)
    if (Object* o = find_shown(active_->root(), name_or_path)) return o;
  return find_shown(*kept_, name_or_path);
}

Object* SceneManager::find_path(std::string_view path) const {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  // find_child would answer an empty path with the container itself.
  if (path.empty()) return nullptr;
  if (active_)
    if (Object* o = active_->root().find_child(path)) return o;
  return kept_->find_child(path);
}

void SceneManager::visit(const std::function<void(Object&)>& fn) const {
  // Starts at the children, so the nameless containers are not passed to fn.
  auto walk_children = [&](Object& root) {
    for (std::size_t i = 0; i < root.children().size(); ++i) root.children()[i]->visit(fn);
  };
  if (active_) walk_children(active_->root());
  walk_children(*kept_);
}

void SceneManager::end_of_frame() {
  if (active_) active_->root().purge_destroyed();
  kept_->purge_destroyed();
  if (pending_) {
    std::string name = std::move(*pending_);
    // Reset before loading, so a request stored while the new scene wakes is not wiped.
    pending_.reset();
    // A scene that cannot be built leaves the player in the scene they were in.
    try {
      load_now(name);
    } catch (const std::exception& e) {
      engine_.load_failures().report("cannot open the scene \"" + name + "\": " + e.what() +
                                     "; staying in \"" + active_name() + "\"");
    }
  }
}

}  // namespace engine
