// Integration of the rigid bodies, trigger pairs and world ray casts.
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/overlap.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics {

namespace {

// Advances the bodies, reports trigger contacts and answers ray casts over the scenes. step()
// integrates the shown bodies first and gathers the colliders after that, so overlaps are judged
// at the new positions. touching_ carries the touching pairs from one step to the next, which is
// how an exit is noticed. Event handlers may destroy components, so raw pointers are stored
// together with alive tokens that tell when their owner is gone.
bool live(const Component& c) { return c.attached() && c.object().shown() && c.object().is_live(); }

// The objects that hear about a collider's trigger events: its own and its body's.
std::vector<Object*> listeners(const Collider& c) {
  std::vector<Object*> out{&c.object()};
  // A body on the collider's own object is not added again, so that object hears an event once.
  if (Rigidbody* rb = c.attached_rigidbody(); rb && &rb->object() != &c.object())
    out.push_back(&rb->object());
  return out;
}

template <class Fn>
void notify(const Collider& self, Collider& other, Fn fn) {
  for (Object* o : listeners(self)) {
    // Works on a copy of the component list, because a handler may add or remove components and
    // upset a loop over the list itself.
    std::vector<std::pair<std::weak_ptr<void>, Component*>> targets;
    for (auto& comp : o->components()) targets.push_back({comp->alive_token(), comp.get()});
    // The token is tested before live(), which reads through the pointer. Both are tested right
    // before each call, since an earlier handler may have destroyed or hidden this component.
    for (auto& [alive, comp] : targets)
      if (!alive.expired() && live(*comp)) fn(*comp, other);
  }
}

}  // namespace

// The world is registered for its whole lifetime, and the destructor still uses engine_, so the
// engine must outlive it.
PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) { engine_.add_system(*this); }
PhysicsWorld::~PhysicsWorld() { engine_.remove_system(*this); }

glm::vec3 PhysicsWorld::gravity_of(const Engine& engine) {
  const PhysicsWorld* w = of(engine);
  return w ? w->gravity : kDefaultGravity;
}

std::vector<Collider*> PhysicsWorld::live_colliders() const {
  std::vector<Collider*> out;
  engine_.scenes().visit([&](Object& o) {
    if (!o.shown()) return;
    for (auto& c : o.components())
      if (auto* col = dynamic_cast<Collider*>(c.get())) out.push_back(col);
  });
  return out;
}

void PhysicsWorld::step(float dt) {
  std::vector<Rigidbody*> bodies;
  engine_.scenes().visit([&](Object& o) {
    if (!o.shown()) return;
    if (auto* rb = o.get_component<Rigidbody>()) bodies.push_back(rb);
  });
  for (Rigidbody* rb : bodies) rb->integrate(dt, gravity);
  send_trigger_events(live_colliders());
}

void PhysicsWorld::send_trigger_events(const std::vector<Collider*>& colliders) {
  std::vector<Pair> now;
  // j starts after i, so each pair is tested once and no collider meets itself.
  for (std::size_t i = 0; i < colliders.size(); ++i)
    for (std::size_t j = i + 1; j < colliders.size(); ++j) {
      Collider* a = colliders[i];
      Collider* b = colliders[j];
      if (!a->is_trigger && !b->is_trigger) continue;
      Rigidbody* ra = a->attached_rigidbody();
      Rigidbody* rb = b->attached_rigidbody();
      if ((!ra && !rb) || ra == rb) continue;  // a body needed; never a body with itself
      if (!colliders_overlap(*a, *b)) continue;
      now.push_back({a, b, a->alive_token(), b->alive_token()});
    }
  // Stay for every pair touching now; exit for pairs that touched before and no longer do.
  for (Pair& p : now) {
    notify(*p.a, *p.b, [](Component& c, Collider& other) { c.on_trigger_stay(other); });
    // The other side is told in turn. The handlers just run may have destroyed either collider, so
    // both tokens are read again.
    if (!p.a_alive.expired() && !p.b_alive.expired())
      notify(*p.b, *p.a, [](Component& c, Collider& other) { c.on_trigger_stay(other); });
  }
  for (Pair& old : touching_) {
    if (old.a_alive.expired() || old.b_alive.expired()) continue;  // a collider that is gone hears nothing
    // A pair matches in either order, because a and b follow the order of the scene visit, which
    // may differ between steps.
    const bool still = std::any_of(now.begin(), now.end(), [&](const Pair& p) {
      return (p.a == old.a && p.b == old.b) || (p.a == old.b && p.b == old.a);
    });
    if (still) continue;
    notify(*old.a, *old.b, [](Component& c, Collider& other) { c.on_trigger_exit(other); });
    if (!old.a_alive.expired() && !old.b_alive.expired())
      notify(*old.b, *old.a, [](Component& c, Collider& other) { c.on_trigger_exit(other); });
  }
  // Replaced only now, since the exits above need the previous step's pairs.
  touching_ = std::move(now);
}

std::optional<PhysicsWorld::Hit> PhysicsWorld::raycast(const Ray& ray, float max_distance, LayerMask mask,
                                                       bool hit_triggers) const {
  std::optional<Hit> best;
  for (Collider* c : live_colliders()) {
    // A collider on layer 3 passes only if bit 3 of the mask, value 8, is set.
    if (!mask_has(mask, c->layer) || (c->is_trigger && !hit_triggers)) continue;
    // The best distance so far becomes the new limit, so a later collider is taken only if it is
    // hit no farther away; at an equal distance the later one wins.
    if (auto h = c->raycast(ray, best ? best->hit.distance : max_distance)) best = Hit{c, *h};
  }
  return best;
}

}  // namespace engine::physics
