// Scene-graph objects: hierarchy, lookup, shown state and component lifecycle.
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {

// Owns the tree downward through unique_ptr, with raw parent pointers leading back up. Showing,
// hiding, adopting, detaching, marking for destruction and adding a component end in
// sync_activation, which compares what each component of the subtree should be with its active_
// flag and fires callbacks for the difference. Removal takes two steps: destroy() marks and
// disables, and purge_destroyed() later runs the destroy callbacks and frees the subtree.
Object::Object(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), transform_(*this) {}

Object::~Object() {
  // Children first, then components, so nothing outlives its parent.
  children_.clear();
  // The kept answers are raw pointers into components_, so they are dropped before the components
  // themselves.
  found_by_type_.clear();
  components_.clear();
}

bool Object::shown() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->shown_) return false;
  return true;
}

void Object::set_shown(bool shown) {
  if (shown_ == shown) return;
  shown_ = shown;
  sync_activation();
}

void Object::set_live_root(bool live) {
  live_root_ = live;
  sync_activation();
}

bool Object::is_live() const {
  const Object* o = this;
  while (o->parent_) o = o->parent_;
  return o->live_root_;
}

void Object::sync_activation() {
  const bool live = is_live();
  visit([live](Object& o) {
    bool doomed = false;
    // destroy() marks only the object it is called on, so descendants find out that they are going
    // by looking up the parent chain.
    for (const Object* a = &o; a; a = a->parent_) doomed = doomed || a->destroy_pending_;
    const bool want = live && o.shown() && !doomed;
    // Indexed, with the size read anew each turn, because a callback may add a component and
    // reallocate the vector.
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
      Component* c = o.components_[i].get();
      if (want && !c->active_) {
        // Set before the callbacks, as awake() may cause a nested sync_activation that must not
        // wake this component again.
        c->active_ = true;
        if (!c->awoken_) {
          c->awoken_ = true;
          c->awake();
        }
        // If awake() hid or destroyed the object, the nested sync has already cleared active_, and
        // on_enable is skipped.
        if (c->active_) c->on_enable();
      } else if (!want && c->active_) {
        c->active_ = false;
        c->on_disable();
      }
    }
  });
}

Object& Object::add_child(std::string name) {
  auto child = std::make_unique<Object>(engine_, std::move(name));
  Object& ref = *child;
  child->parent_ = this;
  children_.push_back(std::move(child));
  return ref;
}

void Object::adopt(std::unique_ptr<Object> child) {
  Object& ref = *child;
  child->parent_ = this;
  children_.push_back(std::move(child));
  ref.sync_activation();
}

std::unique_ptr<Object> Object::detach() {
  if (!parent_) return nullptr;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
  std::unique_ptr<Object> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  // Runs after parent_ is cleared, so is_live() no longer sees the old root. awoken_ stays set, so
  // a later adopt() enables the components without a second awake().
  sync_activation();
  return self;
}

int Object::sibling_index() const {
  if (!parent_) return 0;
  auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Object::set_sibling_index(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const int from = sibling_index();
  // The index is the position after the move: taking A from A B C D to 2 leaves B C D, then gives
  // B C A D. The largest index, 3, is the end of the shortened list.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  auto self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + index, std::move(self));
}

// Each turn consumes one name: "a/b" looks for "a", then for "b" below it. An empty path gives
// this object itself.
Object* Object::find_child(std::string_view path) const {
  const Object* current = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const Object* next = nullptr;
    for (auto& c : current->children_)
      if (c->name_ == head && !c->destroy_pending_) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Object*>(current);
}

void Object::visit(const std::function<void(Object&)>& fn) {
  fn(*this);
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->visit(fn);
}

std::string Object::path() const {
  std::string out = name_;
  // Stops before the topmost object, so the name of a scene's container is left out.
  for (const Object* o = parent_; o && o->parent_; o = o->parent_) out = o->name_ + "/" + out;
  return out;
}

Component& Object::add_component(std::unique_ptr<Component> component) {
  Component& ref = *component;
  component->object_ = this;
  components_.push_back(std::move(component));
  // A kept null answer could be wrong once the new component is in.
  found_by_type_.clear();
  sync_activation();
  return ref;
}

Component* Object::get_component(std::string_view type_name) const {
  for (auto& c : components_)
    if (c->type_name() == type_name) return c.get();
  return nullptr;
}

void Object::destroy() {
  if (destroy_pending_) return;
  destroy_pending_ = true;
  sync_activation();
}

void Object::run_destroy_callbacks() {
  for (auto& c : children_) c->run_destroy_callbacks();
  for (auto& c : components_) {
    if (c->active_) {
      c->active_ = false;
      c->on_disable();
    }
    if (c->awoken_) c->on_destroy();
  }
}

void Object::purge_destroyed() {
  for (std::size_t i = 0; i < children_.size();) {
    if (children_[i]->destroy_pending_) {
      // The callbacks run while the whole subtree still exists; only then is it freed. The next
      // child then slides into position i, so i does not advance.
      children_[i]->run_destroy_callbacks();
      children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      children_[i]->purge_destroyed();
      ++i;
    }
  }
}

}  // namespace engine
