// Reporting scenes and resources that could not be loaded.
#include "engine/core/load_failures.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

int LoadFailures::listen(Listener listener) {
  listeners_.push_back({next_id_, std::move(listener)});
  return next_id_++;
}

void LoadFailures::unlisten(int id) {
  std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void LoadFailures::report(const std::string& what) {
  ++count_;
  Log::error(what);
  const std::vector<Entry> listeners = listeners_;  // a listener may unlisten
  for (const Entry& e : listeners) e.listener(what);
}

}  // namespace engine
