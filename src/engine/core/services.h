// The optional services of one engine, one per type: made on first use and owned by the
// engine (camera hooks, shader globals, the component registry), or lent by their owner for
// as long as it lives (the window's event system, the HTTP transport, a sound backend). Two
// engines never share one, so each keeps its own state.
#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Services {
 public:
  Services() = default;
  // Owned services go in the reverse order of their making.
  ~Services() {
    while (!entries_.empty()) entries_.pop_back();
  }
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // The service of type T, or null when there is none.
  template <class T>
  T* find() const {
    const Entry* e = entry(typeid(T));
    return e ? static_cast<T*>(e->service) : nullptr;
  }

  // The service of type T, made with T() the first time it is asked for.
  template <class T>
  T& get() {
    if (T* t = find<T>()) return *t;
    return emplace<T>();
  }

  // Makes the engine's own T from `args`, replacing any T it had.
  template <class T, class... A>
  T& emplace(A&&... args) {
    auto owned = std::make_shared<T>(std::forward<A>(args)...);
    T& t = *owned;
    put(typeid(T), &t, std::move(owned));
    return t;
  }

  // Lends `service` as the engine's T, in place of any T it had, until withdraw(); its owner
  // keeps it alive until then.
  template <class T>
  void lend(T& service) {
    put(typeid(T), &service, nullptr);
  }
  // Takes back the lent `service`; nothing when the engine's T is another one.
  template <class T>
  void withdraw(const T& service) {
    if (find<T>() == &service) erase(typeid(T));
  }

 private:
  struct Entry {
    std::type_index type;
    void* service;
    std::shared_ptr<void> owned;  // empty for a lent service
  };
  const Entry* entry(std::type_index type) const {
    for (const Entry& e : entries_)
      if (e.type == type) return &e;
    return nullptr;
  }
  void put(std::type_index type, void* service, std::shared_ptr<void> owned) {
    erase(type);
    entries_.push_back({type, service, std::move(owned)});
  }
  void erase(std::type_index type) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->type == type) {
        entries_.erase(it);
        return;
      }
  }

  std::vector<Entry> entries_;
};

}  // namespace engine
